#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kestrune_test {

// Runs body in a child process as nobody:nogroup, where file modes bind, and gives back
// the text it returned. nullopt when this process cannot drop to that user.
std::optional<std::string> runAsNobody(const std::function<std::string()>& body);

// nobody's user and group ids; -1 each when there is no such user.
int nobodyUid();
int nobodyGid();

}  // namespace kestrune_test
