#pragma once

#include <cstddef>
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

// A formatNumber pattern taken apart once, for the loops that format the
// same pattern many times.
struct NumberPattern {
    static constexpr std::size_t kMaxDigits = 24;  // in either part

    std::size_t decimals = 0;
    std::size_t minWholeDigits = 0;

    constexpr explicit NumberPattern(std::string_view pattern) {
        const auto dot = pattern.find('.');
        decimals = dot == std::string_view::npos ? 0 : pattern.size() - dot - 1;
        for (char c : pattern.substr(0, dot))
            if (c == '0') ++minWholeDigits;
    }
};

// Room for any text the writers below give: the whole digits of the largest
// double, the zeros of the smallest, a sign, a separator and the pattern.
inline constexpr std::size_t kNumberTextSize = 400;

// The writers behind formatNumber and shortText: the same text, with
// `separator` for the decimal separator, written to `out` (at least
// kNumberTextSize chars) without allocating; they return its length (0 for
// non-finite values).
std::size_t writeNumber(char* out, double value, NumberPattern pattern, char separator = ',');
std::size_t writeNumber(char* out, float value, NumberPattern pattern, char separator = ',');
std::size_t writeShortText(char* out, double value, char separator = ',');
std::size_t writeShortText(char* out, float value, char separator = ',');

// The values the line computations get when they write a figure as text and
// read it back: exactly parseNumber / parseSingle of formatNumber or
// shortText, 0 where that text is not a number, without the text.
double roundedNumber(double value, NumberPattern pattern);  // parseNumber(formatNumber(value, p))
float roundedSingle(double value, NumberPattern pattern);   // parseSingle(formatNumber(value, p))
double shortValue(double value);                            // parseNumber(shortText(value))
double shortValue(float value);                             // parseNumber(shortText(value))

}  // namespace kavrel
