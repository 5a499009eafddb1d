/*
 * Google Test cases for reading a .bif invoice file into the invoice screen's list through the
 * shared invoice screen fixture. Each test either reads the example file or builds one from
 * header, product and collection lines, then checks the list cells, the cash counter, the row
 * count text and the messages recorded by the fake UI. The fake e-invoice connection records every
 * customer it is asked about and can be set to accept some customers or fail on one. Counter and
 * settings files live in the fixture's folder, so a test can change them before reading.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/state_file.h"
#include "invoice/invoice_screen_fixture.h"

namespace kavrel {
namespace {

using test::bifCollection;
using test::bifFile;
using test::BifHeader;
using test::BifProduct;
using Rows = std::vector<std::string>;

// Heading of the message that lists product codes without a dealer price; each code is appended
// after two spaces, once per product line.
const std::string kMissingPriceHeading =
    "Ürünlerde Bayi Fiyatı Olmayan Faturalar Var...\r\n"
    "Aşagıdaki Ürünlerin Bayi Fiyatlarını Giriniz. Faturayı Yeniden Okutunuz...\r\n";

class BifReaderTest : public test::InvoiceScreenTest {};

TEST_F(BifReaderTest, WorkedExample) {
    // Only this customer is reported as an e-invoice customer, so row 0 gets "Evet" and row 1
    // stays empty.
    einvoices.accepting = {"120.01.005"};
    ASSERT_TRUE(readExample());
    ASSERT_EQ(screen.invoiceList().rowCount(), 2u);
    // Amounts are shown with a comma and four decimals, and the collection amount is the rate
    // applied to the total: 50 of 1234,5000 gives 617,25.
    EXPECT_EQ(row(0),
              (Rows{"120.01.005", "ÖRNEK BÜFE", "A000123", "", "15.03.2024", "005", "S0012", "", "1234,5000", "34,5000",
                    "216,0000", "1200,0000", "Evet", "50,0000", "617,25", "NT000043", "KN000043", "K01"}));
    // The end of the file closes the last invoice as collected in full.
    EXPECT_EQ(row(1), (Rows{"120.01.007", "", "A000124", "", "16.03.2024", "", "", "", "100,0000", "0,0000", "18,0000",
                            "100,0000", "", "100", "100,0000", "NT000044", "KN000044", "K01"}));
    // The counter advances as invoices are read, and the last invoice, NT000044, leaves it at 44.
    EXPECT_EQ(screen.kasasayaci(), 44);
    EXPECT_TRUE(screen.faturadosyasiyuklemetamam());
    EXPECT_EQ(screen.rowCountText(), "2");
    EXPECT_EQ(screen.bar1(), "FATURA [ornek.bif]");
    // Each header's customer is looked up once, in file order.
    EXPECT_EQ(einvoices.asked, (Rows{"120.01.005", "120.01.007"}));

    ASSERT_EQ(ui.messages.size(), 1u);
    // U200 is the only product line without a dealer price, so it is the only code listed.
    EXPECT_EQ(ui.messages[0].text, kMissingPriceHeading + "  U200");
    EXPECT_EQ(ui.messages[0].title, "Kavrel v2.21");
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);

    // The file was picked through an open dialog, not a save dialog, with this title and filter.
    const auto& dialog = ui.dialogs.at(0);
    EXPECT_FALSE(dialog.save);
    EXPECT_EQ(dialog.request.title, "Fatura Dosyası Seçin");
    EXPECT_EQ(dialog.request.filter, "Bif Dosyaları (bif)|*.bif");
}

TEST_F(BifReaderTest, EveryInvoiceWithoutCollectionRecordIsCollectedInFull) {
    // F1 and F3 have no collection record and are collected in full at 100 of their totals; F2's
    // record, with "1" as its first field, leaves its rate, amount and numbers empty.
    const std::string file = bifFile({BifHeader{.number = "F1", .total = "10.00"}.line(), BifProduct{}.line(),
                                      BifHeader{.number = "F2", .total = "20.50"}.line(), BifProduct{}.line(),
                                      bifCollection("1", "100     "),
                                      BifHeader{.number = "F3", .total = "30.00"}.line(), BifProduct{}.line()});
    ASSERT_TRUE(readBif(file));
    // The ".00" totals are shown with a comma and four decimals, so "10.00" becomes "10,0000".
    EXPECT_EQ(column(invoice_column::kCollectionRate), (Rows{"100", "", "100"}));
    EXPECT_EQ(column(invoice_column::kCollectionAmount), (Rows{"10,0000", "", "30,0000"}));
    // 42 at the first header, 43 closes F1, the record of F2 only closes it, 44 closes F3.
    EXPECT_EQ(column(invoice_column::kTransaction), (Rows{"NT000043", "", "NT000044"}));
    // The cash number shares its digits with the transaction number of the same invoice.
    EXPECT_EQ(column(invoice_column::kCashTransaction), (Rows{"KN000043", "", "KN000044"}));
    EXPECT_EQ(column(invoice_column::kCashRegister), (Rows{"K01", "", "K01"}));
}

TEST_F(BifReaderTest, CollectionRates) {
    struct Case {
        std::string rate8, rate, amount;
    };
    // Eight-character rate fields, padded on either side; the rate is shown with four decimals,
    // while the amount keeps only its needed digits: 33.333 of 1234.50 gives 411.495885, and a
    // zero rate leaves both cells empty.
    const Case cases[] = {
        {"50      ", "50,0000", "617,25"},
        {"   50.00", "50,0000", "617,25"},
        {"100.00  ", "100,0000", "1234,5"},
        {"33.333  ", "33,3330", "411,495885"},
        {"0.00    ", "", ""},
    };
    for (const auto& c : cases) {
        const std::string file = bifFile({BifHeader{.total = "1234.50"}.line(), bifCollection("0", c.rate8)});
        // The return value is not checked; only the cells of the single row matter for each case.
        readBif(file);
        // The raw rate field is appended to any failure message so the failing case can be told
        // apart.
        ASSERT_EQ(screen.invoiceList().rowCount(), 1u) << c.rate8;
        EXPECT_EQ(screen.invoiceList().cell(0, invoice_column::kCollectionRate), c.rate) << c.rate8;
        EXPECT_EQ(screen.invoiceList().cell(0, invoice_column::kCollectionAmount), c.amount) << c.rate8;
    }
}

TEST_F(BifReaderTest, EmptyFileAndFilesWithoutHeaders) {
    // An empty file counts as read without error, yet the screen is not marked as loaded and shows
    // no message.
    EXPECT_TRUE(readBif(""));
    EXPECT_TRUE(screen.invoiceList().empty());
    EXPECT_FALSE(screen.faturadosyasiyuklemetamam());
    EXPECT_EQ(screen.rowCountText(), "0");
    EXPECT_TRUE(ui.messages.empty());

    // Headers without "0" at position 148 are not read; their lines' prices are still checked.
    readBif(bifFile({BifHeader{.flag = "1"}.line(), BifProduct{.code = "U999"}.line(), BifHeader{.flag = ""}.line()}));
    // Both headers, one flagged "1" and one empty, are skipped, while U999 on the product line in
    // between is still reported.
    EXPECT_TRUE(screen.invoiceList().empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kMissingPriceHeading + "  U999");
}

TEST_F(BifReaderTest, MissingPriceIsListedOncePerLine) {
    // X1 is listed for each of its three lines, even twice within one invoice; U100 has a price
    // and is not listed.
    readBif(
        bifFile({BifHeader{}.line(), BifProduct{.code = "X1"}.line(), BifProduct{.code = "U100"}.line(),
                 BifProduct{.code = "X1"}.line(), BifHeader{.number = "F2"}.line(), BifProduct{.code = "X1"}.line()}));
    EXPECT_EQ(screen.invoiceList().rowCount(), 2u);
    EXPECT_EQ(ui.lastMessage().text, kMissingPriceHeading + "  X1  X1  X1");
}

TEST_F(BifReaderTest, InvoicesWithFieldsThatAreNotNumbersAreLeftOutAndListed) {
    const std::string file = bifFile(
        {BifHeader{.number = "F1"}.line(), BifProduct{}.line(), BifHeader{.number = "F2", .total = "12.3X"}.line(),
         BifProduct{}.line(), BifHeader{.number = "F3"}.line(), BifProduct{.quantity = "1O.00"}.line(),
         BifProduct{}.line(), BifHeader{.number = "F4"}.line(), bifCollection("0", "%50     "),
         BifHeader{.number = "F5", .discount = ""}.line()});
    // A single bad field drops its whole invoice, good lines included, and makes the read return
    // false; only F1 is listed.
    EXPECT_FALSE(readBif(file));
    EXPECT_EQ(column(invoice_column::kNumber), (Rows{"F1"}));
    EXPECT_EQ(screen.rowCountText(), "1");
    const auto& m = ui.messages.at(0);
    EXPECT_EQ(m.title, "Dikkat");
    EXPECT_EQ(m.icon, MessageIcon::Error);
    // Each bad field is quoted with its line and caption, after its dot has been turned into a
    // comma, as in "12,3X".
    EXPECT_EQ(m.text, "Fatura dosyasında sayı olmayan alanlar var: " + dir.file("f.bif") +
                          "\r\nBu satırların faturaları listeye alınmadı:"
                          "\r\nSatır 3, Toplam Tutar: \"12,3X\""
                          "\r\nSatır 6, Miktar: \"1O,00\""
                          "\r\nSatır 9, Tahsilat Oranı: \"%50\""
                          "\r\nSatır 10, İndirim Toplamı: \"\"");
}

TEST_F(BifReaderTest, LinesMayEndWithLineFeedsOnly) {
    std::string file =
        bifFile({BifHeader{.number = "F1"}.line(), BifProduct{}.line(), BifHeader{.number = "F2"}.line()});
    // Removes every carriage return so each line ends with a line feed alone.
    std::erase(file, '\r');
    ASSERT_TRUE(readBif(file));
    EXPECT_EQ(column(invoice_column::kNumber), (Rows{"F1", "F2"}));
}

TEST_F(BifReaderTest, UnreadableFileIsReported) {
    // A first successful read fills the list, so the test can show that a failed read empties it
    // again.
    ASSERT_TRUE(readExample());
    // The fake file dialog answers with a file this test never writes into the folder.
    ui.fileAnswers.push_back(dir.file("yok.bif"));
    EXPECT_FALSE(screen.faturaOku());
    EXPECT_TRUE(screen.invoiceList().empty());
    EXPECT_EQ(screen.rowCountText(), "0");
    EXPECT_FALSE(screen.faturadosyasiyuklemetamam());
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_NE(ui.lastMessage().text.find(dir.file("yok.bif")), std::string::npos);
}

TEST_F(BifReaderTest, CounterThatIsNotANumberStopsTheRead) {
    // A counter file holding text rather than a number stops the read before any row is added.
    dir.write("kasacariislemno.vyk", "kırk bir\r\n");
    EXPECT_FALSE(readExample());
    EXPECT_TRUE(screen.invoiceList().empty());
    EXPECT_NE(ui.lastMessage().text.find("kasacariislemno.vyk"), std::string::npos);
}

TEST_F(BifReaderTest, MissingCounterStartsFromZero) {
    // With the counter file gone, counting starts from zero: the first invoice gets number 2 and
    // two invoices leave the counter at 3.
    std::filesystem::remove(dir.file("kasacariislemno.vyk"));
    readExample();
    EXPECT_EQ(screen.invoiceList().cell(0, invoice_column::kTransaction), "NT000002");
    EXPECT_EQ(screen.kasasayaci(), 3);
}

TEST_F(BifReaderTest, WithoutLogoConnectionTheListHasNoEInvoiceFlags) {
    // With NoEInvoiceConnection both invoices are still listed, but a single error message takes
    // the place of the e-invoice flags.
    NoEInvoiceConnection none;
    // A second screen on the fixture's UI, clock, folder and settings; it is loaded with
    // ekranYukle before faturaOku reads the example file.
    FaturaEkrani other(ui, clock, dir.folder(), settings, none);
    other.ekranYukle();
    ui.fileAnswers.push_back(test::fixture("invoice/ornek.bif"));
    other.faturaOku();
    EXPECT_EQ(other.invoiceList().rowCount(), 2u);
    EXPECT_EQ(ui.lastMessage().text, "Logo veritabanı bağlantısı yok. E-Fatura Okunurken Hata Oluştu");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
}

TEST_F(BifReaderTest, EInvoiceLookupStopsAtTheFirstFailureKeepingEarlierFlags) {
    // B fails after A is accepted, so the lookup stops there: C is never asked and gets no flag,
    // though it would be accepted.
    einvoices.accepting = {"A", "C"};
    einvoices.failFor = "B";
    readBif(bifFile(
        {BifHeader{.customer = "A"}.line(), BifHeader{.customer = "B"}.line(), BifHeader{.customer = "C"}.line()}));
    EXPECT_EQ(column(invoice_column::kEInvoice), (Rows{"Evet", "", ""}));
    EXPECT_EQ(ui.lastMessage().text, "Bağlantı koptu. E-Fatura Okunurken Hata Oluştu");
    EXPECT_EQ(einvoices.asked, (Rows{"A", "B"}));
}

TEST_F(BifReaderTest, SalespersonOfTheFirstMatchingMapRow) {
    // Adds map rows 009 for S0012 and 007 for an empty salesperson; screen.yukle() is called after
    // the inserts and before the read.
    test::settingsExecute(dir.folder(), SettingsFile::Data, "insert into per (kod, per) values (?,?)",
                          {"009", "S0012"});
    test::settingsExecute(dir.folder(), SettingsFile::Data, "insert into per (kod, per) values (?,?)", {"007", ""});
    screen.yukle();
    readBif(bifFile({BifHeader{.salesperson = "S0012"}.line(), BifHeader{.salesperson = "S9"}.line(),
                     BifHeader{.salesperson = ""}.line()}));
    // S0012 still maps to 005, as in the worked example, because the first matching row wins over
    // the added 009; S9 has no row, and an empty salesperson matches 007.
    EXPECT_EQ(column(invoice_column::kSalesperson), (Rows{"005", "", "007"}));
    // The supplier's own salesperson code is always kept as read, matched or not.
    EXPECT_EQ(column(invoice_column::kSupplierSalesperson), (Rows{"S0012", "S9", ""}));
}

}  // namespace
}  // namespace kavrel
