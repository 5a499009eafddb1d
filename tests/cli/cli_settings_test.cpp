// The batch tool reads the program settings before a command runs; settings
// it cannot read are a warning, not a failure.

#include <gtest/gtest.h>

#include <filesystem>

#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

// Wraps a path in single quotes so it reaches runCli inside one command-line string.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

// A 300-byte file of 'x' stands in place of the settings database, so reading it fails.
TEST(CliSettings, AnUnreadableSettingsDatabaseIsAWarningAndTheCommandRuns) {
    test::TempFolder dir;
    dir.write("data.dbs", std::string(300, 'x'));
    std::string out, err;
    const int status = test::runCli(
        "--dir " + quoted(dir.path()) + " cards " + quoted(test::fixture("cards/musteri.txt")) + " --list", out, err);
    EXPECT_EQ(status, 0) << err;
    // rfind with position 0 is a prefix test: stderr must start with the warning.
    EXPECT_EQ(err.rfind("Uyarı: Program ayarları okunamadı", 0), 0u) << err;
    EXPECT_NE(err.find(dir.file("data.dbs")), std::string::npos) << err;
    // Only one line goes to stderr, and the listing still prints its six lines.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 6);
}

// Nothing is written to the empty folder, so no settings file exists and none gets created.
TEST(CliSettings, ReadableSettingsSayNothingAndAFolderWithoutThemStaysEmpty) {
    test::TempFolder dir;
    std::string out, err;
    EXPECT_EQ(
        test::runCli("--dir " + quoted(dir.path()) + " cards " + quoted(test::fixture("cards/musteri.txt")) + " --list",
                     out, err),
        0);
    EXPECT_EQ(err, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace kavrel
