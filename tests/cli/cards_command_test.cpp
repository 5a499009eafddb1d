#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// Documents written by the batch tool carry the real clock; the expected file
// was made at 07.03.2024 09:05:03.
std::string withFixedTime(std::string xml) {
    xml = std::regex_replace(xml, std::regex("<DATE_CREATED>[0-9.]+<"), "<DATE_CREATED>07.03.2024<");
    xml = std::regex_replace(xml, std::regex("<HOUR_CREATED>[0-9]+<"), "<HOUR_CREATED>9<");
    xml = std::regex_replace(xml, std::regex("<MIN_CREATED>[0-9]+<"), "<MIN_CREATED>5<");
    return std::regex_replace(xml, std::regex("<SEC_CREATED>[0-9]+<"), "<SEC_CREATED>3<");
}

TEST(CardsCommand, WritesTheDocumentAndTheCodesFile) {
    test::TempFolder dir;
    std::string out, err;
    const int status = test::runCli("--dir " + quoted(dir.path()) + " cards " +
                                        quoted(test::fixture("cards/musteri.txt")) + " -o " + quoted(dir.file("c.xml")),
                                    out, err);
    EXPECT_EQ(status, 0) << err;
    EXPECT_EQ(withFixedTime(test::readBytes(dir.file("c.xml"))),
              test::readBytes(test::fixture("cards/musteri-expected.xml")));
    EXPECT_EQ(test::readBytes(dir.file("carikontrol.vyk")),
              test::readBytes(test::fixture("cards/carikontrol-expected.vyk")));
}

TEST(CardsCommand, ListPrintsEveryColumnInUtf8) {
    test::TempFolder dir;
    std::string out, err;
    ASSERT_EQ(test::runCli("--dir " + quoted(dir.path()) + " cards " +
                               quoted(test::fixture("cards/musteri.txt")) + " --list",
                           out, err),
              0)
        << err;
    const std::string tabs(15, '\t');
    EXPECT_EQ(out.substr(0, out.find('\n') + 1), "12000345\tACME GIDA  TEKEL VE TİC." + tabs + "\n");
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 6);
    EXPECT_FALSE(std::filesystem::exists(dir.file("carikontrol.vyk")));
}

TEST(CardsCommand, ExitStatuses) {
    test::TempFolder dir;
    struct Case {
        std::string args;
        int status;
    };
    const Case cases[] = {
        {"cards " + quoted(test::fixture("cards/musteri.txt")), 2},
        {"cards -o x.xml", 2},
        {"cards a b -o x.xml", 2},
        {"cards " + quoted(test::fixture("cards/musteri.txt")) + " --bogus", 2},
        {"nosuchcommand", 2},
        {"", 2},
        {"--help", 0},
        {"cards " + quoted(dir.file("yok.txt")) + " -o " + quoted(dir.file("c.xml")), 1},
        {"cards " + quoted(dir.write("bos.txt", "")) + " -o " + quoted(dir.file("c.xml")), 1},
        {"cards " + quoted(test::fixture("cards/musteri.txt")) + " -o " + quoted(dir.file("yok/c.xml")), 1},
    };
    for (const auto& c : cases) {
        std::string out, err;
        EXPECT_EQ(test::runCli("--dir " + quoted(dir.path()) + " " + c.args, out, err), c.status) << c.args;
        if (c.status == 1) {
            EXPECT_FALSE(err.empty()) << c.args;
        }
    }
}

}  // namespace
}  // namespace kavrel
