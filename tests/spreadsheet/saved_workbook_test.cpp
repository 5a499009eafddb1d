// Workbooks saved by a spreadsheet program (LibreOffice Calc), read as the
// collection screen reads them.

#include <gtest/gtest.h>

#include "spreadsheet/workbook_reader.h"
#include "testsupport/files.h"

namespace kavrel {
namespace {

std::string saved(const std::string& name) { return test::fixture("vouchers/real/" + name); }

// The expected rows: one line a row, cells separated by tabs, "\n" standing
// for a line break inside a cell and "\\" for a backslash.
std::vector<std::vector<std::string>> expectedRows(const std::string& name) {
    std::vector<std::vector<std::string>> rows(1);
    std::string cell;
    const std::string text = test::readBytes(saved(name));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            cell += text[++i] == 'n' ? '\n' : text[i];
        } else if (c == '\t' || c == '\n') {
            if (c == '\t' || !cell.empty() || !rows.back().empty()) rows.back().push_back(std::move(cell));
            cell.clear();
            if (c == '\n') rows.emplace_back();
        } else {
            cell += c;
        }
    }
    rows.pop_back();  // after the last line break
    return rows;
}

SheetRows read(const std::string& file, std::string_view sheet) {
    SheetRows rows;
    const Status s = readWorksheet(saved(file), sheet, rows);
    EXPECT_TRUE(s) << file << ": " << s.message();
    return rows;
}

class SavedWorkbook : public testing::TestWithParam<std::string> {
protected:
    std::string file(const std::string& base) const { return base + "." + GetParam(); }
};

TEST_P(SavedWorkbook, ReadsEveryRowOfTheCollectionSheet) {
    const SheetRows sheet = read(file("tahsilat"), "Tahsilat");
    const auto expected = expectedRows("tahsilat-beklenen.tsv");
    ASSERT_EQ(sheet.rowCount(), 3010u);
    ASSERT_EQ(expected.size(), 3010u);
    for (std::size_t r = 0; r < expected.size(); ++r) ASSERT_EQ(sheet.rows[r], expected[r]) << "row " << r + 1;
}

TEST_P(SavedWorkbook, GivesEachKindOfCellItsText) {
    const SheetRows sheet = read(file("tahsilat"), "Tahsilat");
    struct Case {
        std::size_t row, column;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "TUTAR"},               // a heading with a comment
        {1, 0, "1250,5"},              // a number
        {1, 11, "5/9/2024 10:15:00"},  // dd.mm.yyyy hh:mm
        {2, 0, "2500"},                // a whole number
        {2, 6, "İSTANBUL ŞUBESİ ğüşöçı"},
        {2, 11, "3/7/2024"},             // dd.mm.yyyy at midnight
        {3, 0, "1234567,89"},            // #,##0.00
        {3, 11, "12/31/2024 23:59:59"},  // m/d/yyyy h:mm:ss
        {4, 0, "1250,5"},                // a text
        {4, 5, " 120.01.004 "},          // blanks kept; the screen trims them
        {4, 6, ""},                      // no title
        {4, 11, "09.05.2024"},           // a text date
        {5, 0, "2501"},                  // a formula's number
        {5, 5, "120.01.005"},            // a formula's text
        {5, 6, "Kayseri\nBayi"},         // a line break in the cell
        {5, 11, "2/29/2024 8:05:09"},    // Turkish long date with the weekday
        {6, 0, "98765432,1"},            // a currency amount in ₺
        {6, 5, "320010000123"},          // a code typed as a number
        {7, 0, "-75,25"},
        {7, 5, "120.01.007"},  // a text-formatted cell
        {7, 11, "1/2/2025"},   // midnight shown with a time format
        {8, 0, ""},            // an empty row
        {9, 0, "0,1"},
        {9, 11, "5/9/2024 10:15:30"},  // yyyy-mm-dd
    };
    for (const auto& c : cases) EXPECT_EQ(sheet.cell(c.row, c.column), c.text) << c.row << ":" << c.column;
    EXPECT_TRUE(sheet.rows[8].empty());
}

TEST_P(SavedWorkbook, ReadsTheOtherSheetsByName) {
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(read(file("tahsilat"), "Sayfa1").rows,
              (Rows{{"Not", "Bu sayfa tahsilat değil"},
                    {"DOĞRU", "YANLIŞ", "#DIV/0!", "13:45:30", "0,18", "12", "150000000000000000000"},
                    {"1475,59", "0,3", "0,333333333333333"}}));
    EXPECT_EQ(read(file("tahsilat"), "Özet").rows, (Rows{{"BÖLGE", "TOPLAM"}, {"Orta Anadolu", "15000,75"}}));
    EXPECT_EQ(read(file("tahsilat"), "Çek Ödemeleri Ağustos").rows,
              (Rows{{"ÇEK NO", "VADE"}, {"ÇK-0001", "8/30/2024"}}));
    EXPECT_EQ(read(file("tahsilat"), "TAHSILAT").rowCount(), 3010u);
    EXPECT_EQ(read(file("tarih1904"), "Sayfa1").rows,
              (Rows{{"TARİH", "TUTAR"}, {"5/9/2024 10:15:00", "1250,5"}, {"1/2/1904", "3"}}));
}

INSTANTIATE_TEST_SUITE_P(SavedByCalc, SavedWorkbook, testing::Values("xlsx", "xls"));

TEST(SavedWorkbook, GivesTheSameRowsFromXlsxAndXls) {
    for (const char* sheet : {"Sayfa1", "Tahsilat", "Özet", "Çek Ödemeleri Ağustos"}) {
        EXPECT_EQ(read("tahsilat.xlsx", sheet).rows, read("tahsilat.xls", sheet).rows) << sheet;
    }
    EXPECT_EQ(read("tarih1904.xlsx", "Sayfa1").rows, read("tarih1904.xls", "Sayfa1").rows);
}

}  // namespace
}  // namespace kavrel
