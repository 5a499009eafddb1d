/*
 * Fixed examples for formatNumber, shortText, parseNumber and parseSingle, written as the texts
 * documents must hold. These show comma decimals, halves rounded away from zero on the decimal
 * digits, and empty text for values that are not finite.
 */
#include <gtest/gtest.h>

#include "common/number_text.h"

namespace kavrel {
namespace {

TEST(FormatNumber, Patterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // 2.675, 1.005 and 9.995 lie just below their halves in binary, yet they round up as written
    // in decimal, and 9.995 carries into a new whole digit. With "#", a zero whole part prints
    // nothing, as in ",5000" and "-,25".
    const Case cases[] = {
        {2.675, "#0.00", "2,68"},
        {-2.675, "#0.00", "-2,68"},
        {1.005, "#0.00", "1,01"},
        {9.995, "#0.00", "10,00"},
        {0.5, "#0.00", "0,50"},
        {0.004, "#0.00", "0,00"},
        {-0.004, "#0.00", "0,00"},
        {12, "#0.0000", "12,0000"},
        {1234567.891, "#0.0000", "1234567,8910"},
        {0.00005, "#0.0000", "0,0001"},
        {1.0 / 3.0, "#0.000000", "0,333333"},
        {46.74 / 1.18, "#0.00000000", "39,61016949"},
        {5, "#0.00000000", "5,00000000"},
        {0.5, "#.0000", ",5000"},
        {0, "#.00", ",00"},
        {1.5, "#.00", "1,50"},
        {-0.25, "#.00", "-,25"},
        {7, "00", "07"},
        {2.5, "00", "03"},
        {123, "00", "123"},
        {41, "000000", "000041"},
        {1234567, "000000", "1234567"},
        {41, "0000000000", "0000000041"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(FormatNumber, SingleRoundsOnItsSevenDigits) {
    EXPECT_EQ(formatNumber(2.675f, "#0.00"), "2,68");
    // A float is rounded on its own seven significant digits, so the small error in 4.8f * 10 and
    // 0.1f * 3 does not show.
    EXPECT_EQ(formatNumber(4.8f * 10.0f, "#0.0000"), "48,0000");
    EXPECT_EQ(formatNumber(0.1f * 3.0f, "#0.0000"), "0,3000");
}

TEST(ShortText, DoublePrecision) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {29.5, "29,5"},
        {3, "3"},
        {46.74 / 1.18, "39,6101694915254"},
        {1.0 / 3.0, "0,333333333333333"},
        {0.1 + 0.2, "0,3"},
        {-12.25, "-12,25"},
        {-0.0, "0"},
        {0.0000001, "0,0000001"},
        {123456789012345.0, "123456789012345"},
        {1e16, "10000000000000000"},
    };
    // Double short text shows up to 15 significant digits with no trailing zeros, so 0.1 + 0.2
    // reads 0,3 and -0.0 reads 0.
    for (const auto& c : cases) EXPECT_EQ(shortText(c.value), c.text) << c.value;
}

TEST(ShortText, SinglePrecision) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {4.8f * 10.0f, "48"}, {4.8f * 3.0f, "14,4"}, {1.0f / 3.0f, "0,3333333"},
        {0.1f * 3.0f, "0,3"}, {29.5f, "29,5"},       {12.99f * 24.0f, "311,76"},
    };
    // Float short text stops at seven significant digits.
    for (const auto& c : cases) EXPECT_EQ(shortText(c.value), c.text) << c.value;
}

TEST(ShortText, NotANumberGivesEmptyText) {
    // 1.0 / 0.0 * 0.0 is NaN.
    EXPECT_EQ(shortText(1.0 / 0.0 * 0.0), "");
    EXPECT_EQ(formatNumber(1.0 / 0.0, "#0.00"), "");
}

TEST(ParseNumber, TurkishSeparators) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1.234,56", 1234.56}, {"12,5", 12.5},       {" 41 ", 41.0},        {"-3,5", -3.5},
        {"+2", 2.0},           {",5", 0.5},          {"0012,50", 12.5},     {"1.234.567", 1234567.0},
        {"", std::nullopt},    {"  ", std::nullopt}, {"abc", std::nullopt}, {"1,2,3", std::nullopt},
        {"12a", std::nullopt}, {"-", std::nullopt},  {"1e5", std::nullopt},
    };
    // Dots anywhere are ignored and surrounding spaces are trimmed, and a leading sign or a bare
    // leading comma is allowed. Two commas, letters, a lone sign and exponent notation are all
    // rejected.
    for (const auto& c : cases) EXPECT_EQ(parseNumber(c.text), c.value) << c.text;
}

TEST(ParseNumber, SingleIsRoundedToFloat) {
    // The text is parsed straight to float, so it equals the literal 4.8f.
    EXPECT_EQ(parseSingle("4,8"), 4.8f);
    EXPECT_EQ(parseSingle("x"), std::nullopt);
}

}  // namespace
}  // namespace kavrel
