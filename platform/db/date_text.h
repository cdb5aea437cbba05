#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::db {

// "YYYY-MM-DD[( |T)HH:MM[:SS[.fff]]]", '-' or '/' between the date's parts, one- or
// two-digit month, day and hour, outer spaces allowed. The canonical text
// "YYYY-MM-DD HH:MM:SS" of a date and time that exists; nullopt otherwise.
std::optional<std::string> canonicalDateTime(std::string_view text);

}  // namespace platform::db
