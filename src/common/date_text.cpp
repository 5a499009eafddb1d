/*
 * Builds and reads date texts. It joins year, month and day into digits that compare in order,
 * turns those digits into the dotted form by fixed positions, and parses and prints day.month.year
 * as a DateTime. The helpers twoDigits, mid and digitsOf supply the padding, the 1-based slicing
 * and the bounded digit reading that the public functions share.
 */
#include "common/date_text.h"

#include <cstdio>

namespace kavrel {
namespace {

// Pads by one character only, so an empty part gives "0", not "00".
std::string twoDigits(std::string_view part) { return part.size() < 2 ? "0" + std::string(part) : std::string(part); }

// Characters from a 1-based position, as many as there are.
std::string_view mid(std::string_view text, std::size_t start, std::size_t length) {
    // A start past the end gives an empty view instead of letting substr throw; a start equal to
    // the size still yields the last character.
    if (start > text.size()) return {};
    return text.substr(start - 1, length);
}

}  // namespace

std::string tarihbirlestir(std::string_view year, std::string_view month, std::string_view day) {
    return std::string(year) + twoDigits(month) + twoDigits(day);
}

std::string tarihbirlestir(int year, int month, int day) {
    return tarihbirlestir(std::to_string(year), std::to_string(month), std::to_string(day));
}

std::string tarihnoktali(std::string_view yyyymmdd) {
    std::string out(mid(yyyymmdd, 7, 2));
    out += '.';
    out += mid(yyyymmdd, 5, 2);
    out += '.';
    out += mid(yyyymmdd, 1, 4);
    return out;
}

namespace {

// Accepts only a digit count between minCount and maxCount; callers allow at most four digits, so
// value stays well inside int.
std::optional<int> digitsOf(std::string_view text, std::size_t minCount, std::size_t maxCount) {
    if (text.size() < minCount || text.size() > maxCount) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<DateTime> parseDottedDate(std::string_view text, bool twoDigitYears) {
    const auto first = text.find('.');
    // Without a first dot, second stays npos and the text is rejected. Any text after the second
    // dot, including further dots, becomes the year and then fails the digit check.
    const auto second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto day = digitsOf(text.substr(0, first), 1, 2);
    const auto month = digitsOf(text.substr(first + 1, second - first - 1), 1, 2);
    const std::string_view yearText = text.substr(second + 1);
    // Without twoDigitYears exactly four digits are needed; with it, two to four are read, and a
    // three-digit year is rejected next.
    auto year = digitsOf(yearText, twoDigitYears ? 2 : 4, 4);
    if (!day || !month || !year || yearText.size() == 3) return std::nullopt;
    // For example, "24" becomes 2024 and "30" becomes 1930.
    if (yearText.size() == 2) *year += *year < 30 ? 2000 : 1900;
    // February is listed with 29 days and the leap test lowers it to 28, so 29.02.2024 and
    // 29.02.2000 pass while 29.02.2023 and 29.02.1900 fail.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    if (*month < 1 || *month > 12 || *day < 1) return std::nullopt;
    if (*day > (*month == 2 && !leap ? 28 : kDays[*month - 1])) return std::nullopt;
    DateTime date;
    date.day = *day;
    date.month = *month;
    date.year = *year;
    return date;
}

std::string dottedDate(const DateTime& t) {
    char buf[32];
    // %02d turns 7 into "07" but prints wider values in full.
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", t.day, t.month, t.year);
    return buf;
}

}  // namespace kavrel
