/*
 * Drives the SQL connection screen with its real connector, against a test SQLite database reached
 * through ODBC. Each test writes sqlbaglan.vyk into a temporary folder, loads it with yukle, and
 * then tests the connection, lists firms, starts the title update, saves or closes. FakeUi records
 * the messages shown. The save and close callbacks only count their calls, so the tests can check
 * when the screen calls them.
 */
#include <gtest/gtest.h>

#include "logodb/logo_connection.h"
#include "logodb/logo_test_database.h"
#include "logodb/sql_baglanti_ekrani.h"
#include "testsupport/fake_ui.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

class SqlBaglantiEkraniTest : public testing::Test {
protected:
    // Both firm tables hold a card with code 120.01.001, so the update test can tell which firm's
    // table was written.
    void SetUp() override {
        db.addFirms({{3, "BAYİ"}, {1, "MERKEZ"}});
        db.addCardTable("LG_003_CLCARD");
        db.addCard("LG_003_CLCARD", "120.01.001", "ESKİ", "0");
        db.addCard("LG_003_CLCARD", "120.01.002", "ESKİ", "0");
        db.addCardTable("LG_001_CLCARD");
        db.addCard("LG_001_CLCARD", "120.01.001", "MERKEZDE", "0");
        customers.addRow(row("120.01.001", "O'NEIL GIDA"));
        customers.addRow(row("120.01.002", "ŞEKER A.Ş."));
    }

    static std::vector<std::string> row(const std::string& code, const std::string& title) {
        std::vector<std::string> cells(16);
        cells[0] = code;
        cells[1] = title;
        return cells;
    }

    // The screen receives the list as a pointer; the default nullptr means no customer list was
    // given.
    SqlBaglantiEkrani screen(const ListModel* list = nullptr) {
        return SqlBaglantiEkrani(
            ui, dir.folder(), connectLogoDatabase, list, [this] { ++saves; }, [this] { ++closes; });
    }

    test::TempFolder dir;
    test::LogoTestDatabase db{dir.file("logo.db")};
    test::FakeUi ui;
    ListModel customers{std::vector<std::string>(16)};
    int saves = 0;
    int closes = 0;
};

// yukle only copies the file into the fields and the firm box; it makes no connection, so the
// update stays disabled. The password is shown as "*****" unless Check1 is set, and this holds for
// a password typed after loading too.
TEST_F(SqlBaglantiEkraniTest, LoadFillsTheFieldsWithoutConnecting) {
    dir.write("sqlbaglan.vyk", db.settingsFile("3- BAYI"));
    auto s = screen();
    s.yukle();
    EXPECT_EQ(s.Text1, "yerel");
    EXPECT_EQ(s.Text2, "sa");
    EXPECT_EQ(s.Text3, "gizli");
    EXPECT_EQ(s.Text4, db.path());
    EXPECT_EQ(s.c1.text, "3- BAYI");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(s.baglantiVar());
    EXPECT_FALSE(s.guncellemeEtkin());
    EXPECT_EQ(s.Text3Gorunen(), "*****");
    s.Check1 = true;
    EXPECT_EQ(s.Text3Gorunen(), "gizli");
    s.Text3 = "şifre";
    s.Check1 = false;
    EXPECT_EQ(s.Text3Gorunen(), "*****");
}

// No warning is shown for a missing or one-line file, nor when only the password is empty. An
// empty firm or an empty server in a full file gives one error message. The user field reads "sa"
// in every case, including a missing file.
TEST_F(SqlBaglantiEkraniTest, LoadWarnsOnlyAboutAFullFileWithEmptyFields) {
    struct Case {
        std::string file;
        bool warns;
    };
    const Case cases[] = {
        {"", false},
        {"SUNUCU\r\n", false},
        {"SUNUCU\r\nsa\r\n\r\nLOGO\r\n1- MERKEZ\r\n", false},
        {"SUNUCU\r\nsa\r\nx\r\nLOGO\r\n\r\n", true},
        {"\r\nsa\r\nx\r\nLOGO\r\n1- MERKEZ\r\n", true},
    };
    for (const auto& c : cases) {
        // Each case starts from no file, and from a fresh FakeUi, so earlier cases cannot leak in.
        std::remove(dir.file("sqlbaglan.vyk").c_str());
        if (!c.file.empty()) dir.write("sqlbaglan.vyk", c.file);
        test::FakeUi fresh;
        SqlBaglantiEkrani s(fresh, dir.folder(), connectLogoDatabase, nullptr, {}, {});
        s.yukle();
        ASSERT_EQ(fresh.messages.size(), c.warns ? 1u : 0u) << c.file;
        if (c.warns) {
            EXPECT_EQ(fresh.lastMessage().text, "Bağlantı Bilgilerinde Eksikler Var...");
            EXPECT_EQ(fresh.lastMessage().icon, MessageIcon::Error);
        }
        EXPECT_EQ(s.Text2, "sa") << c.file;
    }
}

// The saved firm "9- ESKİ FİRMA" is not in the database. After a successful test the box lists the
// database firms but keeps the saved text. firmaYukle before any test leaves the list empty.
TEST_F(SqlBaglantiEkraniTest, ASuccessfulTestListsTheFirmsKeepingTheSavedOne) {
    dir.write("sqlbaglan.vyk", db.settingsFile("9- ESKİ FİRMA"));
    auto s = screen();
    s.yukle();
    s.firmaYukle();  // before any test: nothing
    EXPECT_TRUE(s.c1.items.empty());

    s.sqlBaglantiTest();
    EXPECT_TRUE(s.baglantiVar());
    EXPECT_EQ(s.label6(), "SQL Bağlantı Var");
    EXPECT_EQ(s.label6Renk(), SqlBaglantiEkrani::Renk::Yesil);
    EXPECT_TRUE(s.guncellemeEtkin());
    EXPECT_EQ(s.c1.items, (std::vector<std::string>{"3- BAYİ", "1- MERKEZ"}));
    EXPECT_EQ(s.c1.text, "9- ESKİ FİRMA");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastMessage().text, "Bağlantı Sağlandı...");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::None);
}

// The first test succeeds so that the failed one can be seen clearing the connection state. A
// failure shows two messages: first the reason, which names the missing file, with no title or
// icon, and then the fixed failure text.
TEST_F(SqlBaglantiEkraniTest, AFailedTestShowsTheReasonAloneAndNoConnection) {
    dir.write("sqlbaglan.vyk", db.settingsFile());
    auto s = screen(&customers);
    s.yukle();
    s.sqlBaglantiTest();
    ASSERT_TRUE(s.baglantiVar());
    s.Text4 = dir.file("yok.db");
    ui.messages.clear();
    s.sqlBaglantiTest();
    EXPECT_FALSE(s.baglantiVar());
    EXPECT_EQ(s.label6(), "SQL Bağlantı Yok");
    EXPECT_EQ(s.label6Renk(), SqlBaglantiEkrani::Renk::Kirmizi);
    EXPECT_FALSE(s.guncellemeEtkin());
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages[0].text.find("yok.db"), std::string::npos);
    EXPECT_EQ(ui.messages[0].title, "");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(ui.messages[1].text, "Bağlantı Sağlanamadı...");

    // Empty connection fields: no attempt at all.
    test::FakeUi fresh;
    // With every field empty no connection is tried. Only the failure message appears and the
    // status label stays empty.
    SqlBaglantiEkrani empty(fresh, dir.folder(), connectLogoDatabase, nullptr, {}, {});
    empty.sqlBaglantiTest();
    ASSERT_EQ(fresh.messages.size(), 1u);
    EXPECT_EQ(fresh.lastMessage().text, "Bağlantı Sağlanamadı...");
    EXPECT_EQ(empty.label6(), "");
}

// The firm is changed after the connection test. The update must use the box's current text, so
// LG_001_CLCARD changes and LG_003_CLCARD keeps "ESKİ".
TEST_F(SqlBaglantiEkraniTest, TheUpdateUsesTheFirmChosenNow) {
    dir.write("sqlbaglan.vyk", db.settingsFile("3- BAYI"));
    auto s = screen(&customers);
    s.yukle();
    s.sqlBaglantiTest();
    s.c1.text = "1- MERKEZ";
    ui.messages.clear();
    ASSERT_TRUE(s.guncellemeyiBaslat());
    EXPECT_EQ(db.value("SELECT DEFINITION_ FROM LG_001_CLCARD WHERE CODE = '120.01.001'"), "O'NEIL GIDA");
    EXPECT_EQ(db.value("SELECT DEFINITION_ FROM LG_003_CLCARD WHERE CODE = '120.01.001'"), "ESKİ");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastMessage().text, "Cari Güncelleme Tamamlandı...");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Warning);
}

// An empty customer list is refused without any connection test. rfind(..., 0) == 0 checks that
// the message starts with the given text. The final check shows that neither refused run wrote to
// the firm 3 table.
TEST_F(SqlBaglantiEkraniTest, UpdateRefusals) {
    dir.write("sqlbaglan.vyk", db.settingsFile("3- BAYI"));
    ListModel empty{std::vector<std::string>(16)};
    auto withoutRows = screen(&empty);
    withoutRows.yukle();
    EXPECT_FALSE(withoutRows.guncellemeyiBaslat());
    EXPECT_EQ(ui.lastMessage().text, "Cari Listesinde Kayıt Bulunamadı...");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Warning);

    auto missingTable = screen(&customers);
    missingTable.yukle();
    missingTable.sqlBaglantiTest();
    missingTable.c1.text = "4- YOK";
    EXPECT_FALSE(missingTable.guncellemeyiBaslat());
    EXPECT_NE(ui.lastMessage().text.find("LG_004_CLCARD"), std::string::npos);
    EXPECT_EQ(ui.lastMessage().title, "");
    missingTable.c1.text = "X- DEPO";
    EXPECT_FALSE(missingTable.guncellemeyiBaslat());
    EXPECT_EQ(ui.lastMessage().text.rfind("Firma seçimi geçersiz", 0), 0u);
    EXPECT_EQ(db.value("SELECT DEFINITION_ FROM LG_003_CLCARD WHERE CODE = '120.01.002'"), "ESKİ");
}

// An empty password and an empty firm may be saved, and the driver line comes from the loaded file
// although no field shows it. A successful save calls both callbacks once. An empty server is
// refused with an error and calls neither.
TEST_F(SqlBaglantiEkraniTest, SaveWritesTheFieldsKeepsTheDriverReconnectsAndCloses) {
    dir.write("sqlbaglan.vyk", db.settingsFile("3- BAYI"));
    auto s = screen();
    s.yukle();
    s.Text3 = "";
    s.c1.text = "";
    ASSERT_TRUE(s.kaydet());
    EXPECT_EQ(test::readBytes(dir.file("sqlbaglan.vyk")), "yerel\r\nsa\r\n\r\n" + db.path() + "\r\n\r\nSQLite3\r\n");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(closes, 1);

    s.Text1 = "";
    EXPECT_FALSE(s.kaydet());
    EXPECT_EQ(ui.lastMessage().text, "Bağlantı Bilgilerini Boş Bırakmayınız...");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(closes, 1);
}

// The settings button hides frame 1 and shows frame 2. kapat calls the close callback.
TEST_F(SqlBaglantiEkraniTest, SettingsButtonShowsTheSettingsFrameOnly) {
    auto s = screen(&customers);
    s.sqlAyarlari();
    EXPECT_FALSE(s.fr1Gorunur());
    EXPECT_TRUE(s.fr2Gorunur());
    s.kapat();
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace kavrel
