/*
 * Tests loadProgramSettings, which fills a ProgramSettings from a program folder: the six file
 * locations come from the settings database, and the cash code, bank code, unit set and VAT
 * exemption come from their own .vyk files. Each test uses its own temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "settings/program_settings.h"
#include "settings/settings_tables.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

TEST(ProgramSettings, ReadsTheFoldersAndTheSingleValues) {
    test::TempFolder dir;
    ASSERT_TRUE(updateFileLocations(dir.folder(), {"/ec", "/es", "/ef", "/xc", "/xs", "/xf"}));
    // Values come back without the CRLF ending; the bank code loses its quotes but keeps its
    // comma, and the unit set loses its surrounding spaces while the exemption's first line keeps
    // them.
    dir.write("kasa.vyk", "K01\r\n");
    dir.write("bank.vyk", "\"BANKA, 1\"\r\n");
    dir.write("brmset.vyk",
              "  \xDE\xDD\xDE"
              "E05  \r\n");
    // The three lines fill the general text, the line text and the code, in that order.
    dir.write("kdvmu.vyk", "  Genel muafiyet, madde 11  \r\nSat\xFDr\r\n301\r\n");
    ProgramSettings settings;
    ASSERT_TRUE(loadProgramSettings(dir.folder(), settings));
    EXPECT_EQ(settings.locations.ec, "/ec");
    EXPECT_EQ(settings.locations.es, "/es");
    EXPECT_EQ(settings.locations.ef, "/ef");
    EXPECT_EQ(settings.locations.xc, "/xc");
    EXPECT_EQ(settings.locations.xs, "/xs");
    EXPECT_EQ(settings.locations.xf, "/xf");
    EXPECT_EQ(settings.kasaKodu, "K01");
    EXPECT_EQ(settings.bankaKodu, "BANKA, 1");
    EXPECT_EQ(settings.birimSeti, "ŞİŞE05");
    EXPECT_EQ(settings.kdvMuafiyeti.genel, "  Genel muafiyet, madde 11  ");
    EXPECT_EQ(settings.kdvMuafiyeti.satir, "Satır");
    EXPECT_EQ(settings.kdvMuafiyeti.kodu, "301");
}

TEST(ProgramSettings, AnEmptyProgramFolderGivesEmptyValuesAndStaysEmpty) {
    test::TempFolder dir;
    ProgramSettings settings;
    settings.locations.xc = "eski";
    settings.kasaKodu = "eski";
    ASSERT_TRUE(loadProgramSettings(dir.folder(), settings));
    // Stale values are emptied rather than kept, and the load creates no file.
    EXPECT_EQ(settings.locations.xc, "");
    EXPECT_EQ(settings.kasaKodu, "");
    EXPECT_EQ(settings.kdvMuafiyeti.genel, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(ProgramSettings, AnUnreadableDatabaseIsReportedAndTheOtherValuesAreRead) {
    test::TempFolder dir;
    dir.write("data.dbs", std::string(300, 'x'));
    dir.write("kasa.vyk", "K01\r\n");
    ProgramSettings settings;
    settings.locations.xf = "eski";
    // The damaged database fails the load with its path in the message; the locations are still
    // emptied, the cash code is still read and the file keeps its 300 bytes.
    const Status s = loadProgramSettings(dir.folder(), settings);
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find(dir.file("data.dbs")), std::string::npos) << s.message();
    EXPECT_EQ(settings.locations.xf, "");
    EXPECT_EQ(settings.kasaKodu, "K01");
    EXPECT_EQ(std::filesystem::file_size(dir.file("data.dbs")), 300u);
}

}  // namespace
}  // namespace kavrel
