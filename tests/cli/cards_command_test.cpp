/*
 * Tests the cards command in-process through CliRunner and once through the real program via
 * runCli. The checks cover the files it writes, its tab-separated listing and its exit statuses: 0
 * for success or help, 2 for usage errors, and 1 for failed runs, which also print an error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cli/cli_test_support.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

// Single quotes keep a path with spaces as one argument in the command line given to runCli.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

class CardsCommand : public testing::Test {
protected:
    const std::string input = test::fixture("cards/musteri.txt");
    test::TempFolder dir;
    // The runner works in the temporary folder, which is where carikontrol.vyk is expected.
    test::CliRunner cli{dir.path()};
};

TEST_F(CardsCommand, WritesTheDocumentAndTheCodesFile) {
    EXPECT_EQ(cli({"cards", input, "-o", dir.file("c.xml")}), 0) << cli.err;
    EXPECT_EQ(test::readBytes(dir.file("c.xml")), test::readBytes(test::fixture("cards/musteri-expected.xml")));
    EXPECT_EQ(test::readBytes(dir.file("carikontrol.vyk")),
              test::readBytes(test::fixture("cards/carikontrol-expected.vyk")));
}

TEST_F(CardsCommand, ListPrintsEveryColumnInUtf8) {
    ASSERT_EQ(cli({"cards", input, "--list"}), 0) << cli.err;
    // Seventeen columns give sixteen tabs: one after the code, then 15 before the empty trailing
    // fields.
    const std::string tabs(15, '\t');
    EXPECT_EQ(cli.out.substr(0, cli.out.find('\n') + 1), "12000345\tACME GIDA  TEKEL VE TİC." + tabs + "\n");
    // There is one line for each of the fixture's six rows.
    EXPECT_EQ(std::count(cli.out.begin(), cli.out.end(), '\n'), 6);
    // Listing writes no codes file.
    EXPECT_FALSE(std::filesystem::exists(dir.file("carikontrol.vyk")));
}

TEST_F(CardsCommand, ExitStatuses) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Missing -o, a missing input, two inputs, an unknown option, an unknown command or no
    // arguments give 2. A missing file, an empty file or an unwritable output give 1.
    const Case cases[] = {
        {{"cards", input}, 2},
        {{"cards", "-o", "x.xml"}, 2},
        {{"cards", "a", "b", "-o", "x.xml"}, 2},
        {{"cards", input, "--bogus"}, 2},
        {{"nosuchcommand"}, 2},
        {{}, 2},
        {{"--help"}, 0},
        {{"cards", dir.file("yok.txt"), "-o", dir.file("c.xml")}, 1},
        {{"cards", dir.write("bos.txt", ""), "-o", dir.file("c.xml")}, 1},
        {{"cards", input, "-o", dir.file("yok/c.xml")}, 1},
    };
    for (const auto& c : cases) {
        const std::string shown = testing::PrintToString(c.args);
        EXPECT_EQ(cli(c.args), c.status) << shown;
        // Every run that fails with status 1 must explain itself on the error stream.
        if (c.status == 1) {
            EXPECT_FALSE(cli.err.empty()) << shown;
        }
    }
}

// The real program, run as a script would: its exit statuses and a document
// written with the real clock.
TEST(CardsCommandProgram, ExitStatusesOfTheProgram) {
    test::TempFolder dir;
    const std::string at = "--dir " + quoted(dir.path()) + " ";
    std::string out, err;
    EXPECT_EQ(test::runCli(at + "--help", out, err), 0);
    EXPECT_NE(out.find("Komutlar:"), std::string::npos);
    EXPECT_EQ(test::runCli(at, out, err), 2);
    EXPECT_EQ(test::runCli(at + "cards -o x.xml", out, err), 2);
    EXPECT_NE(err.find("kullanım: kavrel-cli cards"), std::string::npos) << err;
    EXPECT_EQ(test::runCli(at + "cards " + quoted(dir.file("yok.txt")) + " -o " + quoted(dir.file("c.xml")), out, err),
              1);
    EXPECT_EQ(
        test::runCli(at + "cards " + quoted(test::fixture("cards/musteri.txt")) + " -o " + quoted(dir.file("c.xml")),
                     out, err),
        0)
        << err;
    // With the real clock the document cannot be compared byte for byte, so only a code is looked
    // for.
    EXPECT_NE(test::readBytes(dir.file("c.xml")).find("<CODE>12000345</CODE>"), std::string::npos);
}

}  // namespace
}  // namespace kavrel
