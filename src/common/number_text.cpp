#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace kavrel {
namespace {

// The magnitude of a value as exact decimal digits: the whole part (at least
// one digit, "0" below one) followed by the fraction without trailing zeros.
// One spare char stands before the digits for a carry out of rounding.
struct Decimal {
    char buffer[kNumberTextSize];
    char* digits = buffer + 1;
    std::size_t wholeLength = 0;
    std::size_t length = 0;
    bool negative = false;
};

// The value in scientific form rounded to a number of significant digits.
// The shortest form that reads back as the value is much cheaper to make and,
// when it has no more digits than asked for, is that rounding: the value lies
// within half a unit in its last binary place of it, far less than half a
// unit in the fifteenth decimal place, so rounding cannot leave it (only its
// trailing zeros differ, which the caller drops). Subnormal values have too
// few binary places for that, and a float's seven digits are too close to its
// precision; they take the slow way.
std::to_chars_result scientificDigits(char* text, double magnitude, int significantDigits) {
    constexpr std::size_t kSize = 64;
    if (significantDigits == 15 && (magnitude == 0 || magnitude >= std::numeric_limits<double>::min())) {
        const auto shortest = std::to_chars(text, text + kSize, magnitude, std::chars_format::scientific);
        int digits = 0;
        for (const char* p = text; p < shortest.ptr && *p != 'e'; ++p)
            if (*p != '.') ++digits;
        if (digits <= significantDigits) return shortest;
    }
    return std::to_chars(text, text + kSize, magnitude, std::chars_format::scientific, significantDigits - 1);
}

void toDecimal(double value, int significantDigits, Decimal& d) {
    d.negative = std::signbit(value);
    char text[64];
    const auto written = scientificDigits(text, std::fabs(value), significantDigits);
    const char* p = text;
    char digits[32];
    std::size_t count = 0;
    for (; p < written.ptr && *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    ++p;  // 'e'
    const bool negativeExponent = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    int exponent = 0;
    std::from_chars(p, written.ptr, exponent);
    if (negativeExponent) exponent = -exponent;

    if (exponent >= 0) {
        d.wholeLength = static_cast<std::size_t>(exponent) + 1;
        std::memcpy(d.digits, digits, count);
        if (count < d.wholeLength) std::memset(d.digits + count, '0', d.wholeLength - count);
        d.length = count < d.wholeLength ? d.wholeLength : count;
    } else {
        const auto zeros = static_cast<std::size_t>(-exponent - 1);
        d.digits[0] = '0';
        d.wholeLength = 1;
        std::memset(d.digits + 1, '0', zeros);
        std::memcpy(d.digits + 1 + zeros, digits, count);
        d.length = 1 + zeros + count;
    }
    while (d.length > d.wholeLength && d.digits[d.length - 1] == '0') --d.length;
}

// Rounds to a number of decimals, halves away from zero.
void roundTo(Decimal& d, std::size_t decimals) {
    const std::size_t kept = d.wholeLength + decimals;
    if (d.length <= kept) {
        std::memset(d.digits + d.length, '0', kept - d.length);
        d.length = kept;
        return;
    }
    const bool up = d.digits[kept] >= '5';
    d.length = kept;
    if (!up) return;
    for (std::size_t i = kept; i > 0;) {
        --i;
        if (d.digits[i] == '9') {
            d.digits[i] = '0';
            continue;
        }
        ++d.digits[i];
        return;
    }
    --d.digits;
    d.digits[0] = '1';
    ++d.wholeLength;
    ++d.length;
}

bool isZero(const Decimal& d) {
    for (std::size_t i = 0; i < d.length; ++i)
        if (d.digits[i] != '0') return false;
    return true;
}

std::size_t leadingZeros(const Decimal& d) {
    std::size_t n = 0;
    while (n < d.wholeLength && d.digits[n] == '0') ++n;
    return n;
}

std::size_t writeFormatted(char* out, double value, int significantDigits, NumberPattern pattern, char separator) {
    if (!std::isfinite(value)) return 0;
    Decimal d;
    toDecimal(value, significantDigits, d);
    roundTo(d, pattern.decimals);
    char* p = out;
    if (d.negative && !isZero(d)) *p++ = '-';
    const std::size_t skip = leadingZeros(d);
    const std::size_t wholeDigits = d.wholeLength - skip;
    if (wholeDigits < pattern.minWholeDigits) {
        std::memset(p, '0', pattern.minWholeDigits - wholeDigits);
        p += pattern.minWholeDigits - wholeDigits;
    }
    std::memcpy(p, d.digits + skip, wholeDigits);
    p += wholeDigits;
    if (pattern.decimals > 0) {
        *p++ = separator;
        std::memcpy(p, d.digits + d.wholeLength, pattern.decimals);
        p += pattern.decimals;
    }
    return static_cast<std::size_t>(p - out);
}

std::size_t writeShort(char* out, double value, int significantDigits, char separator) {
    if (!std::isfinite(value)) return 0;
    Decimal d;
    toDecimal(value, significantDigits, d);
    char* p = out;
    if (d.negative && !isZero(d)) *p++ = '-';
    const std::size_t skip = leadingZeros(d);
    if (skip == d.wholeLength) {
        *p++ = '0';
    } else {
        std::memcpy(p, d.digits + skip, d.wholeLength - skip);
        p += d.wholeLength - skip;
    }
    if (d.length > d.wholeLength) {
        *p++ = separator;
        std::memcpy(p, d.digits + d.wholeLength, d.length - d.wholeLength);
        p += d.length - d.wholeLength;
    }
    return static_cast<std::size_t>(p - out);
}

// What from_chars makes of number text written with "." as the separator,
// which is what parseNumber hands it for the same text with ","; 0 for text
// that is not a number (the empty text of a non-finite value).
template <typename T>
T readBack(const char* text, std::size_t length) {
    T value{};
    const auto [ptr, ec] = std::from_chars(text, text + length, value);
    if (ec != std::errc() || ptr != text + length || length == 0) return 0;
    return value;
}

// "1.234,5" -> "1234.5" into `out` (at least text.size() + 1 chars); false
// for anything that is not a plain number.
bool normalise(std::string_view text, char* out, std::size_t& length) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    length = 0;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        if (text.front() == '-') out[length++] = '-';
        text.remove_prefix(1);
    }
    bool comma = false;
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            out[length++] = c;
            digit = true;
        } else if (c == ',' && !comma) {
            out[length++] = '.';
            comma = true;
        } else if (c != '.') {
            return false;
        }
    }
    return digit;
}

template <typename T>
std::optional<T> parse(std::string_view text) {
    char small[64];
    std::string large;
    char* plain = small;
    if (text.size() >= sizeof small) {
        large.resize(text.size() + 1);
        plain = large.data();
    }
    std::size_t length = 0;
    if (!normalise(text, plain, length)) return std::nullopt;
    T value{};
    const auto [ptr, ec] = std::from_chars(plain, plain + length, value);
    if (ec != std::errc() || ptr != plain + length) return std::nullopt;
    return value;
}

std::string formatted(double value, int significantDigits, std::string_view pattern) {
    char text[kNumberTextSize];
    return std::string(text, writeFormatted(text, value, significantDigits, NumberPattern(pattern), ','));
}

std::string shortOf(double value, int significantDigits) {
    char text[kNumberTextSize];
    return std::string(text, writeShort(text, value, significantDigits, ','));
}

constexpr std::size_t kNoDecimalLimit = 1000;

// Whether the text of a double, rounded to fifteen digits and then to
// `decimals` places, reads back as the value itself: when its shortest form
// has at most fifteen digits (see scientificDigits) and no more decimals than
// that, neither rounding changes it, and the shortest form reads back exactly.
bool shortestFits(double value, std::size_t decimals) {
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value) || (magnitude != 0 && magnitude < std::numeric_limits<double>::min())) return false;
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    int digits = 0;
    const char* p = text;
    for (; p < written.ptr && *p != 'e'; ++p)
        if (*p != '.') ++digits;
    if (digits > 15) return false;
    int exponent = 0;
    ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    std::from_chars(p, written.ptr, exponent);
    if (negative) exponent = -exponent;
    const int fractionDigits = digits - 1 - exponent;
    return fractionDigits <= 0 || static_cast<std::size_t>(fractionDigits) <= decimals;
}

}  // namespace

std::string formatNumber(double value, std::string_view pattern) { return formatted(value, 15, pattern); }

std::string formatNumber(float value, std::string_view pattern) { return formatted(value, 7, pattern); }

std::string shortText(double value) { return shortOf(value, 15); }

std::string shortText(float value) { return shortOf(value, 7); }

std::optional<double> parseNumber(std::string_view text) { return parse<double>(text); }

std::optional<float> parseSingle(std::string_view text) { return parse<float>(text); }

std::size_t writeNumber(char* out, double value, NumberPattern pattern, char separator) {
    return writeFormatted(out, value, 15, pattern, separator);
}

std::size_t writeNumber(char* out, float value, NumberPattern pattern, char separator) {
    return writeFormatted(out, value, 7, pattern, separator);
}

std::size_t writeShortText(char* out, double value, char separator) { return writeShort(out, value, 15, separator); }

std::size_t writeShortText(char* out, float value, char separator) { return writeShort(out, value, 7, separator); }

double roundedNumber(double value, NumberPattern pattern) {
    if (shortestFits(value, pattern.decimals)) return value == 0 ? 0.0 : value;  // the text of -0 is "0"
    char text[kNumberTextSize];
    return readBack<double>(text, writeFormatted(text, value, 15, pattern, '.'));
}

float roundedSingle(double value, NumberPattern pattern) {
    char text[kNumberTextSize];
    return readBack<float>(text, writeFormatted(text, value, 15, pattern, '.'));
}

double shortValue(double value) {
    if (shortestFits(value, kNoDecimalLimit)) return value == 0 ? 0.0 : value;
    char text[kNumberTextSize];
    return readBack<double>(text, writeShort(text, value, 15, '.'));
}

double shortValue(float value) {
    char text[kNumberTextSize];
    return readBack<double>(text, writeShort(text, value, 7, '.'));
}

}  // namespace kavrel
