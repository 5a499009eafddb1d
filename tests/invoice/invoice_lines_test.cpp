/*
 * Checks how a "@6" product line of an invoice file becomes a row. workingLine and workingLineRow
 * build the 33-cell working row under three tax options, and displayLine builds the 30-cell
 * display row. InvoiceBlocks indexes a file once for the numbers asked for, then hands back each
 * invoice's product lines with their 1-based line numbers. The LineLoaderTest cases drive the same
 * path through the screen's liste3yukle, which reads the file again on each call and uses the tax
 * boxes set at that moment.
 */
#include <gtest/gtest.h>

#include "invoice/invoice_screen_fixture.h"
#include "transfer/invoice/invoice_blocks.h"
#include "transfer/invoice/invoice_lines.h"

namespace kavrel {
namespace {

using test::bifCollection;
using test::bifFile;
using test::BifHeader;
using test::BifProduct;
using Rows = std::vector<std::string>;

// Unit names for cartons and packs: lines of ten or more packs come out in cartons with "KOLI" and
// smaller ones in packs with "PK", as the cases below expect.
const Units kUnits{"KOLI", "PK"};

// A "@6" line as the reader cuts it: "." already turned into ",".
BifLine line(const std::string& quantity, const std::string& price = "4,80", const std::string& amount = "120,00") {
    // Code and name stay fixed, so each test varies only the three numeric fields.
    return {"U100", "URUN A", quantity, price, amount};
}

// The working line as l3 shows it.
std::vector<std::string> working(const BifLine& l, double dealerPrice, TaxOptions tax) {
    WorkingLine made;
    EXPECT_TRUE(workingLine(l, dealerPrice, kUnits, tax, made));
    return workingLineRow(made);
}

TEST(WorkingLine, CartonLineWithAllThreeBoxes) {
    // 25 packs at 4,80 with dealer price 5,5 give 2,5 cartons at 48 and a gross of 120. The dealer
    // value is 25 × 5,5 = 137,5, the margin is 17,5 and its VAT is 17,5 × 0,18 = 3,15. The price
    // then drops by 3,15 / 2,5 = 1,26 to 46,74 before VAT is taken out.
    const auto row = working(line("25,00"), 5.5, {true, true, true});
    ASSERT_EQ(row.size(), 33u);
    EXPECT_EQ(row[working_line_column::kProductCode], "U100");
    EXPECT_EQ(row[working_line_column::kProductName], "URUN A");
    EXPECT_EQ(row[working_line_column::kQuantity], "2,5");
    EXPECT_EQ(row[working_line_column::kUnitPrice], "39,6101694915254");  // 46,74 / 1,18 with 15 significant digits
    // The rate cell shows 0 once the third box is set, although the price was still divided by
    // 1,18.
    EXPECT_EQ(row[working_line_column::kVatRate], "0");
    // The amount cell holds the carton price, not the line total; the total sits in the gross cell
    // with four decimals.
    EXPECT_EQ(row[working_line_column::kAmount], "48");
    EXPECT_EQ(row[working_line_column::kDiscountAmount], "0");
    EXPECT_EQ(row[working_line_column::kVatAmount], "0");
    EXPECT_EQ(row[working_line_column::kGross], "120,0000");
    EXPECT_EQ(row[working_line_column::kUnit], "KOLI");
    // Every column from the first discount rate up to the kind column is expected to hold the text
    // "0"; the streamed c names a failing column.
    for (std::size_t c = working_line_column::kDiscountRate1; c <= working_line_column::kKind; ++c)
        EXPECT_EQ(row[c], "0") << c;
    EXPECT_EQ(row[working_line_column::kDealerValue], "137,5");
    // With all boxes set, the base is the dealer value without VAT, 137,5 / 1,18 = 116,5254, while
    // the VAT on the margin stays at the 3,15 of the first box.
    EXPECT_EQ(row[working_line_column::kDealerMargin], "116,5254");
    EXPECT_EQ(row[working_line_column::kMarginVat], "3,15");
    // The spare cell is expected to be empty rather than "0".
    EXPECT_EQ(row[working_line_column::kSpare], "");
}

TEST(WorkingLine, TaxBoxesOneByOne) {
    struct Case {
        TaxOptions tax;
        std::string vat, price, base, vatOnMargin;
    };
    // Each row flips the boxes for the same 25-pack line. The first box moves 3,15 of margin VAT
    // into the price (48 → 46,74). The second divides by 1,18 and shows rate 18 (48 →
    // 40,6779661016949). Both together give 46,74 / 1,18.
    const Case cases[] = {
        {{false, false, false}, "0", "48", "0", "0"},
        {{true, false, false}, "0", "46,74", "17,5", "3,15"},
        {{false, true, false}, "18", "40,6779661016949", "0", "0"},
        {{true, true, false}, "18", "39,6101694915254", "17,5", "3,15"},
        // Without the additional tax the base is 0 plus the line's value without VAT.
        {{false, true, true}, "0", "40,6779661016949", "101,6949", "0"},
    };
    for (const auto& c : cases) {
        const auto row = working(line("25,00"), 5.5, c.tax);
        EXPECT_EQ(row[working_line_column::kVatRate], c.vat) << testing::PrintToString(row);
        EXPECT_EQ(row[working_line_column::kUnitPrice], c.price);
        EXPECT_EQ(row[working_line_column::kDealerMargin], c.base);
        EXPECT_EQ(row[working_line_column::kMarginVat], c.vatOnMargin);
    }
}

TEST(WorkingLine, PacksBelowTenCartonsFromTen) {
    struct Case {
        std::string quantity, column2, column3, column5, unit, dealerValue;
    };
    // The switch is at exactly ten packs. 9,99 stays in packs with price and amount in four
    // decimals, while 10 and 25 become 1 and 2,5 cartons at 4,80 × 10 = 48. The dealer value is
    // packs × 5,5 in every case, e.g. 9,99 × 5,5 = 54,945. The ",5" case reads a leading comma as
    // 0,5 and shows it as 0,50.
    const Case cases[] = {
        {"9,99", "9,99", "4,8000", "47,9500", "PK", "54,945"},
        {"10,00", "1", "48", "48", "KOLI", "55"},
        {"25", "2,5", "48", "48", "KOLI", "137,5"},
        {",5", "0,50", "4,8000", "47,9500", "PK", "2,75"},
    };
    for (const auto& c : cases) {
        // The amount field is 47,95 for every quantity, which is why the pack rows show 47,9500
        // whatever the quantity.
        const auto row = working(line(c.quantity, "4,80", "47,95"), 5.5, {});
        EXPECT_EQ(row[working_line_column::kQuantity], c.column2) << c.quantity;
        EXPECT_EQ(row[working_line_column::kUnitPrice], c.column3) << c.quantity;
        EXPECT_EQ(row[working_line_column::kAmount], c.column5) << c.quantity;
        EXPECT_EQ(row[working_line_column::kUnit], c.unit) << c.quantity;
        EXPECT_EQ(row[working_line_column::kDealerValue], c.dealerValue) << c.quantity;
    }
}

TEST(WorkingLine, NoDealerPriceGivesANegativeMargin) {
    // Five packs with no dealer price give a margin of 0 − 24 = −24 and a margin VAT of −24 × 0,18
    // = −4,32. Spreading that over 5 packs raises the price by 0,864 to 5,664.
    const auto row = working(line("5,00", "4,80", "24,00"), 0, {true, false, false});
    EXPECT_EQ(row[working_line_column::kDealerValue], "0");
    EXPECT_EQ(row[working_line_column::kDealerMargin], "-24");
    EXPECT_EQ(row[working_line_column::kMarginVat], "-4,32");
    EXPECT_EQ(row[working_line_column::kUnitPrice], "5,664");
}

TEST(WorkingLine, ZeroQuantityKeepsThePriceItCannotSpreadAMarginOver) {
    // With zero quantity the margin 0 × 5,5 − 0 is 0 and there is nothing to divide it by, so the
    // price stays 4,8 and the quantity keeps its input text.
    const auto row = working(line("0,00", "4,80", "0,00"), 5.5, {true, false, false});
    EXPECT_EQ(row[working_line_column::kQuantity], "0,00");
    EXPECT_EQ(row[working_line_column::kUnitPrice], "4,8");
    EXPECT_EQ(row[working_line_column::kDealerMargin], "0");
}

TEST(WorkingLine, FieldsThatAreNotNumbersMakeNoRow) {
    WorkingLine row;
    // The price has a letter O in place of a zero; the message names the field and quotes the text
    // as read.
    const Status s = workingLine(line("2,5", "4,8O"), 5.5, kUnits, {}, row);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.message(), "Birim Fiyat: \"4,8O\"");
    // An empty quantity is rejected the same way.
    EXPECT_FALSE(workingLine(line(""), 5.5, kUnits, {}, row));
}

TEST(DisplayLine, CartonAndPackLines) {
    std::vector<std::string> carton, pack;
    // displayLine takes no tax options; its rate 18 and margin VAT 3,15 match what the first two
    // boxes give on the working row, while its unit price stays the plain 48.
    ASSERT_TRUE(displayLine(line("25,00", "4,80", "120,00"), 5.5, kUnits, carton));
    ASSERT_TRUE(displayLine(line("5,00", "4,80", "24,00"), 5.5, kUnits, pack));
    ASSERT_EQ(carton.size(), 30u);
    EXPECT_EQ(carton[line_display_column::kQuantity], "2,5");
    EXPECT_EQ(carton[line_display_column::kUnitPrice], "48");
    EXPECT_EQ(carton[line_display_column::kVatRate], "18");
    // The amount cell carries the unit name after two spaces. Margin and margin VAT get six
    // decimals, while pack prices and totals get four.
    EXPECT_EQ(carton[line_display_column::kAmount], "48  (KOLI)");
    EXPECT_EQ(carton[line_display_column::kTotal], "120,0000");
    EXPECT_EQ(carton[line_display_column::kDealerValue], "137,5");
    EXPECT_EQ(carton[line_display_column::kDealerMargin], "17,500000");
    EXPECT_EQ(carton[line_display_column::kMarginVat], "3,150000");
    // Pack lines keep the quantity text as read instead of a reformatted number.
    EXPECT_EQ(pack[line_display_column::kQuantity], "5,00");
    EXPECT_EQ(pack[line_display_column::kUnitPrice], "4,8000");
    EXPECT_EQ(pack[line_display_column::kAmount], "24,0000  (PK)");
    EXPECT_EQ(pack[line_display_column::kTotal], "24,0000");
    EXPECT_EQ(pack[line_display_column::kDealerValue], "27,5");
    EXPECT_EQ(pack[line_display_column::kDealerMargin], "3,500000");
    EXPECT_EQ(pack[line_display_column::kMarginVat], "0,630000");
    // No discount shows as "0" in the discount amount column but as an empty first discount cell.
    EXPECT_EQ(pack[line_display_column::kDiscountAmount], "0");
    EXPECT_EQ(pack[line_display_column::kDiscount1], "");
}

// The product code of each line found for an invoice.
Rows blockOf(const test::TempFolder& dir, const std::string& file, const std::string& number) {
    InvoiceBlocks blocks;
    // Only this one number is asked for, so the index holds no other invoice.
    EXPECT_TRUE(blocks.index(dir.write("b.bif", file), {number}));
    std::vector<InvoiceBlocks::Line> lines;
    EXPECT_TRUE(blocks.lines(number, lines));
    Rows codes;
    // Each line comes with its 1-based line number in the file, joined here as code@number.
    for (const auto& l : lines) codes.push_back(parseBifLine(l.text).productCode + "@" + std::to_string(l.number));
    return codes;
}

TEST(InvoiceBlocks, TheLinesOfAnInvoice) {
    test::TempFolder dir;
    const std::string file =
        bifFile({BifHeader{.number = "F1"}.line(), BifProduct{.code = "A"}.line(), BifProduct{.code = "B"}.line(),
                 bifCollection("0", "50"), BifProduct{.code = "C"}.line(),
                 BifHeader{.number = "F2"}.line(),  // no lines of its own
                 BifHeader{.number = "F3"}.line(), bifCollection("1", ""), "XX ara satır",
                 BifProduct{.code = "D"}.line(), BifHeader{.number = "F1"}.line(), BifProduct{.code = "E"}.line()});
    // F1 ends at the collection line, so C is not its line, and the second F1 header adds nothing,
    // so neither is E.
    EXPECT_EQ(blockOf(dir, file, "F1"), (Rows{"A@2", "B@3"}));
    // F2 is followed straight by F3's header and still expects D. So does F3, whose @8 line and
    // non-product line come before any product and do not end its search.
    EXPECT_EQ(blockOf(dir, file, "F2"), (Rows{"D@10"}));
    EXPECT_EQ(blockOf(dir, file, "F3"), (Rows{"D@10"}));
    // A number absent from the file gives an empty list, not a failure.
    EXPECT_EQ(blockOf(dir, file, "F9"), Rows{});
}

TEST(InvoiceBlocks, ManyInvoicesInOnePass) {
    test::TempFolder dir;
    std::vector<std::string> lines;
    for (int i = 1; i <= 50; ++i) {
        lines.push_back(BifHeader{.number = "N" + std::to_string(i)}.line());
        // Invoice i gets i % 4 product lines, so N3 has 3, N4 none, N5 one and N50 two.
        for (int k = 0; k < i % 4; ++k) lines.push_back(BifProduct{.code = "P" + std::to_string(i)}.line());
    }
    std::string file = bifFile(lines);
    std::erase(file, '\n');  // lines ended by CR alone
    InvoiceBlocks blocks;
    // All four numbers are indexed in a single read of the file.
    ASSERT_TRUE(blocks.index(dir.write("m.bif", file), {"N3", "N4", "N5", "N50"}));
    std::vector<InvoiceBlocks::Line> found;
    ASSERT_TRUE(blocks.lines("N3", found));
    EXPECT_EQ(found.size(), 3u);
    ASSERT_TRUE(blocks.lines("N4", found));  // takes the line of N5
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(parseBifLine(found[0].text).productCode, "P5");
    ASSERT_TRUE(blocks.lines("N50", found));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(parseBifLine(found[1].text).productCode, "P50");
    ASSERT_TRUE(blocks.lines("N6", found));  // not asked for
    // found still held N50's two lines, so the call must replace the vector's contents, not append
    // to them.
    EXPECT_TRUE(found.empty());
}

class LineLoaderTest : public test::InvoiceScreenTest {};

TEST_F(LineLoaderTest, Liste3yukleReadsTheInvoicesLinesWithTheBoxesOfTheMoment) {
    readExample();
    // With the example file and this box on, the first line's price is the same 39,6101694915254
    // as in the all-boxes case above.
    screen.ekvergikdvTikla(true);
    ASSERT_TRUE(screen.liste3yukle("A000123"));
    ASSERT_EQ(screen.workingLines().rowCount(), 2u);
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kUnitPrice), "39,6101694915254");
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kUnit), "KOLI");
    EXPECT_EQ(screen.workingLines().cell(1, working_line_column::kUnit), "PK");
    screen.ekvergikdvTikla(false);
    screen.kdvuygulaTikla(false);
    screen.ekvrgTikla(false);
    // With all three boxes off, the same invoice is loaded again and the price falls back to the
    // plain carton price 48, so each call reads the boxes afresh.
    ASSERT_TRUE(screen.liste3yukle("A000123"));
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kUnitPrice), "48");
    // An invoice without lines empties the list left from the previous load.
    ASSERT_TRUE(screen.liste3yukle("A000124"));
    EXPECT_TRUE(screen.workingLines().empty());
}

TEST_F(LineLoaderTest, EmptyNumberDoesNotOpenTheFile) {
    screen.setSecilidosya(dir.file("yok.bif"));
    // An empty number returns success before the file is touched, so the missing file raises no
    // message.
    EXPECT_TRUE(screen.liste3yukle(""));
    EXPECT_TRUE(ui.messages.empty());
    // A real number does open the file, fails, and the message names the path.
    EXPECT_FALSE(screen.liste3yukle("F1"));
    EXPECT_NE(ui.lastMessage().text.find(dir.file("yok.bif")), std::string::npos);
}

TEST_F(LineLoaderTest, UnitMissingFromTheMapGivesAnEmptyUnit) {
    readExample();
    // Removing the first row of the unit map leaves the carton unit unmapped, so only the first
    // line loses its unit name.
    test::FaturaEkraniPeer::lbrm(screen).removeRow(0);
    ASSERT_TRUE(screen.liste3yukle("A000123"));
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kUnit), "");
    EXPECT_EQ(screen.workingLines().cell(1, working_line_column::kUnit), "PK");
}

TEST_F(LineLoaderTest, ALineChangedSinceTheReadIsReportedWithFileLineAndField) {
    readBif(bifFile({BifHeader{.number = "F1"}.line(), BifProduct{}.line()}));
    // The list was filled from the valid file, which is then rewritten with an amount that is not
    // a number; liste3yukle reads the file again, so it sees the change.
    dir.write("f.bif", bifFile({BifHeader{.number = "F1"}.line(), BifProduct{.amount = "x"}.line()}));
    EXPECT_FALSE(screen.liste3yukle("F1"));
    EXPECT_TRUE(screen.workingLines().empty());
    EXPECT_EQ(ui.lastMessage().text, "Fatura satırı okunamadı: " + dir.file("f.bif") + ", satır 2, Tutar: \"x\"");
}

}  // namespace
}  // namespace kavrel
