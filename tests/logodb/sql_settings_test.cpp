/*
 * Checks reading and writing of sqlbaglan.vyk in a program folder. The file has five CRLF-ended
 * lines and an optional sixth line naming the ODBC driver, stored as Windows-1254 bytes. Reading
 * fills SqlSettings and counts the lines, keeping the default values for any lines that are
 * missing. complete and canConnect judge the result.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "logodb/sql_settings.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

TEST(SqlSettingsFile, ReadsFiveLinesAndAnOptionalDriver) {
    test::TempFolder dir;
    // The backslash in the server name is kept as it is.
    dir.write("sqlbaglan.vyk", "SUNUCU\\LOGO\r\nadmin\r\n\xfe;if}re\r\nLOGODB\r\n1- MERKEZ\r\n");
    SqlSettings s = sqlbaglanOku(dir.folder());
    EXPECT_EQ(s.server, "SUNUCU\\LOGO");
    EXPECT_EQ(s.kuladi, "admin");
    EXPECT_EQ(s.sifre, "ş;if}re");  // read as Windows-1254
    EXPECT_EQ(s.database, "LOGODB");
    EXPECT_EQ(s.firma, "1- MERKEZ");
    EXPECT_EQ(s.driver, "");
    EXPECT_EQ(s.linesRead, 5);
    EXPECT_TRUE(s.complete());

    // A sixth line, when present, is taken as the driver.
    dir.write("sqlbaglan.vyk", "S\r\nsa\r\np\r\nD\r\n1- MERKEZ\r\nFreeTDS\r\n");
    EXPECT_EQ(sqlbaglanOku(dir.folder()).driver, "FreeTDS");
}

// A missing file reads zero lines. Every field keeps its default, so the user name is still "sa"
// and neither check passes.
TEST(SqlSettingsFile, AShortOrMissingFileKeepsTheInitialValues) {
    test::TempFolder dir;
    SqlSettings missing = sqlbaglanOku(dir.folder());
    EXPECT_EQ(missing.linesRead, 0);
    EXPECT_EQ(missing.kuladi, "sa");
    EXPECT_FALSE(missing.canConnect());
    EXPECT_FALSE(missing.complete());

    dir.write("sqlbaglan.vyk", "SUNUCU\r\n");
    const SqlSettings shortFile = sqlbaglanOku(dir.folder());
    EXPECT_EQ(shortFile.linesRead, 1);
    EXPECT_EQ(shortFile.server, "SUNUCU");
    EXPECT_EQ(shortFile.kuladi, "sa");
    EXPECT_FALSE(shortFile.complete());
}

// canConnect needs the server, user and database lines to be filled; the password and firm may be
// empty or missing. complete needs all five lines filled. So a four-line file can connect but is
// not complete.
TEST(SqlSettingsFile, CompleteNeedsAllFiveLinesFilledInConnectingNeedsNoPasswordOrFirm) {
    test::TempFolder dir;
    struct Case {
        const char* file;
        bool canConnect;
        bool complete;
    };
    const Case cases[] = {
        {"S\r\nsa\r\np\r\nD\r\n1- M\r\n", true, true},  {"S\r\nsa\r\n\r\nD\r\n1- M\r\n", true, false},
        {"S\r\nsa\r\np\r\nD\r\n\r\n", true, false},     {"S\r\nsa\r\np\r\nD\r\n", true, false},
        {"\r\nsa\r\np\r\nD\r\n1- M\r\n", false, false}, {"S\r\n\r\np\r\nD\r\n1- M\r\n", false, false},
        {"S\r\nsa\r\np\r\n\r\n1- M\r\n", false, false},
    };
    for (const auto& c : cases) {
        dir.write("sqlbaglan.vyk", c.file);
        const SqlSettings s = sqlbaglanOku(dir.folder());
        EXPECT_EQ(s.canConnect(), c.canConnect) << c.file;
        EXPECT_EQ(s.complete(), c.complete) << c.file;
    }
}

// The file is first made readable by others (0644) so the test can show that writing sets
// owner-only 0600 even on an existing file.
TEST(SqlSettingsFile, WrittenForTheOwnerOnlyWithTheDriverLineWhenOneIsNamed) {
    test::TempFolder dir;
    dir.write("sqlbaglan.vyk", "eski\r\n");
    ::chmod(dir.file("sqlbaglan.vyk").c_str(), 0644);
    SqlSettings s;
    s.server = "SUNUCU";
    s.sifre = "şifre";
    s.database = "LOGO";
    s.firma = "25- ŞUBE";
    ASSERT_TRUE(sqlbaglanYaz(dir.folder(), s).isOk());
    // The user name was never set, so its default "sa" is written. With no driver named, exactly
    // five lines are written, in Windows-1254.
    EXPECT_EQ(test::readBytes(dir.file("sqlbaglan.vyk")), "SUNUCU\r\nsa\r\n\xfeifre\r\nLOGO\r\n25- \xdeUBE\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("sqlbaglan.vyk").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // With a driver named, a sixth line is written, and reading the file back restores the Turkish
    // text and the driver.
    s.driver = "SQLite3";
    ASSERT_TRUE(sqlbaglanYaz(dir.folder(), s).isOk());
    const SqlSettings back = sqlbaglanOku(dir.folder());
    EXPECT_EQ(back.sifre, "şifre");
    EXPECT_EQ(back.firma, "25- ŞUBE");
    EXPECT_EQ(back.driver, "SQLite3");
}

// A folder that does not exist makes the write fail, and the message names sqlbaglan.vyk.
TEST(SqlSettingsFile, AFolderThatCannotBeWrittenIsReported) {
    SqlSettings s;
    const Status st = sqlbaglanYaz(ProgramFolder("/nonexistent-kavrel-folder"), s);
    EXPECT_FALSE(st.isOk());
    EXPECT_NE(st.message().find("sqlbaglan.vyk"), std::string::npos);
}

}  // namespace
}  // namespace kavrel
