#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::db {

// A stored value seen in place: its SQLite storage class and the part that class uses.
struct FieldView {
    int storageClass = SQLITE_NULL;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view bytes;  // TEXT (UTF-8) or BLOB
};

// A stored value that owns its bytes.
struct FieldValue {
    int storageClass = SQLITE_NULL;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;

    FieldView view() const { return {storageClass, integer, real, bytes}; }

    static FieldValue null() { return {}; }
    static FieldValue ofInteger(std::int64_t v) { return {SQLITE_INTEGER, v, 0, {}}; }
    static FieldValue ofReal(double v) { return {SQLITE_FLOAT, 0, v, {}}; }
    static FieldValue ofText(std::string_view v) { return {SQLITE_TEXT, 0, 0, std::string(v)}; }
    static FieldValue ofBlob(std::string_view v) { return {SQLITE_BLOB, 0, 0, std::string(v)}; }
};

}  // namespace platform::db
