/*
 * Converts field values to text and text to field values, guided by the column's kind. formatField
 * tries the kind's own format through kindText and falls back on ownText, which prints a value by
 * its storage class, so a value that does not suit its column still shows. parseField is stricter:
 * text that does not fit the kind's syntax or range yields nullopt. Numbers go through
 * std::to_chars and std::from_chars in both directions.
 */
#include "platform/db/value_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/db/ascii_text.h"
#include "platform/db/date_text.h"

namespace platform::db {
namespace {

// Parsing refuses amounts beyond this in either direction; formatting does not check it.
constexpr double kCurrencyLimit = 922337203685477.5807;

// std::to_chars never looks at the locale: the point stays a point under any setlocale.
template <typename... Format>
void appendNumber(std::string& text, auto value, Format... format) {
    // Large enough that the result needs no error check: the longest case, the lowest double in
    // fixed form with 8 decimals, takes a sign, 309 digits, a point and 8 digits, 319 in all.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
    text.append(buffer, result.ptr);
}

void ownText(FieldView value, std::string& text) {
    switch (value.storageClass) {
        case SQLITE_INTEGER:
            appendNumber(text, value.integer);
            break;
        case SQLITE_FLOAT:
            // Without a format std::to_chars gives the shortest text that reads back as the same
            // double, so 0.1 stays 0.1.
            appendNumber(text, value.real);
            break;
        case SQLITE_TEXT:
            text.append(value.bytes);
            break;
        case SQLITE_BLOB:
            text.append("[BLOB]");
            break;
    }
}

bool isNumber(FieldView v) {
    return v.storageClass == SQLITE_INTEGER || v.storageClass == SQLITE_FLOAT;
}
// Meant for values that passed isNumber. Integers beyond 2^53 may be rounded: 9007199254740993
// becomes 9007199254740992.
double realOf(FieldView v) {
    return v.storageClass == SQLITE_INTEGER ? static_cast<double>(v.integer) : v.real;
}

void currencyText(double amount, std::string& text) {
    std::string digits;
    appendNumber(digits, amount, std::chars_format::fixed, 4);
    // A finite amount has a point here, while inf and nan have none. The loop stops at the point
    // at the latest, so 100.0000 becomes 100. and then 100, keeping its whole zeros.
    if (digits.find('.') != std::string::npos) {
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    // A tiny negative amount such as -0.00001 rounds to -0.0000 and is stripped to -0, which must
    // not show a sign.
    text.append(digits == "-0" ? "0" : digits);
}

// A whole number within [low, high] in %d.
bool wholeInRange(FieldView v, std::int64_t low, std::int64_t high, std::string& text) {
    // A refusal leads formatField to the value's own text, so a real 2.5 in an Int32 column shows
    // as 2.5.
    if (v.storageClass != SQLITE_INTEGER || v.integer < low || v.integer > high) return false;
    appendNumber(text, v.integer);
    return true;
}

// True when the kind interprets the value; otherwise text is untouched.
bool kindText(Kind kind, FieldView v, std::string& text) {
    switch (kind) {
        case Kind::Int32:
            return wholeInRange(v, INT32_MIN, INT32_MAX, text);
        case Kind::Int16:
            return wholeInRange(v, INT16_MIN, INT16_MAX, text);
        case Kind::UInt8:
            return wholeInRange(v, 0, UINT8_MAX, text);
        case Kind::UInt16:
            return wholeInRange(v, 0, UINT16_MAX, text);
        case Kind::UInt32:
        case Kind::UInt64:
            if (v.storageClass != SQLITE_INTEGER) return false;
            appendNumber(text, static_cast<std::int32_t>(static_cast<std::uint32_t>(v.integer)));
            return true;
        case Kind::Single:
            if (!isNumber(v)) return false;
            // Narrowed to float first, so the text shows the precision the kind has: 16777217
            // gives 16777216.0000.
            appendNumber(text, static_cast<float>(realOf(v)), std::chars_format::fixed, 4);
            return true;
        case Kind::Double:
        case Kind::Decimal:
            if (!isNumber(v)) return false;
            // The zeros stay, unlike in currency: 2.5 gives 2.50000000.
            appendNumber(text, realOf(v), std::chars_format::fixed, 8);
            return true;
        case Kind::Currency:
            if (!isNumber(v)) return false;
            currencyText(realOf(v), text);
            return true;
        case Kind::DateTime: {
            if (v.storageClass != SQLITE_TEXT) return false;
            const auto canonical = canonicalDateTime(v.bytes);
            // Text that is not recognised as a date is shown as it is stored.
            if (!canonical) return false;
            text.append(*canonical);
            return true;
        }
        case Kind::YesNo:
            if (!isNumber(v)) return false;
            text.append(realOf(v) != 0 ? "TRUE" : "FALSE");
            return true;
        case Kind::Other:
            text.append("UN_KNOW");
            return true;
        case Kind::Binary:
        case Kind::Text:
        case Kind::Untyped:
            return false;  // their own text is the rule
    }
    return false;
}

std::optional<std::int64_t> parseWhole(std::string_view text) {
    text = trimmed(text);
    // std::from_chars takes a minus but no plus, so the plus is removed here. It is left in front
    // of a minus, so that +-5 fails instead of becoming -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The end test refuses trailing characters, as in 12a or 5.0; the error code covers numbers
    // beyond 64 bits.
    if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

// Decimal notation only: no hexadecimal, infinity or NaN, which no column takes.
std::optional<double> parseReal(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    const auto digitAt = [&](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    // Requires a digit, or a point and a digit, after the optional minus. That lets -.5 through
    // and stops inf and nan, which std::from_chars would accept.
    if (!digitAt(i) && !(i < text.size() && text[i] == '.' && digitAt(i + 1))) return std::nullopt;
    double value = 0;
    const auto end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, std::chars_format::general);
    // For 0x10 the parser reads the 0 and stops at the x, so the end test refuses it. An exponent
    // is fine: 1e5 is 100000.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<FieldValue> wholeIn(std::string_view text, std::int64_t low, std::int64_t high) {
    const auto value = parseWhole(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return FieldValue::ofInteger(*value);
}

// Tries the words first, in any case, then a number, where anything but zero means yes: -1 gives 1
// and 0.0 gives 0.
std::optional<FieldValue> yesNo(std::string_view text) {
    const auto word = trimmed(text);
    for (auto yes : {"TRUE", "YES", "ON"})
        if (equalsNoCase(word, yes)) return FieldValue::ofInteger(1);
    for (auto no : {"FALSE", "NO", "OFF"})
        if (equalsNoCase(word, no)) return FieldValue::ofInteger(0);
    const auto number = parseReal(word);
    if (!number) return std::nullopt;
    return FieldValue::ofInteger(*number != 0 ? 1 : 0);
}

std::size_t codePoints(std::string_view utf8) {
    std::size_t count = 0;
    // Skips UTF-8 continuation bytes, those of the form 10xxxxxx, so a two-byte é counts once.
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

void formatField(ColumnType type, FieldView value, std::string& text) {
    // Cleared before the null test, so a reused string never keeps the previous field's text; null
    // gives the empty text.
    text.clear();
    if (value.storageClass == SQLITE_NULL) return;
    // An Untyped column has no format of its own, so each value's storage class picks the kind.
    const Kind kind =
        type.kind == Kind::Untyped ? kindOfStorageClass(value.storageClass) : type.kind;
    if (!kindText(kind, value, text)) ownText(value, text);
}

std::optional<FieldValue> parseField(ColumnType type, std::string_view text) {
    switch (type.kind) {
        case Kind::Int32:
            return wholeIn(text, INT32_MIN, INT32_MAX);
        case Kind::Int16:
            return wholeIn(text, INT16_MIN, INT16_MAX);
        case Kind::UInt8:
            return wholeIn(text, 0, UINT8_MAX);
        case Kind::UInt16:
            return wholeIn(text, 0, UINT16_MAX);
        case Kind::UInt32:
            return wholeIn(text, 0, UINT32_MAX);
        case Kind::UInt64:
            // The top is INT64_MAX because both parseWhole and SQLite hold signed 64-bit integers.
            return wholeIn(text, 0, INT64_MAX);
        case Kind::Single: {
            const auto value = parseReal(text);
            // Tested before the cast, which has no defined result for a finite value outside
            // float's range.
            if (!value || std::fabs(*value) > FLT_MAX) return std::nullopt;
            return FieldValue::ofReal(static_cast<float>(*value));
        }
        case Kind::Double:
        case Kind::Decimal: {
            const auto value = parseReal(text);
            if (!value) return std::nullopt;
            return FieldValue::ofReal(*value);
        }
        case Kind::Currency: {
            const auto value = parseReal(text);
            if (!value || std::fabs(*value) > kCurrencyLimit) return std::nullopt;
            // Rounds to four decimals, halves away from zero: 12.34567 becomes 123456.7, then
            // 123457, then 12.3457.
            return FieldValue::ofReal(std::round(*value * 10000.0) / 10000.0);
        }
        case Kind::DateTime: {
            auto canonical = canonicalDateTime(text);
            if (!canonical) return std::nullopt;
            return FieldValue::ofText(*canonical);
        }
        case Kind::YesNo:
            return yesNo(text);
        case Kind::Text:
            // A negative maxLength means no limit. The length counts code points, not bytes.
            if (type.maxLength >= 0 && codePoints(text) > static_cast<std::size_t>(type.maxLength))
                return std::nullopt;
            return FieldValue::ofText(text);
        case Kind::Untyped:
            return FieldValue::ofText(text);
        case Kind::Binary:
        case Kind::Other:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace platform::db
