#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavrel {

// Whether a number format shows a date or a time. Built-in formats 14-22,
// 27-36, 45-47 and 50-58 do; a format code does when it holds d, m, y, h or
// s (either case) outside quoted text, [brackets] and the character after
// "\", "_" or "*".
bool isBuiltInDateFormat(int formatId);
bool isDateFormatCode(std::string_view code);

// A cell number as text: with a date format, the date of the serial value in
// the workbook's date system as month/day/year, a blank and the time
// H:MM:SS unless it is midnight ("5/9/2024 10:15:00", "3/7/2024"); a value
// below one day gives the time alone. Otherwise, and for serials outside the
// calendar, the short number text with a decimal comma ("1250,5").
std::string numberCellText(double value, bool dateFormat, bool date1904);

// An ISO 8601 date-time ("2024-05-09T10:15:00") as a date cell text; nullopt
// when it is not one.
std::optional<std::string> isoDateCellText(std::string_view iso);

// A truth value as Excel shows it in Turkish.
std::string truthCellText(bool value);

}  // namespace kavrel
