/*
 * Turns workbook cell values into text. A number under a date format becomes month/day/year with
 * an optional time, and other numbers go to shortText. An ISO date-time gets the same date text,
 * and truth values get the Turkish words. A serial is rounded to whole seconds and split into days
 * and the second of the day; dayOfSerial maps the days to a date in the 1900 or 1904 system, and
 * momentText formats the two.
 */
#include "spreadsheet/cell_text.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "common/number_text.h"

namespace kavrel {
namespace {

constexpr long long kSecondsPerDay = 86400;
constexpr double kLastSerial = 2958466.0;  // 1 January 10000 in the 1900 system

struct Moment {
    std::chrono::year_month_day date;
    long long secondOfDay = 0;
};

std::string momentText(const Moment& m, bool withDate) {
    char buf[64];
    // Example: 37800 seconds give h 10, mi 30, s 0, "10:30:00".
    const long long h = m.secondOfDay / 3600, mi = m.secondOfDay / 60 % 60, s = m.secondOfDay % 60;
    if (!withDate) {
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", h, mi, s);
        return buf;
    }
    const int len = std::snprintf(buf, sizeof buf, "%u/%u/%d", static_cast<unsigned>(m.date.month()),
                                  static_cast<unsigned>(m.date.day()), static_cast<int>(m.date.year()));
    if (m.secondOfDay != 0) std::snprintf(buf + len, sizeof buf - len, " %lld:%02lld:%02lld", h, mi, s);
    return buf;
}

// The 1900 system counts 29 February 1900, a day that never was, as serial
// 60, so serials before it start one day later.
std::chrono::year_month_day dayOfSerial(long long days, bool date1904) {
    using namespace std::chrono;
    if (date1904) return year_month_day(sys_days(1904y / January / 1) + std::chrono::days(days));
    // The returned date does not pass ok(), but its fields print as 2/29/1900.
    if (days == 60) return 1900y / February / 29;
    // Example: serial 1 is 31 December 1899 plus one, 1 January 1900; serial 61 is 30 December
    // 1899 plus 61, 1 March 1900.
    const sys_days base = days < 60 ? sys_days(1899y / December / 31) : sys_days(1899y / December / 30);
    return year_month_day(base + std::chrono::days(days));
}

}  // namespace

bool isBuiltInDateFormat(int id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

bool isDateFormatCode(std::string_view code) {
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') {
            const auto close = code.find('"', i + 1);
            // An unclosed quote or bracket makes the whole code count as no date.
            if (close == std::string_view::npos) return false;
            i = close;
        } else if (c == '[') {
            const auto close = code.find(']', i + 1);
            if (close == std::string_view::npos) return false;
            i = close;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (std::string_view("dDmMyYhHsS").find(c) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::string numberCellText(double value, bool dateFormat, bool date1904) {
    // Negative, non-finite and too-large values cannot be dates and keep their number text.
    if (!dateFormat || !std::isfinite(value) || value < 0 || value >= kLastSerial) return shortText(value);
    // Rounding comes before the split, so a value a fraction of a second short of a day rolls over
    // to the next midnight. Example: 1.5 gives 129600 seconds, day 1 and second 43200, "1/1/1900
    // 12:00:00"; 0.25 has day 0 and gives "6:00:00".
    const long long total = std::llround(value * kSecondsPerDay);
    const long long days = total / kSecondsPerDay;
    const Moment m{dayOfSerial(days, date1904), total % kSecondsPerDay};
    return momentText(m, days > 0);
}

std::optional<std::string> isoDateCellText(std::string_view iso) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    double s = 0;
    std::string text(iso);
    const int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%lf", &y, &mo, &d, &h, &mi, &s);
    // A date alone (3 fields) or a date with hour and minute (5 or 6) is accepted; a date with
    // only an hour is not.
    if (n != 3 && n < 5) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    if (!date.ok() || h > 23 || mi > 59 || s < 0 || s >= 60) return std::nullopt;
    // Fractional seconds are dropped, so 10:15:59.9 shows 10:15:59.
    return momentText(Moment{date, h * 3600LL + mi * 60LL + std::llround(std::floor(s))}, true);
}

std::string truthCellText(bool value) { return value ? "DOĞRU" : "YANLIŞ"; }

}  // namespace kavrel
