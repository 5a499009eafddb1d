/*
 * Checks the Logo database helpers against an SQLite file opened through ODBC. It covers turning a
 * firm choice into a card table name, listing the firms, and writing customer titles. The title
 * update is run through a RecordingConnection so each test sees the exact SQL and the parameters
 * that reached the database, and FakeUi records the progress it was given. Each LogoDatabaseTest
 * gets a fresh temporary folder and database file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sqlite3.h>

#include <chrono>

#include "logodb/logo_firm.h"
#include "logodb/logo_test_database.h"
#include "logodb/title_update.h"
#include "testsupport/fake_ui.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

// Only the digits before the first "-" are used, with spaces around them trimmed. They are
// left-padded with zeros to three digits and never cut, so "1234- X" gives LG_1234_CLCARD, "12"
// with no dash gives LG_012_CLCARD and "3 - BAYİ-2" gives LG_003_CLCARD.
TEST(LogoTableName, FirmNumberInAtLeastThreeDigits) {
    const std::pair<std::string, std::string> cases[] = {
        {"1- MERKEZ", "LG_001_CLCARD"}, {"7- DEPO", "LG_007_CLCARD"},   {"25- ŞUBE", "LG_025_CLCARD"},
        {"1234- X", "LG_1234_CLCARD"},  {"007- DEPO", "LG_007_CLCARD"}, {"3 - BAYİ-2", "LG_003_CLCARD"},
        {"12", "LG_012_CLCARD"},        {"0- SIFIR", "LG_000_CLCARD"},
    };
    for (const auto& [firm, table] : cases) {
        std::string name;
        const Status s = logoTableName(firm, "CLCARD", name);
        EXPECT_TRUE(s.isOk()) << firm << ": " << s.message();
        EXPECT_EQ(name, table) << firm;
    }
}

// A firm is refused when the part before the first "-" is empty ("", "- X", "-5- X") or holds
// anything but digits, inner spaces included ("1 2- X"). The output name starts as "eski" to prove
// that a refusal clears it.
TEST(LogoTableName, RefusesAFirmNumberThatIsNotDigits) {
    for (const std::string firm : {"X- DEPO", "1a- B", "1;DROP TABLE L_CAPIFIRM- X", "1 2- X", "-5- X", "", "- X"}) {
        std::string name = "eski";
        const Status s = logoTableName(firm, "CLCARD", name);
        EXPECT_FALSE(s.isOk()) << firm;
        EXPECT_TRUE(name.empty()) << firm;
    }
    std::string name;
    // The exact refusal text is checked, because the screens show this message to the user
    // unchanged.
    EXPECT_EQ(logoTableName("X- DEPO", "CLCARD", name).message(),
              "Firma seçimi geçersiz: \"X- DEPO\". Firma numarası (\"-\" işaretinden önceki kısım) yalnız "
              "rakamlardan oluşmalı.");
}

// The file is created only when a test first adds a table to it.
class LogoDatabaseTest : public testing::Test {
protected:
    test::TempFolder dir;
    test::LogoTestDatabase db{dir.file("logo.db")};
};

// The rows come back in insertion order, not sorted by NR. Each one is formatted as "NR- NAME"
// with the name unchanged. The list starts with a stale "eski" item to show that it is replaced,
// not appended to.
TEST_F(LogoDatabaseTest, FirmItemsInDatabaseOrder) {
    db.addFirms({{3, "BAYİ"}, {1, "MERKEZ"}, {12, "ŞUBE O'NEIL"}});
    const auto connection = test::openThroughOdbc(db);
    ASSERT_TRUE(connection);
    std::vector<std::string> items = {"eski"};
    ASSERT_TRUE(firmayukle(*connection, items).isOk());
    EXPECT_EQ(items, (std::vector<std::string>{"3- BAYİ", "1- MERKEZ", "12- ŞUBE O'NEIL"}));
}

// Only a card table exists, so the firm query fails. The error must name L_CAPIFIRM so the user
// can tell which table is missing.
TEST_F(LogoDatabaseTest, FirmListWithoutTheTableFails) {
    db.addCardTable("LG_001_CLCARD");
    const auto connection = test::openThroughOdbc(db);
    ASSERT_TRUE(connection);
    std::vector<std::string> items;
    const Status s = firmayukle(*connection, items);
    EXPECT_FALSE(s.isOk());
    EXPECT_NE(s.message().find("L_CAPIFIRM"), std::string::npos) << s.message();
}

// A list is never copied (a window may be watching it), so it is handed out owned.
std::unique_ptr<ListModel> customerList(const std::vector<std::pair<std::string, std::string>>& rows) {
    // The model is built with 16 empty strings, the same width as every row added below. Only
    // column 0 (code) and column 1 (title) carry data.
    auto owned = std::make_unique<ListModel>(std::vector<std::string>(16));
    ListModel& list = *owned;
    for (const auto& [code, title] : rows) {
        std::vector<std::string> cells(16);
        cells[0] = code;
        cells[1] = title;
        list.addRow(cells);
    }
    return owned;
}

// The firm text "3- BAYI" differs from any firm name; only its number picks LG_003_CLCARD. The
// first title holds a quote, a semicolon and a comment marker so the test can show it is bound as
// a parameter, not spliced into the SQL.
TEST_F(LogoDatabaseTest, TitleUpdateWritesEachRowsTitleAsTyped) {
    db.addCardTable("LG_003_CLCARD");
    db.addCard("LG_003_CLCARD", "120.01.001", "ESKİ 1", "0");
    db.addCard("LG_003_CLCARD", "120.01.002", "ESKİ 2", "0");
    db.addCard("LG_003_CLCARD", "120.01.003", "DOKUNULMAZ", "0");
    const auto odbc = test::openThroughOdbc(db);
    ASSERT_TRUE(odbc);
    test::RecordingConnection connection(*odbc);
    test::FakeUi ui;
    const auto owned = customerList({{"120.01.001", "O'NEIL GIDA; ' OR 1=1 --"}, {"120.01.002", "ŞEKER A.Ş."}});
    const ListModel& list = *owned;

    long long changed = 0;
    const Status s = cariunvanguncelle(connection, "3- BAYI", list, ui, changed);

    ASSERT_TRUE(s.isOk()) << s.message();
    EXPECT_EQ(changed, 2);
    // There are exactly two calls, one UPDATE per list row and no query before them. The
    // parameters are the title first and then the code, matching the order of the placeholders.
    ASSERT_EQ(connection.calls.size(), 2u);
    for (const auto& call : connection.calls)
        EXPECT_EQ(call.sql, "UPDATE LG_003_CLCARD SET DEFINITION_ = ? WHERE CODE = ?");
    EXPECT_EQ(connection.calls[0].params, (std::vector<std::string>{"O'NEIL GIDA; ' OR 1=1 --", "120.01.001"}));
    EXPECT_EQ(connection.calls[1].params, (std::vector<std::string>{"ŞEKER A.Ş.", "120.01.002"}));
    EXPECT_EQ(db.value("SELECT DEFINITION_ FROM LG_003_CLCARD WHERE CODE = '120.01.001'"), "O'NEIL GIDA; ' OR 1=1 --");
    EXPECT_EQ(db.value("SELECT DEFINITION_ FROM LG_003_CLCARD WHERE CODE = '120.01.002'"), "ŞEKER A.Ş.");
    // A card that is not in the list keeps its title.
    EXPECT_EQ(db.value("SELECT DEFINITION_ FROM LG_003_CLCARD WHERE CODE = '120.01.003'"), "DOKUNULMAZ");
    EXPECT_EQ(ui.progressMaximums, (std::vector<long long>{2}));
    // Progress goes to 1 and then 2 against a maximum of 2, one step per row. It is then reset to
    // 0 when the run ends, and on success no progress text is shown.
    EXPECT_EQ(ui.progressValues, (std::vector<long long>{1, 2, 0}));
    EXPECT_FALSE(ui.progressTextShown);
}

// A code with no card updates zero rows, which is not an error. changed counts only the rows the
// database reports as affected, so it is 1 here, and the row count of 2 shows that nothing was
// inserted.
TEST_F(LogoDatabaseTest, TitleUpdateOfAnUnknownCodeChangesNothingAndGoesOn) {
    db.addCardTable("LG_003_CLCARD");
    db.addCard("LG_003_CLCARD", "120.01.001", "ESKİ 1", "0");
    db.addCard("LG_003_CLCARD", "120.01.002", "ESKİ 2", "0");
    const auto connection = test::openThroughOdbc(db);
    ASSERT_TRUE(connection);
    test::FakeUi ui;
    long long changed = 0;
    const Status s = cariunvanguncelle(*connection, "3- BAYI",
                                       *customerList({{"999.99", "YOK"}, {"120.01.002", "YENİ 2"}}), ui, changed);
    ASSERT_TRUE(s.isOk()) << s.message();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM LG_003_CLCARD"), "2");
    EXPECT_EQ(db.value("SELECT DEFINITION_ FROM LG_003_CLCARD WHERE CODE = '120.01.001'"), "ESKİ 1");
    EXPECT_EQ(db.value("SELECT DEFINITION_ FROM LG_003_CLCARD WHERE CODE = '120.01.002'"), "YENİ 2");
}

// The firm names LG_004_CLCARD, which does not exist, so the first UPDATE fails. No progress value
// is reported but progress text is shown, and the error names the table.
TEST_F(LogoDatabaseTest, TitleUpdateFailureStopsAtTheFailingRowKeepingTheProgress) {
    db.addCardTable("LG_003_CLCARD");
    const auto odbc = test::openThroughOdbc(db);
    ASSERT_TRUE(odbc);
    test::RecordingConnection connection(*odbc);
    test::FakeUi ui;
    long long changed = 0;
    const Status missing =
        cariunvanguncelle(connection, "4- YOK", *customerList({{"1", "A"}, {"2", "B"}}), ui, changed);
    EXPECT_FALSE(missing.isOk());
    EXPECT_NE(missing.message().find("LG_004_CLCARD"), std::string::npos) << missing.message();
    EXPECT_TRUE(ui.progressValues.empty());
    EXPECT_TRUE(ui.progressTextShown);

    // The recorder is cleared so that the second run proves an invalid firm is refused before any
    // SQL reaches the connection. The same ui and changed are reused.
    connection.calls.clear();
    const Status refused = cariunvanguncelle(connection, "X- DEPO", *customerList({{"1", "A"}}), ui, changed);
    EXPECT_FALSE(refused.isOk());
    EXPECT_TRUE(connection.calls.empty());
}

// A second, direct SQLite connection holds an exclusive transaction, so the UPDATE through ODBC
// has to wait. It must give up with a "locked" error after a bounded wait, here between 1.2 and 6
// seconds.
TEST_F(LogoDatabaseTest, AStatementWaitingOnALockGivesUpAfterTheTimeout) {
    db.addCardTable("LG_003_CLCARD");
    db.addCard("LG_003_CLCARD", "120.01.001", "ESKİ", "0");
    const auto connection = test::openThroughOdbc(db);
    ASSERT_TRUE(connection);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(db.path().c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);

    test::FakeUi ui;
    long long changed = 0;
    const auto start = std::chrono::steady_clock::now();
    const Status s = cariunvanguncelle(*connection, "3- BAYI", *customerList({{"120.01.001", "YENİ"}}), ui, changed);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The lock is released before the checks below, because db.value opens the file again and
    // would otherwise be blocked by the same lock.
    sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    EXPECT_FALSE(s.isOk());
    EXPECT_NE(s.message().find("locked"), std::string::npos) << s.message();
    EXPECT_GE(seconds, 1.2);
    EXPECT_LT(seconds, 6.0);
    EXPECT_EQ(db.value("SELECT DEFINITION_ FROM LG_003_CLCARD"), "ESKİ");
}

}  // namespace
}  // namespace kavrel
