/*
 * Tests efaturabul, which writes Evet into column 12 of an invoice list for each customer code
 * whose card in the firm's LG_nnn_CLCARD table accepts e-invoices. It reads the cards through
 * LogoEInvoiceDirectory over an ODBC connection to a test database. The directory asks in batches
 * of at most 500 distinct codes, and asks again on its own for a code the database matched under
 * another spelling; the results must equal those of one query per row. The tests also cover a
 * batch that fails, a firm text without a number, and which ACCEPTEINV values count as yes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "logodb/logo_einvoice_directory.h"
#include "logodb/logo_test_database.h"
#include "testsupport/fake_ui.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

// The same lookups one query per code, as the rows were asked before batching.
class OneByOne : public EInvoiceDirectory {
public:
    // Offers only the single-code lookup, through which the batch test counts one query per row.
    explicit OneByOne(LogoEInvoiceDirectory& inner) : inner_(inner) {}
    Status acceptsEInvoice(const std::string& code, bool& accepts) override {
        return inner_.acceptsEInvoice(code, accepts);
    }

private:
    LogoEInvoiceDirectory& inner_;
};

// A list is never copied (a window may be watching it), so it is handed out owned.
std::unique_ptr<ListModel> invoiceList(const std::vector<std::string>& codes) {
    // 18 columns with empty names; the code goes in column 0 and every other cell starts empty.
    auto owned = std::make_unique<ListModel>(std::vector<std::string>(18));
    ListModel& l1 = *owned;
    for (const auto& code : codes) {
        std::vector<std::string> cells(18);
        cells[0] = code;
        l1.addRow(cells);
    }
    return owned;
}

std::vector<std::string> flags(const ListModel& l1) {
    std::vector<std::string> out;
    // Column 12 is where efaturabul writes its mark.
    for (std::size_t row = 0; row < l1.rowCount(); ++row) out.push_back(l1.cell(row, 12));
    return out;
}

class EInvoiceLookupTest : public testing::Test {
protected:
    test::TempFolder dir;
    test::LogoTestDatabase db{dir.file("logo.db")};
};

TEST_F(EInvoiceLookupTest, OnlyAcceptEInvoiceOneMarksTheRow) {
    db.addCardTable("LG_001_CLCARD");
    // Each kind of ACCEPTEINV value: number 1, 0, NULL, empty text, text '1' and 2; O'NEIL has a
    // quote in its code and must still match.
    const std::pair<const char*, const char*> cards[] = {
        {"120.01.001", "1"},   {"120.01.002", "0"}, {"120.01.003", "NULL"}, {"120.01.004", "''"},
        {"120.01.005", "'1'"}, {"O'NEIL", "1"},     {"120.01.007", "2"},
    };
    for (const auto& [code, flag] : cards) db.addCard("LG_001_CLCARD", code, "", flag);
    const auto connection = test::openThroughOdbc(db);
    ASSERT_TRUE(connection);
    LogoEInvoiceDirectory directory(*connection, "1- MERKEZ");
    test::FakeUi ui;
    const auto l1Owned = invoiceList({"120.01.001", "120.01.002", "120.01.003", "120.01.004", "120.01.005", "O'NEIL",
                                      "120.01.007", "999", "120.01.001"});
    ListModel& l1 = *l1Owned;
    // Row 7 holds 999, which has no card, so its earlier value must survive the lookup.
    l1.setCell(7, 12, "önceki");

    efaturabul(l1, directory, ui);

    EXPECT_TRUE(ui.messages.empty());
    // Number and text 1 both give Evet, and the repeated 120.01.001 in the last row is marked too.
    EXPECT_EQ(flags(l1), (std::vector<std::string>{"Evet", "", "", "", "Evet", "Evet", "", "önceki", "Evet"}));
}

TEST_F(EInvoiceLookupTest, BatchesGiveTheAnswersOfOneQueryPerRow) {
    db.addCardTable("LG_025_CLCARD", true);  // codes compared without regard to case, as SQL Server does
    std::string sql = "BEGIN;";
    for (int i = 0; i < 1150; ++i) {
        // Card i gets 1, 0 or NULL by i % 3, so C0 and C300 accept and C1 does not.
        const char* flag = i % 3 == 0 ? "1" : i % 3 == 1 ? "0" : "NULL";
        sql += "INSERT INTO LG_025_CLCARD (CODE, DEFINITION_, ACCEPTEINV) VALUES ('C" + std::to_string(i) + "', ''," +
               flag + ");";
    }
    db.exec(sql + "COMMIT;");
    std::vector<std::string> codes;
    // Code 300 is spelt in lower case, and codes 1150 to 1199 have no card.
    for (int i = 0; i < 1200; ++i) codes.push_back((i == 300 ? "c" : "C") + std::to_string(i));  // 1150.. are unknown
    const auto odbc = test::openThroughOdbc(db);
    ASSERT_TRUE(odbc);

    test::RecordingConnection batched(*odbc);
    LogoEInvoiceDirectory directory(batched, "25- ŞUBE");
    test::FakeUi ui;
    const auto l1Owned = invoiceList(codes);
    ListModel& l1 = *l1Owned;
    efaturabul(l1, directory, ui);

    test::RecordingConnection single(*odbc);
    LogoEInvoiceDirectory singleDirectory(single, "25- ŞUBE");
    OneByOne oneByOne(singleDirectory);
    test::FakeUi singleUi;
    const auto expectedOwned = invoiceList(codes);
    ListModel& expected = *expectedOwned;
    // The same list asked through OneByOne gives the reference flags.
    efaturabul(expected, oneByOne, singleUi);

    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(single.calls.size(), 1200u);
    EXPECT_EQ(flags(l1), flags(expected));
    EXPECT_EQ(l1.cell(0, 12), "Evet");
    EXPECT_EQ(l1.cell(300, 12), "Evet");  // "c300" finds the card "C300"
    EXPECT_EQ(l1.cell(1, 12), "");
    EXPECT_EQ(l1.cell(1152, 12), "");
    // Three batches of at most 500 codes, and the one code the database
    // matched under another spelling asked again on its own.
    ASSERT_EQ(batched.calls.size(), 4u);
    // First C0 to C499 with c300; next c300 alone, since its row came back as C300; then C500 to
    // C999 and the last 200.
    EXPECT_EQ(batched.calls[0].params.size(), 500u);
    EXPECT_EQ(batched.calls[1].params, (std::vector<std::string>{"c300"}));
    EXPECT_EQ(batched.calls[1].sql, "SELECT ACCEPTEINV FROM LG_025_CLCARD WHERE CODE = ?");
    EXPECT_EQ(batched.calls[2].params.size(), 500u);
    EXPECT_EQ(batched.calls[2].params.front(), "C500");
    EXPECT_EQ(batched.calls[3].params.size(), 200u);
    EXPECT_EQ(batched.calls[0].sql.rfind("SELECT CODE, ACCEPTEINV FROM LG_025_CLCARD WHERE CODE IN (?, ?, ?", 0), 0u);
    EXPECT_EQ(ui.progressMaximums, (std::vector<long long>{1200}));
    // The progress maximum is the row count, and the 1201 values end with 0.
    EXPECT_EQ(ui.progressValues.size(), 1201u);
    EXPECT_EQ(ui.progressValues.back(), 0);
}

TEST_F(EInvoiceLookupTest, ExactSpellingsNeedNoQueryOfTheirOwn) {
    db.addCardTable("LG_001_CLCARD");
    db.addCard("LG_001_CLCARD", "A", "", "1");
    const auto odbc = test::openThroughOdbc(db);
    ASSERT_TRUE(odbc);
    test::RecordingConnection connection(*odbc);
    LogoEInvoiceDirectory directory(connection, "1- MERKEZ");
    test::FakeUi ui;
    // This table compares case, so a finds no card; with no match under another spelling it is not
    // asked again, and the repeated A is sent once.
    const auto l1Owned = invoiceList({"A", "B", "A", "a"});
    ListModel& l1 = *l1Owned;
    efaturabul(l1, directory, ui);
    EXPECT_EQ(flags(l1), (std::vector<std::string>{"Evet", "", "Evet", ""}));
    ASSERT_EQ(connection.calls.size(), 1u);
    EXPECT_EQ(connection.calls[0].params, (std::vector<std::string>{"A", "B", "a"}));
}

TEST_F(EInvoiceLookupTest, AFailureIsReportedAndEarlierBatchesKeepTheirFlags) {
    db.addCardTable("LG_001_CLCARD");
    db.addCard("LG_001_CLCARD", "A", "", "1");
    const auto odbc = test::openThroughOdbc(db);
    ASSERT_TRUE(odbc);

    // The table goes away after the first batch.
    class DropsTheTable : public SqlConnection {
    public:
        DropsTheTable(SqlConnection& inner, test::LogoTestDatabase& db) : inner_(inner), db_(db) {}
        Status query(const std::string& sql, const std::vector<std::string>& params, SqlResult& result) override {
            // The real query runs first and the table is dropped after it, so the first batch
            // succeeds and every later one fails.
            const Status s = inner_.query(sql, params, result);
            db_.exec("DROP TABLE IF EXISTS LG_001_CLCARD;");
            return s;
        }
        Status execute(const std::string& sql, const std::vector<std::string>& params, long long& rows) override {
            return inner_.execute(sql, params, rows);
        }

    private:
        SqlConnection& inner_;
        test::LogoTestDatabase& db_;
    } connection(*odbc, db);

    LogoEInvoiceDirectory directory(connection, "1- MERKEZ");
    // 600 rows make batches of 500 and 100, and card A is asked in both, at rows 0 and 500.
    std::vector<std::string> codes(600, "B");
    codes[0] = "A";
    codes[500] = "A";
    const auto l1Owned = invoiceList(codes);
    ListModel& l1 = *l1Owned;
    test::FakeUi ui;
    efaturabul(l1, directory, ui);

    EXPECT_EQ(l1.cell(0, 12), "Evet");
    // Row 500 lies in the failed batch and stays empty, while row 0 keeps its mark.
    EXPECT_EQ(l1.cell(500, 12), "");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.lastMessage().text.find("LG_001_CLCARD"), std::string::npos) << ui.lastMessage().text;
    EXPECT_TRUE(ui.lastMessage().text.ends_with(" E-Fatura Okunurken Hata Oluştu"));
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
}

TEST_F(EInvoiceLookupTest, AFirmNumberThatIsNotDigitsIsNeverPastedIntoTheQuery) {
    db.addCardTable("LG_001_CLCARD");
    const auto odbc = test::openThroughOdbc(db);
    ASSERT_TRUE(odbc);
    test::RecordingConnection connection(*odbc);
    // The number part of this firm text is not all digits, so no query is made at all and the only
    // result is one message beginning Firma seçimi geçersiz.
    LogoEInvoiceDirectory directory(connection, "1_CLCARD; DROP TABLE X; --- A");
    const auto l1Owned = invoiceList({"A"});
    ListModel& l1 = *l1Owned;
    test::FakeUi ui;
    efaturabul(l1, directory, ui);
    EXPECT_TRUE(connection.calls.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastMessage().text.rfind("Firma seçimi geçersiz", 0), 0u) << ui.lastMessage().text;
}

TEST(AcceptEInvoiceValue, OneAsNumberOrText) {
    // Only 1 counts as yes, as a number or as text, with surrounding spaces or a .0 allowed; 11,
    // 1a, Evet and NULL do not.
    EXPECT_TRUE(acceptEInvoiceValue(std::string("1")));
    EXPECT_TRUE(acceptEInvoiceValue(std::string("1.0")));
    EXPECT_TRUE(acceptEInvoiceValue(std::string(" 1 ")));
    for (const std::string value : {"0", "", "2", "1a", "Evet", "11"})
        EXPECT_FALSE(acceptEInvoiceValue(value)) << value;
    EXPECT_FALSE(acceptEInvoiceValue(std::nullopt));
}

}  // namespace
}  // namespace kavrel
