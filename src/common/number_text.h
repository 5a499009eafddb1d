#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavrel {

// Number text as the lists hold it: "," as the decimal separator, no thousands
// separator.
//
// formatNumber applies a fixed pattern: "#0.00" … "#0.00000000" (at least one
// integer digit, exactly that many decimals), "#.00" / "#.0000" (no integer
// digit when the integer part is zero: ",5000"), "00" / "000000" /
// "0000000000" (whole number padded with zeros). Rounding is half away from
// zero on the decimal value as written: a double is taken with 15 significant
// digits, a float with 7, so 2.675 gives "2,68". Non-finite values give "".
std::string formatNumber(double value, std::string_view pattern);
std::string formatNumber(float value, std::string_view pattern);

// The short text of a number: the shortest decimal form without trailing
// zeros, at most 15 significant digits for a double and 7 for a float
// ("29,5", "3", "0,3333333"). Never in exponent form. Non-finite values give "".
std::string shortText(double value);
std::string shortText(float value);

// Reads Turkish number text: "," is the decimal separator, "." separates
// thousands and is ignored; blanks around the number and a leading sign are
// allowed. Anything else is not a number.
std::optional<double> parseNumber(std::string_view text);
std::optional<float> parseSingle(std::string_view text);

}  // namespace kavrel
