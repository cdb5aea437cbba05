#pragma once

#include <string_view>

namespace platform::db {

// How a column's values become texts and texts become values.
enum class Kind {
    Int32,
    Int16,
    UInt8,
    UInt16,
    UInt32,
    UInt64,
    Single,
    Double,
    Decimal,
    Currency,
    DateTime,
    YesNo,
    Binary,
    Text,
    Other,    // a declared type that no rule knows
    Untyped,  // no declared type: each value's storage class decides
};

struct ColumnType {
    Kind kind = Kind::Untyped;
    int maxLength = -1;  // a text column's declared length in characters; -1: none
};

// The column type of a declared type as sqlite3_column_decltype gives it (null: none).
// A type of no known name is text where SQLite gives it text affinity, else Other.
ColumnType columnTypeOf(const char* declaredType);

// The kind that reads a value of an untyped column, by its SQLite storage class.
Kind kindOfStorageClass(int storageClass);

}  // namespace platform::db
