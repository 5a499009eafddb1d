/*
 * Tests the collections command on a temporary program folder that holds a cash code file and the
 * counter file kasacariislemno.vyk, which starts at 41. Writing runs are compared byte for byte
 * with fixture XML and move the stored counter forward. Listing runs and failing runs must leave
 * the counter and the folder as they were. Every run goes through the fixture's run, which puts
 * the command name in front of the arguments and copies the captured output into out and err.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cli/cli_test_support.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

class CollectionsCommand : public testing::Test {
protected:
    // Each test starts from these two files; later checks compare the counter's exact padded,
    // CRLF-ended text against " 41 \r\n".
    CollectionsCommand() {
        dir.write("kasa.vyk", "K01\r\n");
        dir.write("kasacariislemno.vyk", " 41 \r\n");
    }

    // Takes args by value so "collections" can be inserted at the front without touching the
    // caller's vector.
    int run(std::vector<std::string> args) {
        args.insert(args.begin(), "collections");
        const int status = cli(args);
        out = cli.out;
        err = cli.err;
        return status;
    }

    // Defaults to the .xlsx workbook; the first test reads the .xls copy of the same fixture.
    std::string book(const std::string& ext = "xlsx") const { return test::fixture("vouchers/tahsilat." + ext); }

    test::TempFolder dir;
    // This must stay declared after dir, because members are initialized in declaration order and
    // dir.path() has to exist first.
    test::CliRunner cli{dir.path()};
    std::string out, err;
};

TEST_F(CollectionsCommand, WritesTheChosenRowsAndStoresTheCounter) {
    // The -o value has no extension, yet the document lands at kasa.xml, so the command adds
    // ".xml" itself.
    ASSERT_EQ(run({book("xls"), "--sheet", "Tahsilat", "--rows", "1,3", "-o", dir.file("kasa")}), 0) << err;
    const std::string expected = test::readBytes(test::fixture("vouchers/kasa-nakit-expected.xml"));
    const std::string actual = test::readBytes(dir.file("kasa.xml"));
    EXPECT_EQ(expected, actual) << test::firstDifference(expected, actual);
    // The counter ends at 44, which is the number the listing shows for row 3, the last row
    // written.
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 44 \r\n");
    EXPECT_EQ(err, "");
}

TEST_F(CollectionsCommand, WritesEveryRowWithoutARowList) {
    // With no --sheet option, the sheet name comes from exelsayfano.vyk; without that file the
    // default Sayfa1 is used (see the first failure case).
    dir.write("exelsayfano.vyk", "Tahsilat\r\n");
    ASSERT_EQ(run({book(), "-o", dir.file("k.xml")}), 0) << err;
    const std::string xml = test::readBytes(dir.file("k.xml"));
    // 2 + 3 * 57 + 2 = 175 lines in total.
    EXPECT_EQ(std::count(xml.begin(), xml.end(), '\n'), 2 + 3 * 57 + 2);  // three records of 57 lines
    EXPECT_NE(xml.find("<TRANNO>NT000043</TRANNO>"), std::string::npos);
}

TEST_F(CollectionsCommand, ListPrintsTheRowsAndStoresNothing) {
    ASSERT_EQ(run({book(), "--sheet", "Tahsilat", "--list"}), 0) << err;
    // Amounts print with a decimal comma and four places, and row 2's empty name cell still keeps
    // its tab.
    EXPECT_EQ(out,
              "1\t09.05.2024\t120.01.001\tKayseri Bayi\t1250,5000\tNT000042\tKN000042\tK01\n"
              "2\t07.03.2024\t120.01.002\t\t2501,0000\tNT000043\tKN000043\tK01\n"
              "3\t09.05.2024\t120.01.003\tÖZTÜRK ŞEKERCİLİK\t1250,5000\tNT000044\tKN000044\tK01\n");
    // Listing neither moves the counter nor saves the sheet name that --sheet gave.
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 41 \r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("exelsayfano.vyk")));
}

TEST_F(CollectionsCommand, ExitStatuses) {
    const std::string o = dir.file("k.xml");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;  // part of stderr
    };
    // Status 1 covers input that cannot be converted, and 2 covers wrong usage. A missing --sheet
    // with no stored sheet name falls back to Sayfa1. A row list must be ascending, have no empty
    // items and hold only numbers.
    const Case cases[] = {
        {{book(), "-o", o}, 1, "tahsilat.xlsx dosyasında Sayfa1 adlı sayfa bulunamadı"},
        {{book(), "--sheet", "Tahsilat", "--rows", "1,7", "-o", o}, 1, "7 numaralı satır yok"},
        {{book(), "--sheet", "Başlık", "-o", o}, 1, "Cari Haraket Listesinde Kayıt Bulunamadı...!"},
        {{dir.file("yok.xlsx"), "--sheet", "Tahsilat", "-o", o}, 1, "yok.xlsx dosyası açılamadı"},
        {{book(), "--sheet", "Tahsilat", "--rows", "1"}, 2, "-o ÇIKTI eksik"},
        {{book(), "--sheet", "Tahsilat", "--rows", "3-1", "-o", o}, 2, "--rows geçersiz: 3-1"},
        {{book(), "--sheet", "Tahsilat", "--rows", "1,,2", "-o", o}, 2, "--rows geçersiz"},
        {{book(), "--sheet", "Tahsilat", "--rows", "x", "-o", o}, 2, "--rows geçersiz"},
        {{"--sheet", "Tahsilat", "-o", o}, 2, "kullanım"},
        {{book(), "--bogus", "-o", o}, 2, "bilinmeyen seçenek: --bogus"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), c.status) << testing::PrintToString(c.args);
        EXPECT_NE(err.find(c.message), std::string::npos) << testing::PrintToString(c.args) << "\n" << err;
    }
    // None of the failing runs wrote the output or moved the counter.
    EXPECT_FALSE(std::filesystem::exists(dir.file("k.xml")));
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 41 \r\n");
}

}  // namespace
}  // namespace kavrel
