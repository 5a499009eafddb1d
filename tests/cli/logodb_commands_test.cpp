/*
 * Tests the commands that work on a Logo database (firms and update-titles) and how invoices uses
 * that database to mark e-invoice customers. A LogoTestDatabase file in the temporary folder
 * serves as the database. settingsFile gives the text for sqlbaglan.vyk, whose firm entry such as
 * "3- BAYI" picks the card table LG_003_CLCARD. Each run passes a whole command string to
 * test::runCli, with "--dir" and the quoted folder in front.
 */
#include <gtest/gtest.h>

#include "invoice/invoice_test_support.h"
#include "logodb/logo_test_database.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

// Quotes a path so it stays one word inside the command string.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

class LogoCommandsTest : public testing::Test {
protected:
    int cli(const std::string& arguments) {
        return test::runCli("--dir " + quoted(dir.path()) + " " + arguments, out, err);
    }
    static std::string customers() { return quoted(test::fixture("cards/musteri.txt")); }

    test::TempFolder dir;
    // Declared after dir so dir.file() is usable when the database is created.
    test::LogoTestDatabase db{dir.file("logo.db")};
    std::string out, err;
};

TEST_F(LogoCommandsTest, FirmsPrintsTheItemsInDatabaseOrder) {
    // The order of insertion is kept on purpose to show the output follows database order, not
    // firm number.
    db.addFirms({{7, "DEPO"}, {1, "MERKEZ"}, {25, "ŞUBE"}});
    dir.write("sqlbaglan.vyk", db.settingsFile());
    ASSERT_EQ(cli("firms"), 0) << err;
    EXPECT_EQ(out, "7- DEPO\n1- MERKEZ\n25- ŞUBE\n");
}

TEST_F(LogoCommandsTest, UpdateTitlesWritesTheListsTitlesIntoTheFirmsCards) {
    db.addCardTable("LG_003_CLCARD");
    db.addCard("LG_003_CLCARD", "12000345", "ESKİ", "0");
    db.addCard("LG_003_CLCARD", "12000346", "ESKİ", "0");
    db.addCard("LG_003_CLCARD", "99999999", "DOKUNULMAZ", "0");
    db.addCardTable("LG_007_CLCARD");
    db.addCard("LG_007_CLCARD", "12000345", "DEPODA", "0");
    // Firm 3 is padded to three digits, so only LG_003_CLCARD is updated and LG_007_CLCARD stays
    // as it is.
    dir.write("sqlbaglan.vyk", db.settingsFile("3- BAYI"));

    ASSERT_EQ(cli("update-titles " + customers()), 0) << err;
    // The first word of the output is the count of updated cards: the two codes that are in the
    // list.
    EXPECT_EQ(out.substr(0, out.find(' ')), "2");
    // The title is copied exactly as the list holds it, double space included.
    EXPECT_EQ(db.value("SELECT DEFINITION_ FROM LG_003_CLCARD WHERE CODE = '12000345'"), "ACME GIDA  TEKEL VE TİC.");
    EXPECT_EQ(db.value("SELECT DEFINITION_ FROM LG_003_CLCARD WHERE CODE = '12000346'"), "ÖZTÜRK ŞEKERCİLİK LTD. ŞTİ.");
    EXPECT_EQ(db.value("SELECT DEFINITION_ FROM LG_003_CLCARD WHERE CODE = '99999999'"), "DOKUNULMAZ");
    EXPECT_EQ(db.value("SELECT DEFINITION_ FROM LG_007_CLCARD"), "DEPODA");

    // --firm overrides the settings file's firm, so this time LG_007_CLCARD takes the list's
    // title.
    ASSERT_EQ(cli("update-titles " + customers() + " --firm '7- DEPO'"), 0) << err;
    EXPECT_EQ(db.value("SELECT DEFINITION_ FROM LG_007_CLCARD"), "ACME GIDA  TEKEL VE TİC.");
}

TEST_F(LogoCommandsTest, FailuresAndWrongUsage) {
    db.addFirms({{1, "MERKEZ"}});
    db.addCardTable("LG_003_CLCARD");
    // Six CRLF-ended settings lines that name a database file which does not exist.
    const std::string missingDb = "yerel\r\nsa\r\ngizli\r\n" + dir.file("yok.db") + "\r\n3- BAYI\r\nSQLite3\r\n";
    struct Case {
        std::string settings;  // sqlbaglan.vyk, none when empty
        std::string args;
        int status;
        std::string message;
    };
    // Status-1 cases cover no settings file, a missing database, a firm not starting with digits,
    // no firm chosen, an empty list and a firm whose card table does not exist (the message names
    // LG_009_CLCARD). Status-2 cases cover an extra argument, a missing list and a value-less
    // --firm.
    const Case cases[] = {
        {"", "firms", 1, "Bağlantı Bilgilerinde Eksikler Var..."},
        {missingDb, "firms", 1, "açılamadı"},
        {missingDb, "update-titles " + customers(), 1, "açılamadı"},
        {db.settingsFile(), "update-titles " + customers() + " --firm 'X- DEPO'", 1, "yalnız rakamlardan"},
        {db.settingsFile(""), "update-titles " + customers(), 1, "firması seçilmemiş"},
        {db.settingsFile(), "update-titles " + quoted(dir.file("bos.txt")), 1, "Cari Listesinde Kayıt Bulunamadı..."},
        {db.settingsFile("9- YOK"), "update-titles " + customers(), 1, "LG_009_CLCARD"},
        {db.settingsFile(), "firms fazla", 2, "kullanım"},
        {db.settingsFile(), "update-titles", 2, "kullanım"},
        {db.settingsFile(), "update-titles " + customers() + " --firm", 2, "kullanım"},
    };
    // The empty list is written only now, although its path was already used when the cases were
    // built.
    dir.write("bos.txt", "");
    for (const auto& c : cases) {
        // Removes the previous case's settings, so a case with empty settings really runs without
        // the file.
        std::remove(dir.file("sqlbaglan.vyk").c_str());
        if (!c.settings.empty()) dir.write("sqlbaglan.vyk", c.settings);
        EXPECT_EQ(cli(c.args), c.status) << c.args << "\n" << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.args << "\n" << err;
    }
}

// The fourth value of addCard marks the card: the list shows "Evet" for 120.01.005, added with
// "1", and nothing for 120.01.007.
class InvoicesWithLogoTest : public LogoCommandsTest {
protected:
    void SetUp() override {
        test::fillInvoiceSettings(dir.folder());
        dir.write("kasacariislemno.vyk", " 41 \r\n");
        db.addCardTable("LG_001_CLCARD");
        db.addCard("LG_001_CLCARD", "120.01.005", "", "1");
        db.addCard("LG_001_CLCARD", "120.01.007", "", "0");
    }
    static std::string example() { return quoted(test::fixture("invoice/ornek.bif")); }

    // Erasing up to the first tab twelve times leaves the thirteenth cell (index 12) at the front
    // of each line: the e-invoice mark.
    std::vector<std::string> einvoiceColumn() const {
        std::vector<std::string> column;
        std::size_t start = 0;
        for (auto end = out.find('\n'); end != std::string::npos; start = end + 1, end = out.find('\n', start)) {
            std::string line = out.substr(start, end - start);
            for (int i = 0; i < 12; ++i) line.erase(0, line.find('\t') + 1);
            column.push_back(line.substr(0, line.find('\t')));
        }
        return column;
    }
};

TEST_F(InvoicesWithLogoTest, CompleteSettingsMarkTheEInvoiceCustomers) {
    // Firm 1 points at LG_001_CLCARD, the table SetUp filled.
    dir.write("sqlbaglan.vyk", db.settingsFile("1- MERKEZ"));
    ASSERT_EQ(cli("invoices " + example() + " --list"), 0) << err;
    EXPECT_EQ(einvoiceColumn(), (std::vector<std::string>{"Evet", ""}));
    EXPECT_EQ(err.find("E-Fatura"), std::string::npos) << err;
    EXPECT_EQ(err.find("Bağlantı Bilgilerinde Eksikler Var..."), std::string::npos) << err;
}

TEST_F(InvoicesWithLogoTest, AFailingLookupIsAWarning) {
    // Firm 2 has no card table. The lookup fails, the warning names LG_002_CLCARD, no mark is set,
    // and the status stays 0.
    dir.write("sqlbaglan.vyk", db.settingsFile("2- YOK"));
    ASSERT_EQ(cli("invoices " + example() + " --list"), 0) << err;
    EXPECT_EQ(einvoiceColumn(), (std::vector<std::string>{"", ""}));
    EXPECT_NE(err.find("LG_002_CLCARD"), std::string::npos) << err;
    EXPECT_NE(err.find(" E-Fatura Okunurken Hata Oluştu"), std::string::npos) << err;

    // Without sqlbaglan.vyk, invoices warns twice, once for the missing settings and once for the
    // lookup, and still lists.
    std::remove(dir.file("sqlbaglan.vyk").c_str());
    ASSERT_EQ(cli("invoices " + example() + " --list"), 0) << err;
    EXPECT_NE(err.find("Bağlantı Bilgilerinde Eksikler Var...\n"), std::string::npos) << err;
    EXPECT_NE(err.find("Logo veritabanı bağlantısı yok. E-Fatura Okunurken Hata Oluştu"), std::string::npos) << err;

    // A return report needs no e-invoice flags, so no connection either.
    ASSERT_EQ(cli("returns " + quoted(test::fixture("invoice/iade.xml")) + " --list"), 0) << err;
    EXPECT_EQ(err.find("Bağlantı Bilgilerinde Eksikler Var..."), std::string::npos) << err;
}

}  // namespace
}  // namespace kavrel
