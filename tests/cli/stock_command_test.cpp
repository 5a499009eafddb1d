/*
 * Tests for the stock command, each run through a CliRunner rooted in a fresh temporary folder
 * with the stock fixture as input. A document run is checked byte for byte against expected XML
 * and stokkontrol.vyk fixtures, and list mode by its printed UTF-8 rows. Failures are checked by
 * exit status: 2 for wrong arguments, and 1 for failures after the arguments are accepted, with no
 * output file left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cli/cli_test_support.h"
#include "testsupport/special_code_rows.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

// Counts non-overlapping matches by resuming the search just past each one, so "aaaa" holds "aa"
// twice.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

class StockCommandTest : public testing::Test {
protected:
    // Copies the runner's captured streams after every call, so out and err always belong to the
    // latest run, which ExitStatuses relies on as it loops.
    int run(const std::vector<std::string>& args) {
        const int status = cli(args);
        out = cli.out;
        err = cli.err;
        return status;
    }

    const std::string input = test::fixture("stock/stok.txt");
    test::TempFolder dir;
    test::CliRunner cli{dir.path()};
    std::string out, err;
};

TEST_F(StockCommandTest, WritesTheDocumentWithTheUnitSetAndTheCodesInOrder) {
    // The next test writes neither this file nor any special codes, and expects every card's
    // UNITSET_CODE and AUXIL_CODE fields to be empty.
    dir.write("brmset.vyk",
              "\xDE\xDD\xDE"
              "E05\r\n");
    ASSERT_TRUE(test::addFixtureSpecialCodes(dir.folder()));
    // Five codes are accepted here, the second of them empty; ExitStatuses shows that six give
    // status 2.
    ASSERT_EQ(run({"stock", input, "-o", dir.file("s.xml"), "--special-code", "A-1", "--special-code", "",
                   "--special-code", "B01- Palet", "--special-code", "Ç01", "--special-code", "D&1"}),
              0)
        << err;
    const std::string expected = test::readBytes(test::fixture("stock/stok-expected.xml"));
    const std::string actual = test::readBytes(dir.file("s.xml"));
    EXPECT_EQ(expected, actual) << test::firstDifference(expected, actual);
    EXPECT_EQ(test::readBytes(dir.file("stokkontrol.vyk")),
              test::readBytes(test::fixture("stock/stokkontrol-expected.vyk")));
    EXPECT_TRUE(err.empty()) << err;
}

TEST_F(StockCommandTest, WithoutSettingsTheCardsCarryNoUnitSetAndNoCodes) {
    // The output name has no extension, yet the file is read back as s.xml.
    ASSERT_EQ(run({"stock", input, "-o", dir.file("s")}), 0) << err;
    const std::string xml = test::readBytes(dir.file("s.xml"));
    EXPECT_EQ(occurrences(xml, "<ITEM DBOP=\"INS\" >"), 8u);
    // The exact indentation (four spaces here, a tab on the AUXIL_CODE lines) and the CRLF endings
    // are part of what is matched.
    EXPECT_EQ(occurrences(xml, "\r\n    <UNITSET_CODE></UNITSET_CODE>"), 8u);
    EXPECT_EQ(occurrences(xml, "\r\n\t<AUXIL_CODE></AUXIL_CODE>"), 8u);
    EXPECT_EQ(occurrences(xml, "\r\n\t<AUXIL_CODE2></AUXIL_CODE2>"), 8u);
    EXPECT_EQ(occurrences(xml, "\r\n    <AUXIL_CODE5></AUXIL_CODE5>"), 8u);
}

TEST_F(StockCommandTest, ListPrintsEveryColumnInUtf8) {
    ASSERT_EQ(run({"stock", input, "--list"}), 0) << err;
    EXPECT_EQ(out.substr(0, out.find('\n') + 1), "1\t1001\tÇİKOLATALI GOFRET 40 GR\tADET\t1.000\t18\n");
    EXPECT_NE(out.find("\n2\t1002\tŞEKER & TATLI <KOLİ>\tKOLİ\t0.000\t 8\n"), std::string::npos);
    // Rows 6 and 7 have no data, yet they still print their number and five empty columns.
    EXPECT_NE(out.find("\n6\t\t\t\t\t\n7\t\t\t\t\t\n"), std::string::npos);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 8);
    // List mode writes no control file, unlike the document run in the first test.
    EXPECT_FALSE(std::filesystem::exists(dir.file("stokkontrol.vyk")));
}

TEST_F(StockCommandTest, UnknownSpecialCodeStopsBeforeWriting) {
    ASSERT_TRUE(test::addFixtureSpecialCodes(dir.folder()));
    EXPECT_EQ(run({"stock", input, "-o", dir.file("s.xml"), "--special-code", "A-1", "--special-code", "YOK"}), 1);
    // The message names the code by its position, the second, and quotes the rejected value.
    EXPECT_NE(err.find("Özel Kod 2: \"YOK\""), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("s.xml")));
}

TEST_F(StockCommandTest, ExitStatuses) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    std::vector<std::string> six = {"stock", input, "-o", "x.xml"};
    for (int i = 0; i < 6; ++i) six.insert(six.end(), {"--special-code", ""});
    // The status 2 cases are argument errors: no -o, no input, two inputs, --special-code without
    // a value, an unknown option, and six codes. The status 1 cases are a missing input file, an
    // empty one, and an output folder that does not exist.
    const Case cases[] = {
        {{"stock", input}, 2},
        {{"stock", "-o", "x.xml"}, 2},
        {{"stock", "a", "b", "-o", "x.xml"}, 2},
        {{"stock", input, "--special-code"}, 2},
        {{"stock", input, "-o", "x.xml", "--bogus"}, 2},
        {six, 2},
        {{"stock", dir.file("yok.txt"), "-o", dir.file("s.xml")}, 1},
        {{"stock", dir.write("bos.txt", ""), "-o", dir.file("s.xml")}, 1},
        {{"stock", input, "-o", dir.file("yok/s.xml")}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), c.status) << testing::PrintToString(c.args);
        if (c.status == 1) {
            EXPECT_FALSE(err.empty()) << testing::PrintToString(c.args);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("s.xml")));
}

}  // namespace
}  // namespace kavrel
