// The number text as it was before it was made to work without heap
// allocation, kept unchanged as the reference the new code is checked
// against: every document figure depends on these exact digits.

#include "common/number_text_reference.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kavrel::reference {
namespace {

// The magnitude of a value as exact decimal digits, split at the decimal point.
struct Decimal {
    // Set by signbit, so -0.0 counts as negative; callers drop the sign when every digit is zero.
    bool negative = false;
    std::string whole;     // never empty, may have leading zeros
    std::string fraction;  // may be empty
};

// Prints the magnitude in scientific form with exactly significantDigits digits, then joins the
// mantissa digits and places the decimal point by the exponent. For 1234.5 with 15 digits,
// "1.23450000000000e+03" gives whole "1234" and fraction "5" once trailing zeros go. For 0.0123,
// exponent -2 gives whole "0" and fraction "0123".
Decimal toDecimal(double value, int significantDigits) {
    Decimal d;
    d.negative = std::signbit(value);
    char buf[64];
    const auto written =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buf, static_cast<std::size_t>(written.ptr - buf));
    const auto e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    const auto exponentText = text.substr(e + 1);
    // from_chars does not take a leading '+', so it is skipped.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    if (exponent >= 0) {
        const auto wholeLen = static_cast<std::size_t>(exponent) + 1;
        // An exponent beyond the printed digits needs zeros added: 1e16 prints 15 digits but has
        // 17 whole digits.
        if (digits.size() < wholeLen) digits.append(wholeLen - digits.size(), '0');
        d.whole = digits.substr(0, wholeLen);
        d.fraction = digits.substr(wholeLen);
    } else {
        d.whole = "0";
        d.fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    while (!d.fraction.empty() && d.fraction.back() == '0') d.fraction.pop_back();
    return d;
}

// Rounds to a number of decimals, halves away from zero.
void roundTo(Decimal& d, std::size_t decimals) {
    // With no more decimals than asked for, it only pads with zeros, since there is nothing to
    // round.
    if (d.fraction.size() <= decimals) {
        d.fraction.append(decimals - d.fraction.size(), '0');
        return;
    }
    // Rounds on the printed decimal digits, not on the binary value, and only the first dropped
    // digit decides. So 2.675, printed as 2.67500000000000, rounds up to 2,68.
    const bool up = d.fraction[decimals] >= '5';
    d.fraction.resize(decimals);
    if (!up) return;
    // The carry runs through the whole and fraction digits together: for 9.995 at two decimals,
    // "999" becomes "000".
    std::string all = d.whole + d.fraction;
    std::size_t i = all.size();
    while (i > 0) {
        --i;
        if (all[i] == '9') {
            all[i] = '0';
            continue;
        }
        ++all[i];
        break;
    }
    // A carry out of the first digit adds a leading 1, so "000" becomes "1000", which splits into
    // whole "10" and fraction "00".
    if (all.empty() || (i == 0 && all[0] == '0')) all.insert(all.begin(), '1');
    d.whole = all.substr(0, all.size() - decimals);
    d.fraction = all.substr(all.size() - decimals);
}

// All zeros give empty text, which format pads to the pattern's minimum and shortTextOf turns into
// "0".
std::string withoutLeadingZeros(const std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

// Decides whether a minus is shown, so -0.004 at "#0.00" gives "0,00" rather than "-0,00".
bool isZero(const Decimal& d) {
    return d.whole.find_first_not_of('0') == std::string::npos &&
           d.fraction.find_first_not_of('0') == std::string::npos;
}

// The decimals are whatever follows '.', and each '0' before it is a whole digit that must be
// printed, while '#' adds none. So 0.5 with "#.00" gives ",50", 7 with "00" gives "07", and 41
// with "000000" gives "000041".
std::string format(double value, int significantDigits, std::string_view pattern) {
    if (!std::isfinite(value)) return {};
    const auto dot = pattern.find('.');
    const std::string_view wholePattern = pattern.substr(0, dot);
    const std::size_t decimals = dot == std::string_view::npos ? 0 : pattern.size() - dot - 1;
    std::size_t minWholeDigits = 0;
    for (char c : wholePattern)
        if (c == '0') ++minWholeDigits;

    Decimal d = toDecimal(value, significantDigits);
    roundTo(d, decimals);
    std::string whole = withoutLeadingZeros(d.whole);
    if (whole.size() < minWholeDigits) whole.insert(0, minWholeDigits - whole.size(), '0');

    std::string out = (d.negative && !isZero(d)) ? "-" : "";
    out += whole;
    if (decimals > 0) out += "," + d.fraction;
    return out;
}

// Keeps every significant digit with no pattern rounding and no trailing zeros, so 29.5 gives
// "29,5" and 3 gives "3".
std::string shortTextOf(double value, int significantDigits) {
    if (!std::isfinite(value)) return {};
    const Decimal d = toDecimal(value, significantDigits);
    std::string whole = withoutLeadingZeros(d.whole);
    if (whole.empty()) whole = "0";
    std::string out = (d.negative && !isZero(d)) ? "-" : "";
    out += whole;
    if (!d.fraction.empty()) out += "," + d.fraction;
    return out;
}

// "1.234,5" -> "1234.5"; nullopt for anything that is not a plain number.
std::optional<std::string> normalise(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::string out;
    // A plus sign is accepted and dropped, while a minus is kept.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        if (text.front() == '-') out += '-';
        text.remove_prefix(1);
    }
    bool comma = false;
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            out += c;
            digit = true;
        } else if (c == ',' && !comma) {
            out += '.';
            comma = true;
        } else if (c != '.') {
            return std::nullopt;
        }
    }
    // A text with no digit, such as "" or "-", is not a number.
    if (!digit) return std::nullopt;
    return out;
}

template <typename T>
std::optional<T> parse(std::string_view text) {
    const auto plain = normalise(text);
    if (!plain) return std::nullopt;
    T value{};
    const char* end = plain->data() + plain->size();
    const auto [ptr, ec] = std::from_chars(plain->data(), end, value);
    // The whole text must be consumed; a partial parse gives nullopt.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

// Doubles are printed to 15 significant digits and floats to 7.
std::string formatNumber(double value, std::string_view pattern) { return format(value, 15, pattern); }

std::string formatNumber(float value, std::string_view pattern) { return format(value, 7, pattern); }

std::string shortText(double value) { return shortTextOf(value, 15); }

std::string shortText(float value) { return shortTextOf(value, 7); }

std::optional<double> parseNumber(std::string_view text) { return parse<double>(text); }

std::optional<float> parseSingle(std::string_view text) { return parse<float>(text); }

}  // namespace kavrel::reference
