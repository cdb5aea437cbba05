/*
 * Reads a date text in one forward pass and writes it back in fixed width. The cursor checks the
 * shape first, field by field; calendar and clock ranges are tested only once the whole text has
 * been consumed. Parts the text leaves out stay zero, so a bare date becomes midnight.
 */
#include "platform/db/date_text.h"

#include <cstdio>

#include "platform/db/ascii_text.h"

namespace platform::db {
namespace {

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    bool take(char c) {
        if (atEnd() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    // A number of minDigits to maxDigits digits.
    bool number(int minDigits, int maxDigits, int& value) {
        value = 0;
        int digits = 0;
        // Stops at maxDigits and leaves further digits to the caller's next check: in
        // "2024-123-01" the month reads 12, then the separator test meets 3 and fails.
        while (!atEnd() && digits < maxDigits && text_[at_] >= '0' && text_[at_] <= '9') {
            value = value * 10 + (text_[at_++] - '0');
            ++digits;
        }
        return digits >= minDigits;
    }
    void skipDigits() {
        while (!atEnd() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12, as it indexes the table. February has 28 days in 1900 and 29 in 2000.
    return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}

}  // namespace

std::optional<std::string> canonicalDateTime(std::string_view text) {
    Cursor in(trimmed(text));
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!in.number(4, 4, y)) return std::nullopt;
    const char separator = in.take('-') ? '-' : in.take('/') ? '/' : '\0';
    // The second separator must equal the first, so "2024-01/02" is refused.
    if (separator == '\0' || !in.number(1, 2, mo) || !in.take(separator) || !in.number(1, 2, d))
        return std::nullopt;
    if (!in.atEnd()) {
        if (!in.take(' ') && !in.take('T')) return std::nullopt;
        if (!in.number(1, 2, h) || !in.take(':') || !in.number(2, 2, mi)) return std::nullopt;
        if (in.take(':')) {
            if (!in.number(2, 2, s)) return std::nullopt;
            // The fraction is dropped without rounding.
            if (in.take('.')) in.skipDigits();
        }
        if (!in.atEnd()) return std::nullopt;
    }
    // The month is tested before daysInMonth uses it as an index.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo)) return std::nullopt;
    if (h > 23 || mi > 59 || s > 59) return std::nullopt;
    char canonical[64];  // wide enough for any int in each field
    std::snprintf(canonical, sizeof canonical, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
    return std::string(canonical);
}

}  // namespace platform::db
