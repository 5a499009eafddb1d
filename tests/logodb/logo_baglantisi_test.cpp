/*
 * Tests LogoBaglantisi: sqlyukle sets it up from sqlbaglan.vyk in the program folder, and it then
 * answers single and batched e-invoice lookups for the firm saved there. Its status text tells
 * whether a connection is held. Incomplete settings and a failed connection each give one message
 * of their own and leave every lookup failing.
 */
#include <gtest/gtest.h>

#include "logodb/logo_baglantisi.h"
#include "logodb/logo_test_database.h"
#include "testsupport/fake_ui.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

class LogoBaglantisiTest : public testing::Test {
protected:
    void SetUp() override {
        // Firm 3's card table with one accepting and one refusing customer.
        db.addCardTable("LG_003_CLCARD");
        db.addCard("LG_003_CLCARD", "120.01.001", "", "1");
        db.addCard("LG_003_CLCARD", "120.01.002", "", "0");
    }

    test::TempFolder dir;
    test::LogoTestDatabase db{dir.file("logo.db")};
    test::FakeUi ui;
    LogoBaglantisi logo;
};

TEST_F(LogoBaglantisiTest, CompleteSettingsConnectAndAnswerFromTheSavedFirm) {
    dir.write("sqlbaglan.vyk", db.settingsFile("3- BAYI"));
    EXPECT_EQ(logo.durumYazisi(), "SQL Bağlantı Yok");
    EXPECT_TRUE(logo.sqlyukle(dir.folder(), ui));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(logo.durumYazisi(), "SQL Bağlantı Var");
    EXPECT_EQ(logo.firma(), "3- BAYI");
    std::vector<bool> accepts;
    ASSERT_TRUE(logo.acceptsEInvoices({"120.01.001", "120.01.002", "yok"}, accepts).isOk());
    EXPECT_EQ(accepts, (std::vector<bool>{true, false, false}));
    bool one = false;
    ASSERT_TRUE(logo.acceptsEInvoice("120.01.001", one).isOk());
    EXPECT_TRUE(one);
}

TEST_F(LogoBaglantisiTest, IncompleteSettingsAreReportedAndLookupsFail) {
    // Three incomplete cases: no file at all, an empty third line, and a file that stops after its
    // fourth line.
    for (const std::string& file : {std::string(), "yerel\r\nsa\r\n\r\n" + db.path() + "\r\n3- BAYI\r\nSQLite3\r\n",
                                    "yerel\r\nsa\r\ngizli\r\n" + db.path() + "\r\n"}) {
        test::FakeUi fresh;
        LogoBaglantisi link;
        if (!file.empty()) dir.write("sqlbaglan.vyk", file);
        EXPECT_FALSE(link.sqlyukle(dir.folder(), fresh)) << file;
        ASSERT_EQ(fresh.messages.size(), 1u) << file;
        EXPECT_EQ(fresh.lastMessage().text, "Bağlantı Bilgilerinde Eksikler Var...");
        EXPECT_EQ(fresh.lastMessage().title, "Dikkat");
        EXPECT_EQ(fresh.lastMessage().icon, MessageIcon::Error);
        bool accepts = true;
        // Without a connection the lookup fails and sets accepts to false, though it started as
        // true.
        EXPECT_EQ(link.acceptsEInvoice("120.01.001", accepts).message(), "Logo veritabanı bağlantısı yok.");
        EXPECT_FALSE(accepts);
    }
}

TEST_F(LogoBaglantisiTest, AFailedConnectionShowsTheReasonAloneAndDropsTheOldOne) {
    dir.write("sqlbaglan.vyk", db.settingsFile("3- BAYI"));
    ASSERT_TRUE(logo.sqlyukle(dir.folder(), ui));
    // A second load pointing at a missing database: the message carries the connection's reason
    // with no title or icon, and the earlier connection is dropped.
    dir.write("sqlbaglan.vyk", "yerel\r\nsa\r\ngizli\r\n" + dir.file("yok.db") + "\r\n3- BAYI\r\nSQLite3\r\n");
    EXPECT_FALSE(logo.sqlyukle(dir.folder(), ui));
    EXPECT_EQ(logo.durumYazisi(), "SQL Bağlantı Yok");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.lastMessage().text.find("yok.db"), std::string::npos);
    EXPECT_EQ(ui.lastMessage().title, "");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::None);
    std::vector<bool> accepts;
    EXPECT_FALSE(logo.acceptsEInvoices({"120.01.001"}, accepts).isOk());
}

}  // namespace
}  // namespace kavrel
