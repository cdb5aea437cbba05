#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/db/column_kind.h"
#include "platform/db/field_value.h"

namespace platform::db {

// The text that a read of value in a column of type gives (C-locale formats).
// Currency: the amount rounded to 4 fraction digits, trailing zeros dropped, no symbol.
void formatField(ColumnType type, FieldView value, std::string& text);

// The value that a non-empty text becomes in a column of type; nullopt when the
// column cannot take it (binary and unknown kinds take no text).
std::optional<FieldValue> parseField(ColumnType type, std::string_view text);

}  // namespace platform::db
