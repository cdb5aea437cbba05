/*
 * Turns a column's declared SQL type into the kind that governs its conversions, plus a length for
 * text columns. The declared name is cut at its parenthesis, normalised and looked up in a table;
 * names not found there fall back to SQLite's text affinity test. Columns with no declared type
 * come out as Untyped, and their values are classified one at a time by storage class instead.
 */
#include "platform/db/column_kind.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace platform::db {
namespace {

// The one place that names the declared types we understand.
constexpr std::array<std::pair<std::string_view, Kind>, 46> kDeclaredTypes{{
    {"LONG", Kind::Int32},
    {"INTEGER", Kind::Int32},
    {"INT", Kind::Int32},
    {"COUNTER", Kind::Int32},
    {"SHORT", Kind::Int16},
    {"SMALLINT", Kind::Int16},
    {"BYTE", Kind::UInt8},
    {"TINYINT", Kind::UInt8},
    {"UNSIGNED SMALLINT", Kind::UInt16},
    {"UNSIGNED INT", Kind::UInt32},
    {"UNSIGNED INTEGER", Kind::UInt32},
    {"UNSIGNED BIGINT", Kind::UInt64},
    {"SINGLE", Kind::Single},
    {"REAL", Kind::Single},
    {"FLOAT4", Kind::Single},
    {"DOUBLE", Kind::Double},
    {"FLOAT", Kind::Double},
    {"DOUBLE PRECISION", Kind::Double},
    {"FLOAT8", Kind::Double},
    {"DECIMAL", Kind::Decimal},
    {"NUMERIC", Kind::Decimal},
    {"CURRENCY", Kind::Currency},
    {"MONEY", Kind::Currency},
    {"DATETIME", Kind::DateTime},
    {"DATE", Kind::DateTime},
    {"TIME", Kind::DateTime},
    {"TIMESTAMP", Kind::DateTime},
    {"YESNO", Kind::YesNo},
    {"BIT", Kind::YesNo},
    {"BOOLEAN", Kind::YesNo},
    {"LOGICAL", Kind::YesNo},
    {"BINARY", Kind::Binary},
    {"VARBINARY", Kind::Binary},
    {"LONGBINARY", Kind::Binary},
    {"BLOB", Kind::Binary},
    {"IMAGE", Kind::Binary},
    {"OLEOBJECT", Kind::Binary},
    {"TEXT", Kind::Text},
    {"CHAR", Kind::Text},
    {"VARCHAR", Kind::Text},
    {"NVARCHAR", Kind::Text},
    {"NCHAR", Kind::Text},
    {"CHARACTER", Kind::Text},
    {"MEMO", Kind::Text},
    {"LONGTEXT", Kind::Text},
    {"STRING", Kind::Text},
}};

// Upper case, single spaces, no outer spaces.
std::string normalised(std::string_view text) {
    std::string out;
    for (char c : text) {
        // The character functions are undefined for negative values, which a plain char can hold
        // for non-ASCII bytes.
        const auto u = static_cast<unsigned char>(c);
        if (std::isspace(u)) {
            // A space is added only after a non-space, which drops leading spaces and collapses
            // runs: "  double   precision" becomes "DOUBLE PRECISION".
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += static_cast<char>(std::toupper(u));
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The first number inside "(n)" or "(p,s)", or -1 when it is not a plain count.
int declaredLength(std::string_view arguments) {
    int value = 0;
    bool any = false;
    for (char c : arguments) {
        if (c == ',') break;
        if (c == ' ') continue;
        // The bound is tested before the next digit is added, so the largest result is 100000000 *
        // 10 + 9, which still fits an int.
        if (c < '0' || c > '9' || value > 100000000) return -1;
        value = value * 10 + (c - '0');
        any = true;
    }
    // Empty parentheses hold no digit and give -1, not 0. "10,2" gives 10, since reading stops at
    // the comma.
    return any ? value : -1;
}

// SQLite's affinity rules in their order: a declared type that contains INT has integer
// affinity, one that otherwise contains CHAR, CLOB or TEXT has text affinity.
bool hasTextAffinity(const std::string& declared) {
    // INT has to be tested first: a name such as "CHARINT" contains both words and must not count
    // as text.
    if (declared.find("INT") != std::string::npos) return false;
    for (const char* word : {"CHAR", "CLOB", "TEXT"})
        if (declared.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

ColumnType columnTypeOf(const char* declaredType) {
    if (declaredType == nullptr || *declaredType == '\0') return {Kind::Untyped, -1};
    const std::string_view declared(declaredType);
    const auto open = declared.find('(');
    // With no parenthesis, open is npos and the whole text is taken. "varchar (50)" is looked up
    // as "VARCHAR".
    const std::string name = normalised(declared.substr(0, open));
    Kind kind = Kind::Other;
    for (const auto& [typeName, typeKind] : kDeclaredTypes) {
        if (name == typeName) {
            kind = typeKind;
            break;
        }
    }
    // Other tools write text columns under names of their own (CLOB, NVARCHAR2(5)).
    if (kind == Kind::Other && hasTextAffinity(normalised(declared))) kind = Kind::Text;
    // Only text kinds get a length: "TEXT(50)" gives 50, while "DECIMAL(10,2)" keeps -1. A missing
    // closing parenthesis also leaves -1.
    int length = -1;
    if (kind == Kind::Text && open != std::string_view::npos) {
        const auto close = declared.find(')', open);
        if (close != std::string_view::npos)
            length = declaredLength(declared.substr(open + 1, close - open - 1));
    }
    return {kind, length};
}

Kind kindOfStorageClass(int storageClass) {
    switch (storageClass) {
        case SQLITE_INTEGER:
            return Kind::Int32;
        case SQLITE_FLOAT:
            return Kind::Double;
        case SQLITE_BLOB:
            return Kind::Binary;
        // SQLITE_NULL lands here together with SQLITE_TEXT, so a null value of an untyped column
        // is classed as Text.
        default:
            return Kind::Text;
    }
}

}  // namespace platform::db
