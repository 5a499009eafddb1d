// The number text checked against the implementation it replaced, on a large
// sample of values of the kinds the line computations make: every document
// figure depends on these digits, so any difference is a changed document.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>

#include "common/number_text.h"
#include "common/number_text_reference.h"

namespace kavrel {
namespace {

// Every pattern the program formats with.
constexpr const char* kPatterns[] = {"#0.00", "#0.0000", "#0.000000", "#0.00000000", "#.00", "#.0000", "0000000000"};

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// Counts differences and reports the first few; a million EXPECTs would drown the one that matters.
struct Mismatches {
    long long count = 0;
    void note(bool same, const char* what, double value, const char* pattern) {
        if (same) return;
        if (++count <= 10) ADD_FAILURE() << what << " differs for " << std::hexfloat << value << " " << pattern;
    }
};

// Each value with one pattern, in turn, and as short text.
void compare(double value, const char* pattern, Mismatches& m) {
    {
        const std::string text = reference::formatNumber(value, pattern);
        m.note(formatNumber(value, pattern) == text, "formatNumber(double)", value, pattern);
        m.note(sameBits(roundedNumber(value, NumberPattern(pattern)), reference::parseNumber(text).value_or(0)),
               "roundedNumber", value, pattern);
        m.note(sameBits(roundedSingle(value, NumberPattern(pattern)), reference::parseSingle(text).value_or(0)),
               "roundedSingle", value, pattern);
        const auto single = static_cast<float>(value);
        m.note(formatNumber(single, pattern) == reference::formatNumber(single, pattern), "formatNumber(float)", value,
               pattern);
    }
    const std::string text = reference::shortText(value);
    m.note(shortText(value) == text, "shortText(double)", value, "");
    m.note(sameBits(shortValue(value), reference::parseNumber(text).value_or(0)), "shortValue(double)", value, "");
    m.note(parseNumber(text) == reference::parseNumber(text), "parseNumber", value, "");
    m.note(parseSingle(text) == reference::parseSingle(text), "parseSingle", value, "");
    const auto single = static_cast<float>(value);
    const std::string singleText = reference::shortText(single);
    m.note(shortText(single) == singleText, "shortText(float)", value, "");
    m.note(sameBits(shortValue(single), reference::parseNumber(singleText).value_or(0)), "shortValue(float)", value,
           "");
}

// Values like the figures of distributor files and the steps made from them:
// amounts in cents and tenths of cents (halves included), products and
// quotients of them, VAT taken out and added, and plain random magnitudes.
double sampleValue(std::mt19937_64& random) {
    const std::uint64_t r = random();
    const double sign = (r & 1) != 0 ? -1.0 : 1.0;
    const auto small = static_cast<double>((r >> 8) % 10000000);
    switch ((r >> 1) % 8) {
        case 0:
            return sign * small / 100;
        case 1:
            return sign * small / 1000;
        case 2:
            return sign * (small + 0.5) / 100;  // halves of a cent
        case 3:
            return small / 100 * static_cast<double>((r >> 40) % 500) / 10;
        case 4:
            return sign * small / 100 / 1.18;
        case 5:
            return sign * small / 10000 * 18 / 100;
        case 6: {  // any magnitude from 1e-12 to 1e15
            const double exponent = static_cast<double>((r >> 8) % 2700) / 100 - 12;
            return sign * std::pow(10.0, exponent);
        }
        default: {  // any finite double
            const double any = std::bit_cast<double>(random());
            return std::isfinite(any) ? any : sign * small;
        }
    }
}

TEST(NumberTextSample, MatchesTheEarlierImplementationOnMillionsOfValues) {
    std::mt19937_64 random(20240307);
    Mismatches m;
    constexpr int kValues = 2'000'000;
    for (int i = 0; i < kValues; ++i) compare(sampleValue(random), kPatterns[i % std::size(kPatterns)], m);
    EXPECT_EQ(m.count, 0);
}

TEST(NumberTextSample, MatchesTheEarlierImplementationAtTheEdges) {
    const double edges[] = {0.0,
                            -0.0,
                            0.5,
                            0.05,
                            0.005,
                            0.00005,
                            0.000000005,
                            9.995,
                            99.99995,
                            999999.999995,
                            9999999999.5,
                            1e15,
                            1e16,
                            1e22,
                            -1e-20,
                            std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(),
                            static_cast<double>(std::numeric_limits<float>::max()),
                            static_cast<double>(std::numeric_limits<float>::denorm_min()),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    Mismatches m;
    for (const double value : edges)
        for (const char* pattern : kPatterns) compare(value, pattern, m);
    EXPECT_EQ(m.count, 0);
}

}  // namespace
}  // namespace kavrel
