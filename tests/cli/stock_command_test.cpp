#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "testsupport/special_code_rows.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Documents written by the batch tool carry the real clock; the expected file
// was made at 07.03.2024 09:05:03.
std::string withFixedTime(std::string xml) {
    xml = std::regex_replace(xml, std::regex("<DATE_CREATED>[0-9.]+<"), "<DATE_CREATED>07.03.2024<");
    xml = std::regex_replace(xml, std::regex("<HOUR_CREATED>[0-9]+<"), "<HOUR_CREATED>9<");
    xml = std::regex_replace(xml, std::regex("<MIN_CREATED>[0-9]+<"), "<MIN_CREATED>5<");
    return std::regex_replace(xml, std::regex("<SEC_CREATED>[0-9]+<"), "<SEC_CREATED>3<");
}

class StockCommandTest : public testing::Test {
protected:
    int run(const std::string& args) { return test::runCli("--dir " + quoted(dir.path()) + " " + args, out, err); }

    const std::string input = quoted(test::fixture("stock/stok.txt"));
    test::TempFolder dir;
    std::string out, err;
};

TEST_F(StockCommandTest, WritesTheDocumentWithTheUnitSetAndTheCodesInOrder) {
    dir.write("brmset.vyk", "\xDE\xDD\xDE" "E05\r\n");
    ASSERT_TRUE(test::addFixtureSpecialCodes(dir.folder()));
    ASSERT_EQ(run("stock " + input + " -o " + quoted(dir.file("s.xml")) +
                  " --special-code A-1 --special-code '' --special-code 'B01- Palet' --special-code Ç01"
                  " --special-code 'D&1'"),
              0)
        << err;
    const std::string expected = test::readBytes(test::fixture("stock/stok-expected.xml"));
    const std::string actual = withFixedTime(test::readBytes(dir.file("s.xml")));
    EXPECT_EQ(expected, actual) << test::firstDifference(expected, actual);
    EXPECT_EQ(test::readBytes(dir.file("stokkontrol.vyk")),
              test::readBytes(test::fixture("stock/stokkontrol-expected.vyk")));
    EXPECT_TRUE(err.empty()) << err;
}

TEST_F(StockCommandTest, WithoutSettingsTheCardsCarryNoUnitSetAndNoCodes) {
    ASSERT_EQ(run("stock " + input + " -o " + quoted(dir.file("s"))), 0) << err;
    const std::string xml = test::readBytes(dir.file("s.xml"));
    EXPECT_EQ(occurrences(xml, "<ITEM DBOP=\"INS\" >"), 8u);
    EXPECT_EQ(occurrences(xml, "\r\n    <UNITSET_CODE></UNITSET_CODE>"), 8u);
    EXPECT_EQ(occurrences(xml, "\r\n\t<AUXIL_CODE></AUXIL_CODE>"), 8u);
    EXPECT_EQ(occurrences(xml, "\r\n\t<AUXIL_CODE2></AUXIL_CODE2>"), 8u);
    EXPECT_EQ(occurrences(xml, "\r\n    <AUXIL_CODE5></AUXIL_CODE5>"), 8u);
}

TEST_F(StockCommandTest, ListPrintsEveryColumnInUtf8) {
    ASSERT_EQ(run("stock " + input + " --list"), 0) << err;
    EXPECT_EQ(out.substr(0, out.find('\n') + 1), "1\t1001\tÇİKOLATALI GOFRET 40 GR\tADET\t1.000\t18\n");
    EXPECT_NE(out.find("\n2\t1002\tŞEKER & TATLI <KOLİ>\tKOLİ\t0.000\t 8\n"), std::string::npos);
    EXPECT_NE(out.find("\n6\t\t\t\t\t\n7\t\t\t\t\t\n"), std::string::npos);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 8);
    EXPECT_FALSE(std::filesystem::exists(dir.file("stokkontrol.vyk")));
}

TEST_F(StockCommandTest, UnknownSpecialCodeStopsBeforeWriting) {
    ASSERT_TRUE(test::addFixtureSpecialCodes(dir.folder()));
    EXPECT_EQ(run("stock " + input + " -o " + quoted(dir.file("s.xml")) + " --special-code A-1 --special-code YOK"),
              1);
    EXPECT_NE(err.find("Özel Kod 2: \"YOK\""), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("s.xml")));
}

TEST_F(StockCommandTest, ExitStatuses) {
    struct Case {
        std::string args;
        int status;
    };
    const std::string six = " --special-code '' --special-code '' --special-code '' --special-code ''"
                            " --special-code '' --special-code ''";
    const Case cases[] = {
        {"stock " + input, 2},
        {"stock -o x.xml", 2},
        {"stock a b -o x.xml", 2},
        {"stock " + input + " --special-code", 2},
        {"stock " + input + " -o x.xml --bogus", 2},
        {"stock " + input + " -o x.xml" + six, 2},
        {"stock " + quoted(dir.file("yok.txt")) + " -o " + quoted(dir.file("s.xml")), 1},
        {"stock " + quoted(dir.write("bos.txt", "")) + " -o " + quoted(dir.file("s.xml")), 1},
        {"stock " + input + " -o " + quoted(dir.file("yok/s.xml")), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), c.status) << c.args;
        if (c.status == 1) {
            EXPECT_FALSE(err.empty()) << c.args;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("s.xml")));
}

}  // namespace
}  // namespace kavrel
