/*
 * Checks the spreadsheet reader's helpers: which number formats mean dates, how numbers and dates
 * become cell text, how .xlsx escapes and part names resolve, how cells are named, and how .xls
 * records give up strings and numbers. Each test calls a helper directly with chosen inputs and
 * their expected results.
 */
#include <gtest/gtest.h>

#include "spreadsheet/biff_records.h"
#include "spreadsheet/cell_text.h"
#include "spreadsheet/workbook_messages.h"
#include "spreadsheet/xlsx_package.h"
#include "spreadsheet/xlsx_parts.h"

namespace kavrel {
namespace {

TEST(CellText, TellsDateFormatsByTheirCode) {
    struct Case {
        const char* code;
        bool date;
    };
    const Case cases[] = {
        {"dd.mm.yyyy", true},       {"m/d/yyyy h:mm", true}, {"[h]:mm:ss", true},          {"[$-41F]dd.mm.yyyy", true},
        {"mmm-yy", true},           {"General", false},      {"#,##0.00\" adet\"", false}, {"[Red]0.00", false},
        {"0.00;[Red]-0.00", false}, {"0\\d", false},         {"_(* #,##0_)", false},       {"\"Sdm\"0", false},
        {"0.00E+00", false},        {"\"unclosed", false},
    };
    // A format counts as a date when a date or time letter stands outside quotes, escapes and
    // colour or locale brackets, as in [$-41F]dd.mm.yyyy; in 0\d and "Sdm"0 the d is escaped or
    // quoted.
    for (const auto& c : cases) EXPECT_EQ(isDateFormatCode(c.code), c.date) << c.code;
    // The ids probe the edges of the built-in date ranges, for example 14 and 22 inside, 13 and 23
    // outside.
    for (int id : {14, 17, 22, 27, 36, 45, 47, 50, 58}) EXPECT_TRUE(isBuiltInDateFormat(id)) << id;
    for (int id : {0, 2, 13, 23, 26, 37, 44, 48, 49, 59, 164}) EXPECT_FALSE(isBuiltInDateFormat(id)) << id;
}

TEST(CellText, WritesNumbersAndDates) {
    struct Case {
        double value;
        bool date;
        bool date1904;
        const char* text;
    };
    const Case cases[] = {
        {45421.427083333336, true, false, "5/9/2024 10:15:00"},
        {45358, true, false, "3/7/2024"},
        {45421.99999999, true, false, "5/10/2024"},  // rounds to the next midnight
        {43959.427083333336, true, true, "5/9/2024 10:15:00"},
        {1, true, false, "1/1/1900"},
        {59, true, false, "2/28/1900"},
        {60, true, false, "2/29/1900"},
        {61, true, false, "3/1/1900"},
        {0.5, true, false, "12:00:00"},
        {-3, true, false, "-3"},
        {1250.5, false, false, "1250,5"},
        {1e20, true, false, "100000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberCellText(c.value, c.date, c.date1904), c.text) << c.value;
    EXPECT_EQ(isoDateCellText("2024-05-09T10:15:00"), "5/9/2024 10:15:00");
    EXPECT_EQ(isoDateCellText("2024-05-09"), "5/9/2024");
    EXPECT_EQ(isoDateCellText("2024-02-30"), std::nullopt);
    EXPECT_EQ(isoDateCellText("dün"), std::nullopt);
}

TEST(CellText, DecodesEscapedCharactersOfTheXmlPackage) {
    EXPECT_EQ(decodeOoxmlText("a_x000D_b"), "a\rb");
    // _x005F_ escapes the underscore, so the text after it stays literal, and a non-hex escape is
    // left as it is.
    EXPECT_EQ(decodeOoxmlText("_x005F_x000D_"), "_x000D_");
    EXPECT_EQ(decodeOoxmlText("_xZZZZ_"), "_xZZZZ_");
    EXPECT_EQ(resolvePartName("xl/", "worksheets/sheet1.xml"), "xl/worksheets/sheet1.xml");
    EXPECT_EQ(resolvePartName("xl/", "/xl/worksheets/../styles.xml"), "xl/styles.xml");
}

TEST(CellText, NamesCellsAsTheUserSeesThem) {
    // Row and column are zero-based, row first, and columns run A to Z, then AA, up to XFD for
    // column 16383.
    EXPECT_EQ(cellReference(0, 0), "A1");
    EXPECT_EQ(cellReference(11, 5), "F12");
    EXPECT_EQ(cellReference(0, 25), "Z1");
    EXPECT_EQ(cellReference(0, 26), "AA1");
    EXPECT_EQ(cellReference(1048575, 16383), "XFD1048576");
}

TEST(BiffReader, FollowsAStringIntoItsContinueRecord) {
    // "ab" one byte a character, then the rest after a new flags byte, two
    // bytes a character, then one rich-text run that is skipped.
    using namespace std::string_view_literals;
    BiffReader r(
        {"\x03\x00\x08\x01\x00"
         "ab"sv,
         "\x01\x5F\x01"
         "\x00\x00\x00\x00"sv});
    EXPECT_EQ(r.unicodeString(), "abş");
    EXPECT_FALSE(r.failed());
    // Reading past the data returns 0 and marks the reader failed.
    EXPECT_EQ(r.u8(), 0);
    EXPECT_TRUE(r.failed());
}

TEST(BiffReader, DecodesCompactNumbers) {
    // The low two bits are flags: bit 1 marks an integer in the upper 30 bits and bit 0 divides by
    // 100, so 125050 gives 1250.5.
    EXPECT_EQ(rkValue((75u << 2) | 2u), 75.0);
    EXPECT_EQ(rkValue((125050u << 2) | 3u), 1250.5);
    EXPECT_EQ(rkValue(0x3FF80000u), 1.5);
    EXPECT_EQ(rkValue(static_cast<std::uint32_t>(-8 * 4) | 2u), -8.0);
    EXPECT_EQ(biffErrorText(0x07), "#DIV/0!");
}

}  // namespace
}  // namespace kavrel
