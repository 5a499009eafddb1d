/*
 * Checks readWorksheet against small .xlsx and .xls fixture workbooks. Each parameterised test
 * runs once per extension, reads one named sheet into SheetRows and compares its cell text. The
 * plain tests cover a file whose extension does not match its content, and files that cannot be
 * read at all. Failures are checked through their Turkish status messages, which carry the file
 * name and, for a missing file, its full path.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "spreadsheet/workbook_reader.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

// Fixtures sit under vouchers/, and one base name with either extension gives the two saved forms
// of the same workbook.
std::string book(const std::string& name) { return test::fixture("vouchers/" + name); }

// The parameter is the extension, "xlsx" or "xls", appended to each fixture's base name.
class BothFormats : public testing::TestWithParam<std::string> {};

TEST_P(BothFormats, ReadsTheCollectionSheetAsText) {
    SheetRows sheet;
    const Status s = readWorksheet(book("tahsilat." + GetParam()), "Tahsilat", sheet);
    ASSERT_TRUE(s) << s.message();
    ASSERT_EQ(sheet.rowCount(), 4u);
    struct Row {
        std::string a, f, g, l;
    };
    const Row expected[] = {
        {"TUTAR", "CARİ KODU", "UNVANI", "TARİH"},
        {"1250,5", "120.01.001", "Kayseri Bayi", "5/9/2024 10:15:00"},  // number, date with time
        {"2501", "120.01.002", "", "3/7/2024"},  // formula with "d" quoted in its format, missing cell, midnight
        {"1250,5", " 120.01.003 ", "ÖZTÜRK ŞEKERCİLİK", "09.05.2024"},  // text amount, rich text, text date
    };
    for (std::size_t r = 0; r < 4; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(sheet.cell(r, 0), expected[r].a);
        EXPECT_EQ(sheet.cell(r, 5), expected[r].f);
        EXPECT_EQ(sheet.cell(r, 6), expected[r].g);
        EXPECT_EQ(sheet.cell(r, 11), expected[r].l);
        // Column 1 is empty in every fixture row and column 40 lies past every stored cell; both
        // must read as "", as must row 9 below, which is past the four rows.
        EXPECT_EQ(sheet.cell(r, 1), "");
        EXPECT_EQ(sheet.cell(r, 40), "");
    }
    EXPECT_EQ(sheet.cell(9, 0), "");
}

TEST_P(BothFormats, ReadsThe1904DateSystemTextFormulasTruthValuesAndErrors) {
    SheetRows sheet;
    ASSERT_TRUE(readWorksheet(book("tarih1904." + GetParam()), "Sayfa1", sheet));
    ASSERT_EQ(sheet.rowCount(), 2u);
    // Row 1 holds a date under the 1904 date system, shown the same way as in the 1900-based
    // fixtures, then a time-only value, a text formula result, a truth value shown as DOĞRU and an
    // error shown as its text.
    EXPECT_EQ(sheet.rows[1], (std::vector<std::string>{"5/9/2024 10:15:00", "0:30:00", "xy", "DOĞRU", "#DIV/0!"}));
}

// The first message is for a sheet the workbook lacks and the second for a sheet that exists but
// has no rows; the rows must stay empty after the first failure.
TEST_P(BothFormats, NamesAMissingSheetAndAnEmptyOne) {
    SheetRows sheet;
    const std::string name = "tahsilat." + GetParam();
    Status s = readWorksheet(book(name), "Sayfa1", sheet);
    EXPECT_EQ(s.message(), name + " dosyasında Sayfa1 adlı sayfa bulunamadı");
    EXPECT_EQ(sheet.rowCount(), 0u);

    const std::string other = "tarih1904." + GetParam();
    s = readWorksheet(book(other), "Boş", sheet);
    EXPECT_EQ(s.message(), other + " dosyasındaki Boş adlı sayfada hiç satır yok");
}

TEST_P(BothFormats, FindsASheetWhateverTheCaseOfItsName) {
    SheetRows sheet;
    ASSERT_TRUE(readWorksheet(book("tahsilat." + GetParam()), "TAHSILAT", sheet));
    EXPECT_EQ(sheet.cell(1, 6), "Kayseri Bayi");
}

INSTANTIATE_TEST_SUITE_P(Workbooks, BothFormats, testing::Values("xlsx", "xls"));

// An .xls workbook written under an .xlsx name must still read, so the format has to be chosen
// from the bytes and not from the extension.
TEST(WorkbookReader, TakesTheKindFromTheContentNotTheName) {
    test::TempFolder dir;
    const std::string renamed = dir.write("tahsilat.xlsx", test::readBytes(book("tahsilat.xls")));
    SheetRows sheet;
    ASSERT_TRUE(readWorksheet(renamed, "Tahsilat", sheet));
    EXPECT_EQ(sheet.cell(1, 0), "1250,5");
}

TEST(WorkbookReader, ReportsFilesItCannotRead) {
    test::TempFolder dir;
    const std::string xlsx = test::readBytes(book("tahsilat.xlsx"));
    const std::string xls = test::readBytes(book("tahsilat.xls"));
    struct Case {
        std::string name;
        // A case with empty bytes is never written, so its path names a file that does not exist;
        // the bos.xls case holds a single zero byte so that it is written.
        std::string bytes;  // empty: the file does not exist
        std::string message;
    };
    const Case cases[] = {
        {"yok.xlsx", "", "yok.xlsx dosyası açılamadı: " + dir.file("yok.xlsx") + " (dosya ya da klasör bulunamadı)"},
        {"metin.xlsx", "TUTAR;TARİH\r\n",
         "metin.xlsx dosyası bir Excel çalışma kitabı değil (.xlsx ya da .xls bekleniyor)"},
        {"bos.xls", std::string(1, '\0'),
         "bos.xls dosyası bir Excel çalışma kitabı değil (.xlsx ya da .xls bekleniyor)"},
        {"yarim.xlsx", xlsx.substr(0, xlsx.size() / 2),
         "yarim.xlsx dosyası okunamadı: çalışma kitabı bozuk (zip arşivi yarım ya da bozuk)"},
        {"yarim.xls", xls.substr(0, 1536), "yarim.xls dosyası okunamadı: çalışma kitabı bozuk"},
    };
    for (const auto& c : cases) {
        const std::string path = c.bytes.empty() ? dir.file(c.name) : dir.write(c.name, c.bytes);
        SheetRows sheet;
        const Status s = readWorksheet(path, "Tahsilat", sheet);
        EXPECT_FALSE(s) << c.name;
        // Only the start of the message is compared, so the reader may add detail after it.
        EXPECT_EQ(s.message().substr(0, c.message.size()), c.message) << s.message();
    }
}

}  // namespace
}  // namespace kavrel
