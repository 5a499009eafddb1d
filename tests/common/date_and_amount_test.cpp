/*
 * Tests the date helpers (joining, slicing, the dotted form and calendar parsing) and the text
 * helpers for amounts, trailing blanks and fixed-width fields.
 */
#include <gtest/gtest.h>

#include "common/date_text.h"
#include "common/text_helpers.h"

namespace kavrel {
namespace {

TEST(Tarihbirlestir, PadsMonthAndDayToTwoCharacters) {
    EXPECT_EQ(tarihbirlestir(2024, 3, 7), "20240307");
    EXPECT_EQ(tarihbirlestir(2024, 11, 25), "20241125");
    EXPECT_EQ(tarihbirlestir(2024, 7, 5), "20240705");
    // The string overload pads a one-character day the same way.
    EXPECT_EQ(tarihbirlestir("2024", "07", "5"), "20240705");
}

TEST(Tarihnoktali, CutsWithoutChecking) {
    EXPECT_EQ(tarihnoktali("20240705"), "05.07.2024");
    // Slicing by fixed positions gives empty pieces for a short input rather than an error:
    // "202407" has no day, so the day is empty.
    EXPECT_EQ(tarihnoktali("202407"), ".07.2024");
    EXPECT_EQ(tarihnoktali("2024"), "..2024");
    EXPECT_EQ(tarihnoktali(""), "..");
}

TEST(DottedDate, TwoDigitDayAndMonth) {
    EXPECT_EQ(dottedDate({2024, 3, 7, 0, 0, 0}), "07.03.2024");
    EXPECT_EQ(dottedDate({2024, 12, 31, 23, 59, 59}), "31.12.2024");
}

TEST(Tutarnoktasil, TurkishAmountToLogoAmount) {
    EXPECT_EQ(tutarnoktasil("1.234.567,89"), "1234567.89");
    // The thousand dots go and the comma becomes a dot; the decimals are kept as written, trailing
    // zeros included.
    EXPECT_EQ(tutarnoktasil("1.234,5600"), "1234.5600");
    EXPECT_EQ(tutarnoktasil("12,5"), "12.5");
    EXPECT_EQ(tutarnoktasil("100"), "100");
    EXPECT_EQ(tutarnoktasil(""), "");
}

TEST(Sonbosluksil, OnlyTrailingBlanks) {
    EXPECT_EQ(sonbosluksil("AB  "), "AB");
    EXPECT_EQ(sonbosluksil("  A B "), "  A B");
    EXPECT_EQ(sonbosluksil("   "), "");
    // Only spaces count as blanks, so the tab stays.
    EXPECT_EQ(sonbosluksil("A\t"), "A\t");
}

TEST(FixedField, ShortLinesGiveWhatIsThere) {
    // The start is one-based: this reads columns 3 to 10 of the line.
    EXPECT_EQ(fixedField("0112345678ACME", 3, 8), "12345678");
    // A line that ends inside the field gives the part that is there.
    EXPECT_EQ(fixedField("0112", 3, 8), "12");
    EXPECT_EQ(fixedField("01", 3, 8), "");
    EXPECT_EQ(fixedField("", 1, 2), "");
}

}  // namespace
}  // namespace kavrel

namespace kavrel {
namespace {

TEST(ParseDottedDate, CalendarDatesOnly) {
    struct Case {
        const char* text;
        bool twoDigitYears;
        std::optional<std::string> date;  // as dottedDate gives it
    };
    // Leap days and the day and month ranges are checked. Two-digit years are taken only when
    // allowed, with 24 giving 2024 and 45 giving 1945; other separators and trailing text are
    // rejected.
    const Case cases[] = {
        {"07.03.2024", false, "07.03.2024"},       {"7.3.2024", false, "07.03.2024"},
        {"29.02.2024", false, "29.02.2024"},       {"29.02.2023", false, std::nullopt},
        {"31.04.2024", false, std::nullopt},       {"00.01.2024", false, std::nullopt},
        {"01.13.2024", false, std::nullopt},       {"01.01.24", false, std::nullopt},
        {"01.01.24", true, "01.01.2024"},          {"01.01.45", true, "01.01.1945"},
        {"01.01.024", true, std::nullopt},         {"1/1/2024", false, std::nullopt},
        {"01.01.2024 10:00", false, std::nullopt}, {"", false, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto date = parseDottedDate(c.text, c.twoDigitYears);
        // The comparison goes through dottedDate, so "7.3.2024" must give the same date as
        // "07.03.2024".
        EXPECT_EQ(date ? std::optional<std::string>(dottedDate(*date)) : std::nullopt, c.date) << c.text;
    }
}

}  // namespace
}  // namespace kavrel
