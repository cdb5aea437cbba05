#pragma once

#include <string_view>

namespace platform::db {

// text without the ASCII white space (space, tab, CR, LF, VT, FF) at either end.
std::string_view trimmed(std::string_view text);

// ASCII case-insensitive comparisons, as SQLite compares names.
bool equalsNoCase(std::string_view a, std::string_view b);
bool startsWithNoCase(std::string_view text, std::string_view prefix);

}  // namespace platform::db
