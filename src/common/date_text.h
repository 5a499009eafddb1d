#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/clock.h"

namespace kavrel {

// Year, month and day as year-month-day digits for comparisons: the year as
// given, month and day with a "0" before them when shorter than 2 characters.
// ("2024", "3", "7") gives "20240307"; a month given as "07" stays "07".
std::string tarihbirlestir(std::string_view year, std::string_view month, std::string_view day);
std::string tarihbirlestir(int year, int month, int day);

// "20240705" gives "05.07.2024": characters 7-8, 5-6 and 1-4 of the text,
// without any check; a shorter text gives shorter pieces.
std::string tarihnoktali(std::string_view yyyymmdd);

// Day.month.year with two-digit day and month ("07.03.2024").
std::string dottedDate(const DateTime& t);

// Reads day.month.year (day and month of one or two digits, a four-digit
// year) as a date of the calendar; with twoDigitYears a year "24" is read
// too (00-29 in the 2000s, 30-99 in the 1900s). Nothing else is a date.
std::optional<DateTime> parseDottedDate(std::string_view text, bool twoDigitYears = false);

}  // namespace kavrel
