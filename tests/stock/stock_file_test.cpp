#include <gtest/gtest.h>

#include "transfer/stock/stock_file.h"

namespace kavrel {
namespace {

// A line laid out as the supplier writes it; the unused positions hold
// characters that must never reach a field.
std::string stockLine(const std::string& code, const std::string& description, const std::string& unit,
                      const std::string& factor, const std::string& vat, const std::string& tail = "") {
    return std::string(24, 'X') + code + std::string(45, '.') + description + unit + factor + "|" + vat + tail;
}

std::string padded(const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); }

// Lines of plain ASCII here; the next test covers Windows-1254 letters.
TEST(StockLine, FieldsAreCutByPositionAndTrimmedByTheirOwnRule) {
    struct Case {
        std::string raw, code, description, unit, factor, vat;
    };
    const Case cases[] = {
        {stockLine(" 1001    ", padded("GOFRET 40 GR", 40), "ADET  ", "  1.000", "18"), "1001", "GOFRET 40 GR", "ADET",
         "1.000", "18"},
        {stockLine("1002     ", padded("  ON BOSLUK", 40), " KG   ", "1 2.5 0", " 8"), "1002", "  ON BOSLUK", " KG",
         "12.50", " 8"},
        {stockLine("123456789", std::string(40, 'D'), "KOLI12", "0.00000", "20", "SONRASI YOK SAYILIR"), "123456789",
         std::string(40, 'D'), "KOLI12", "0.00000", "20"},
        {stockLine("A\tB      ", padded("SEKME\tICINDE", 40), "AD\t   ", "\t1.000 ", "1\t"), "A\tB", "SEKME\tICINDE",
         "AD\t", "\t1.000", "1\t"},
        // a line that ends inside a field gives what it has of it
        {std::string(24, 'X') + "1006     " + std::string(45, '.') + "KISA ACIKLAMA  ", "1006", "KISA ACIKLAMA", "", "",
         ""},
        {std::string(24, 'X') + "  10", "10", "", "", "", ""},
        {stockLine("1007     ", padded("X", 40), "AD    ", "  1.000", "1"), "1007", "X", "AD", "1.000", "1"},
        {"", "", "", "", "", ""},
        {std::string(60, ' '), "", "", "", "", ""},
        {std::string(140, ' '), "", "", "", "", "  "},
    };
    for (const auto& c : cases) {
        const StockLine line = parseStockLine(c.raw);
        EXPECT_EQ(line.code, c.code) << c.raw;
        EXPECT_EQ(line.description, c.description) << c.raw;
        EXPECT_EQ(line.unit, c.unit) << c.raw;
        EXPECT_EQ(line.factor, c.factor) << c.raw;
        EXPECT_EQ(line.vatRate, c.vat) << c.raw;
    }
}

TEST(StockLine, FieldsAreCutFromTheBytesBeforeDecoding) {
    // Turkish letters are one byte each in the file and must not shift the
    // fields after them.
    const std::string description = "\xC7\xDD\xDE\xD0\xDC\xD6" + std::string(34, ' ');
    const StockLine line =
        parseStockLine(stockLine("\xDE\xDD\xDE"
                                 "E1    ",
                                 description, "KOL\xDD  ", "  1.000", "18"));
    EXPECT_EQ(line.code, "ŞİŞE1");
    EXPECT_EQ(line.description, "ÇİŞĞÜÖ");
    EXPECT_EQ(line.unit, "KOLİ");
    EXPECT_EQ(line.factor, "1.000");
    EXPECT_EQ(line.vatRate, "18");
}

}  // namespace
}  // namespace kavrel
