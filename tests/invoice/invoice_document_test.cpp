/*
 * Tests the invoice document builders and FaturaEkrani's save. First the free functions
 * invoiceDiscountRate, invoiceCollectionTag, appendInvoiceText and kasaNakitYolu are checked
 * against worked values. InvoiceSaveTest then reads example files, sets up the screen and calls
 * logoXmlKaydet or kaydet. It compares the written bytes, the counters in kasacariislemno.vyk and
 * iadefisno.vyk, and the messages. Outside return mode a save writes an invoice document plus a
 * -KASANAKIT cash document beside it. Either both are placed and the counter advances, or files
 * and counters stay as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/state_file.h"
#include "invoice/invoice_screen_fixture.h"
#include "transfer/invoice/cash_document.h"
#include "transfer/invoice/invoice_document.h"

namespace kavrel {
namespace {

using test::bifFile;
using test::BifHeader;
using test::BifProduct;
using Rows = std::vector<std::string>;

// Counts overlapping occurrences too, since each search restarts one character after the previous
// hit; an empty part matches at every position and gives text.size() + 1.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(InvoiceDiscountRate, WorkedExample) {
    struct Case {
        TaxOptions tax;
        float gross;
        const char* rate;
    };
    // The rate is the discount over the gross in percent, so 10 over 200 gives 5. With only the
    // second flag on, the expected value is 5 / 1.18 = 4.23728814; with the first or third flag
    // also on, it stays 5. A gross of 0 gives "0" instead of a division.
    const Case cases[] = {
        {{false, false, false}, 200, "5.00000000"}, {{true, false, false}, 200, "5.00000000"},
        {{false, true, false}, 200, "4.23728814"},  {{true, true, true}, 200, "5.00000000"},
        {{false, true, true}, 200, "5.00000000"},   {{false, false, false}, 0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(invoiceDiscountRate(10, c.gross, c.tax), c.rate) << c.tax.kdvuygula << c.tax.ekvergikdv;
}

TEST(InvoiceCollectionTag, PurchaseOnlyForTwentyAndForty) {
    // Only the two purchase type texts choose PURCHASE_INVOICES; return types, the empty text and
    // a bare "2" all fall back to SALES_INVOICES.
    const std::pair<const char*, const char*> cases[] = {
        {"10 (Satış Faturaları)", "SALES_INVOICES"},
        {"20 (Alış Faturaları)", "PURCHASE_INVOICES"},
        {"30 (Satış İade)", "SALES_INVOICES"},
        {"40 (Alış İade)", "PURCHASE_INVOICES"},
        {"80 (Satış)", "SALES_INVOICES"},
        {"", "SALES_INVOICES"},
        {"2", "SALES_INVOICES"},
    };
    for (const auto& [type, tag] : cases) EXPECT_EQ(invoiceCollectionTag(type), tag) << type;
}

class InvoiceTextTest : public testing::Test {
protected:
    std::string text() {
        std::string out;
        // The timestamp is fixed so the output is the same on every run; each call builds the text
        // afresh from row, lines and settings.
        appendInvoiceText(out, row, lines, settings, {2024, 3, 7, 9, 5, 3});
        return out;
    }

    // A line whose figures are all "0" but these.
    void addLine(const std::string& quantity, const std::string& price) {
        WorkingLine line{.productCode = "U1",
                         .productName = "0",
                         .quantity = quantity,
                         .unitPrice = price,
                         .vatRate = "0",
                         .amount = "0",
                         .gross = "0",
                         .unit = "PK",
                         .dealerValue = "0",
                         .dealerMargin = "0",
                         .marginVat = "0"};
        lines.push_back(line);
    }

    // The row has 18 cells, as many as the invoice list's columns, with only cells 0, 2 and 4
    // preset.
    std::vector<std::string> row = [] {
        std::vector<std::string> r(18);
        r[0] = "C1";
        r[2] = "F1";
        r[4] = "01.03.2024";
        return r;
    }();
    std::vector<WorkingLine> lines;
    InvoiceDocumentSettings settings;
};

TEST_F(InvoiceTextTest, EInvoiceMarkersOnlyForEvet) {
    // Only "Evet" adds the EINVOICE, EDURATION_TYPE and PROFILE_ID elements. Other spellings and
    // the empty cell leave a blank indented line in their place, between TRADING_GRP and
    // VATEXCEPT_REASON.
    row[invoice_column::kEInvoice] = "Evet";
    const std::string yes = text();
    EXPECT_NE(yes.find("    <EINVOICE>1</EINVOICE>\r\n"), std::string::npos);
    EXPECT_NE(yes.find("    <EDURATION_TYPE>0</EDURATION_TYPE>\r\n"), std::string::npos);
    EXPECT_NE(yes.find("    <PROFILE_ID>1</PROFILE_ID>\r\n"), std::string::npos);
    for (const char* spelling : {"evet", "EVET", ""}) {
        row[invoice_column::kEInvoice] = spelling;
        const std::string no = text();
        EXPECT_EQ(no.find("EINVOICE"), std::string::npos);
        EXPECT_EQ(no.find("PROFILE_ID"), std::string::npos);
        EXPECT_NE(no.find("<TRADING_GRP></TRADING_GRP>\r\n    \r\n    <VATEXCEPT_REASON>"), std::string::npos);
    }
}

TEST_F(InvoiceTextTest, LinesDiscountsAndTypes) {
    addLine("2,5", "50");
    addLine("1.000,5", "100");
    lines[1].kind = "1";
    lines[0].discountRates[0] = "2,5";
    lines[0].discountRates[2] = "-1";
    lines[0].discountRates[3] = "x";
    lines[0].discountRates[8] = "10";
    settings.tax.ekvrg = true;
    const std::string t = text();
    EXPECT_EQ(count(t, "<TYPE>0</TYPE>"), 1u);
    EXPECT_EQ(count(t, "<TYPE>4</TYPE>"), 1u);
    EXPECT_EQ(count(t, "<TYPE>2</TYPE>"), 2u);
    EXPECT_NE(t.find("<QUANTITY>2.5</QUANTITY>"), std::string::npos);
    EXPECT_NE(t.find("<QUANTITY>1.000.5</QUANTITY>"), std::string::npos);  // copied, not reformatted
    EXPECT_NE(t.find("<DISCOUNT_RATE>2.5</DISCOUNT_RATE>"), std::string::npos);
    EXPECT_NE(t.find("<DISCOUNT_RATE>10</DISCOUNT_RATE>"), std::string::npos);
    EXPECT_EQ(count(t, "<ADD_TAX_RATE>0.18</ADD_TAX_RATE>"), 2u);
    EXPECT_EQ(count(t, " <TRANSACTION>"), 2u + 2u);
    EXPECT_EQ(t.find("DETAIL_LEVEL>1<"), std::string::npos);  // no invoice discount
    // The line discount follows its line after a line break.
    EXPECT_NE(t.find("      </TRANSACTION>\r\n\r\n\t <TRANSACTION>\r\n        <TYPE>2</TYPE>"), std::string::npos);
}

TEST_F(InvoiceTextTest, InvoiceDiscountAfterTheLastLine) {
    addLine("2", "50");
    addLine("1", "100");
    // The invoice discount of 10 is written once after the last line, at DETAIL_LEVEL 1 and with
    // no blank line before it. Its rate equals the worked example's 5 / 1.18, and the lines come
    // to 2 × 50 + 1 × 100 = 200.
    row[invoice_column::kDiscountTotal] = "10,0000";
    settings.tax.kdvuygula = true;
    const std::string t = text();
    EXPECT_NE(t.find("      </TRANSACTION>\r\n\t <TRANSACTION>\r\n        <TYPE>2</TYPE>\r\n"
                     "        <MASTER_CODE></MASTER_CODE>\r\n        <DETAIL_LEVEL>1</DETAIL_LEVEL>\r\n"
                     "        <SOURCEINDEX></SOURCEINDEX>\r\n"),
              std::string::npos);
    EXPECT_NE(t.find("<DISCOUNT_RATE>4.23728814</DISCOUNT_RATE>"), std::string::npos);
    EXPECT_NE(t.find("<GL_CODE1></GL_CODE1>"), std::string::npos);
    EXPECT_TRUE(t.ends_with(" </TRANSACTION>\r\n    </TRANSACTIONS>\r\n  </INVOICE>\r\n"));
}

TEST_F(InvoiceTextTest, InvoiceWithoutLines) {
    EXPECT_TRUE(text().ends_with("    <TRANSACTIONS>\r\n    </TRANSACTIONS>\r\n  </INVOICE>\r\n"));
    // With no lines, a positive total still writes the invoice discount, at rate 0 since the gross
    // is 0; totals that are empty, zero, negative or not numbers write none.
    row[invoice_column::kDiscountTotal] = "5,0000";
    const std::string t = text();
    EXPECT_NE(t.find("    <TRANSACTIONS>\r\n\t <TRANSACTION>"), std::string::npos);
    EXPECT_NE(t.find("<DISCOUNT_RATE>0</DISCOUNT_RATE>"), std::string::npos);
    for (const char* total : {"", "0", "-3", "abc"}) {
        row[invoice_column::kDiscountTotal] = total;
        EXPECT_EQ(text().find("<TYPE>2</TYPE>"), std::string::npos) << total;
    }
}

TEST_F(InvoiceTextTest, ReturnModeTurnsBothTypesToThree) {
    // With no lines, both TYPE elements in the text become 3 and none is 8.
    settings.returnMode = true;
    const std::string t = text();
    EXPECT_EQ(count(t, "<TYPE>3</TYPE>"), 2u);
    EXPECT_EQ(count(t, "<TYPE>8</TYPE>"), 0u);
}

TEST_F(InvoiceTextTest, ValuesAreEscapedAndPlaceholderWordsInValuesStay) {
    // Values are XML-escaped (& as &amp;, < and > as &lt; and &gt;), and the word belgeno inside a
    // value is copied as it is rather than replaced.
    row[invoice_column::kCustomerCode] = "A&B belgeno";
    settings.specialCode = "<OZ>";
    const std::string t = text();
    EXPECT_NE(t.find("<ARP_CODE>A&amp;B belgeno</ARP_CODE>"), std::string::npos);
    EXPECT_NE(t.find("<AUXIL_CODE>&lt;OZ&gt;</AUXIL_CODE>"), std::string::npos);
}

TEST(KasaNakitYolu, EndingReplacedInAnyCaseOrAppended) {
    // A .xml ending in any letter case is replaced by -KASANAKIT.xml, any other path gets it
    // appended, and a bare ".xml" becomes just "-KASANAKIT.xml".
    const std::pair<const char*, const char*> cases[] = {
        {"/out/iade-05.03.2024.xml", "/out/iade-05.03.2024-KASANAKIT.xml"},
        {"/out/fatura.XML", "/out/fatura-KASANAKIT.xml"},
        {"/out/fatura", "/out/fatura-KASANAKIT.xml"},
        {"x", "x-KASANAKIT.xml"},
        {".xml", "-KASANAKIT.xml"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(kasaNakitYolu(in), out) << in;
}

class InvoiceSaveTest : public test::InvoiceScreenTest {
protected:
    // The screen as the expected documents were made.
    void prepare() {
        // Customer 120.01.005 is made an e-invoice customer before the read; messages are cleared
        // afterwards so tests count only the save's own.
        einvoices.accepting = {"120.01.005"};
        ASSERT_TRUE(readExample());
        screen.c3Sec("MERKEZ");
        screen.c1Sec("18");
        screen.c5Sec("1<>P30");
        screen.c4Sec("OZ1");
        screen.ekvergikdvTikla(true);
        screen.fattumsec();
        ui.messages.clear();
    }

    std::string saved(const std::string& name) { return test::readBytes(dir.file(name)); }
};

TEST_F(InvoiceSaveTest, DocumentsByteForByte) {
    prepare();
    ui.fileAnswers.push_back(dir.file("fatura.xml"));
    ASSERT_TRUE(screen.logoXmlKaydet());

    // The save dialog opens in a folder under the working folder and proposes iade- plus the
    // clock's date, 07.03.2024, even outside return mode.
    const auto& dialog = ui.dialogs.back();
    EXPECT_TRUE(dialog.save);
    EXPECT_EQ(dialog.request.title, "Fatura Dosyası Seçin");
    EXPECT_EQ(dialog.request.filter, "Xml Dosyaları (xml)|*.xml");
    EXPECT_EQ(dialog.request.proposedName, "iade-07.03.2024.xml");
    EXPECT_EQ(dialog.request.initialFolder, dir.file("logo xml"));

    const std::string expected = test::readBytes(test::fixture("invoice/fatura-expected.xml"));
    EXPECT_EQ(saved("fatura.xml"), expected) << test::firstDifference(expected, saved("fatura.xml"));
    const std::string cash = test::readBytes(test::fixture("invoice/fatura-expected-KASANAKIT.xml"));
    EXPECT_EQ(saved("fatura-KASANAKIT.xml"), cash) << test::firstDifference(cash, saved("fatura-KASANAKIT.xml"));
    // The cash counter moves from 41 to 44, no return counter file is created outside return mode,
    // and the cash message comes before the invoice message.
    EXPECT_EQ(saved("kasacariislemno.vyk"), " 44 \r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("iadefisno.vyk")));

    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "Kasa Nakit Xml Dönüşümü Tamamlandı...");
    EXPECT_EQ(ui.messages[0].title, "Tamam");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(ui.messages[1].text, "Xml Dönüşümü Tamamlandı...");
    EXPECT_EQ(ui.messages[1].title, "Tamam");
    // A save changes no row, tick or mode.
    EXPECT_EQ(screen.invoiceList().checkedCount(), 2u);
    EXPECT_EQ(screen.iademodu(), 0);
}

// The save loads each invoice's lines itself; l3 then shows the ones it loaded last.
TEST_F(InvoiceSaveTest, WorkingLinesShowTheLastInvoiceSaved) {
    prepare();
    // An invoice without lines is loaded first so its empty working list can be told apart from
    // what the save loads. With row 1 unticked, only row 0 is saved and its two lines, U200 last,
    // remain. A later save with nothing ticked still succeeds and loads nothing, so they stay.
    ASSERT_TRUE(screen.liste3yukle("A000124"));  // an invoice without lines
    ASSERT_EQ(screen.workingLines().rowCount(), 0u);
    screen.satirIsaretle(1, false);
    ASSERT_TRUE(screen.kaydet(dir.file("f.xml")));
    ASSERT_EQ(screen.workingLines().rowCount(), 2u);
    EXPECT_EQ(screen.workingLines().cell(1, working_line_column::kProductCode), "U200");
    screen.tumsecimkaldir();
    ASSERT_TRUE(screen.kaydet(dir.file("g.xml")));  // nothing loaded: l3 stays
    EXPECT_EQ(screen.workingLines().rowCount(), 2u);
}

TEST_F(InvoiceSaveTest, TypedGeneralVatGoesIntoTheHeader) {
    prepare();
    EXPECT_EQ(screen.generalVat(), "18");
    // The typed value replaces the general VAT of 18 in the header's VAT_RATE.
    screen.kdyazYaz("8");
    ASSERT_TRUE(screen.kaydet(dir.file("f.xml")));
    const std::string doc = saved("f.xml");
    EXPECT_NE(doc.find("\r\n    <VAT_RATE>8</VAT_RATE>\r\n"), std::string::npos);
    EXPECT_EQ(doc.find("\r\n    <VAT_RATE>18</VAT_RATE>\r\n"), std::string::npos);
}

TEST_F(InvoiceSaveTest, CounterAcrossReadSaveRead) {
    prepare();
    ASSERT_TRUE(screen.kaydet(dir.file("a.xml")));
    // After the save moved the counter to 44, a read numbers the two invoices NT000046 and
    // NT000047 from the file.
    ASSERT_TRUE(screen.dervanfaturabaslikoku());
    EXPECT_EQ(column(invoice_column::kTransaction), (Rows{"NT000046", "NT000047"}));
    // Reading again without saving gives the same numbers out again.
    ASSERT_TRUE(screen.dervanfaturabaslikoku());
    EXPECT_EQ(column(invoice_column::kTransaction), (Rows{"NT000046", "NT000047"}));
}

// The collection screen shares the counter: when it used numbers between
// this read and its save, saving would give the same transaction numbers out
// twice and set the counter back.
TEST_F(InvoiceSaveTest, CounterUsedElsewhereSinceTheReadStopsTheSave) {
    prepare();
    // The counter now differs from the 41 the read started from, so the save writes neither
    // document, leaves 44 in place and names the counter file in an error. A fresh read numbers
    // from 44, and saving then moves the counter to 47.
    dir.write("kasacariislemno.vyk", " 44 \r\n");  // three collections saved meanwhile
    EXPECT_FALSE(screen.kaydet(dir.file("k.xml")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("k.xml")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("k-KASANAKIT.xml")));
    EXPECT_EQ(saved("kasacariislemno.vyk"), " 44 \r\n");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_NE(ui.lastMessage().text.find(dir.file("kasacariislemno.vyk")), std::string::npos);
    // Read again, the invoices are numbered on from there and can be saved.
    ASSERT_TRUE(screen.dervanfaturabaslikoku());
    EXPECT_EQ(column(invoice_column::kTransaction), (Rows{"NT000046", "NT000047"}));
    screen.fattumsec();
    ASSERT_TRUE(screen.kaydet(dir.file("k.xml")));
    EXPECT_EQ(saved("kasacariislemno.vyk"), " 47 \r\n");
}

TEST_F(InvoiceSaveTest, TheSameReadCanBeSavedAgain) {
    prepare();
    // The file still holds the 44 the first save wrote, so the second save passes the check,
    // writes identical bytes and leaves 44. A 46 written in between stops the third save and is
    // not overwritten.
    ASSERT_TRUE(screen.kaydet(dir.file("a.xml")));
    ASSERT_TRUE(screen.kaydet(dir.file("b.xml")));
    EXPECT_EQ(saved("a.xml"), saved("b.xml"));
    EXPECT_EQ(saved("kasacariislemno.vyk"), " 44 \r\n");
    // Numbers used elsewhere after the first save stop the next one.
    dir.write("kasacariislemno.vyk", " 46 \r\n");
    EXPECT_FALSE(screen.kaydet(dir.file("c.xml")));
    EXPECT_EQ(saved("kasacariislemno.vyk"), " 46 \r\n");
}

TEST_F(InvoiceSaveTest, OnlyTickedRowsInListOrder) {
    readBif(bifFile({BifHeader{.number = "F1"}.line(), BifProduct{.code = "U100"}.line(),
                     BifHeader{.number = "F2"}.line(), BifProduct{.code = "U100"}.line(),
                     BifHeader{.number = "F3"}.line(), BifProduct{.code = "U100"}.line()}));
    screen.c3Sec("MERKEZ");
    // Only rows 0 and 2 are ticked, so both documents leave F2 out and F1 precedes F3.
    screen.satirIsaretle(0, true);
    screen.satirIsaretle(2, true);
    ASSERT_TRUE(screen.kaydet(dir.file("b.xml")));
    const std::string doc = saved("b.xml");
    EXPECT_EQ(count(doc, "<INVOICE DBOP"), 2u);
    EXPECT_LT(doc.find("<NUMBER>F1</NUMBER>"), doc.find("<NUMBER>F3</NUMBER>"));
    EXPECT_EQ(doc.find("F2"), std::string::npos);
    // Collections of the ticked invoices only.
    const std::string cash = saved("b-KASANAKIT.xml");
    EXPECT_EQ(count(cash, "<SD_TRANSACTION DBOP"), 2u);
    EXPECT_NE(cash.find("<DOC_NUMBER>F3</DOC_NUMBER>"), std::string::npos);
    EXPECT_EQ(cash.find("F2"), std::string::npos);
}

TEST_F(InvoiceSaveTest, PurchaseTypesWritePurchaseInvoices) {
    prepare();
    // The type choice reads the file again, so all rows are ticked once more before saving. A
    // purchase type gives the PURCHASE_INVOICES root under the ISO-8859-9 declaration, and the two
    // invoices still hold four TYPE 8 elements.
    screen.fatbilgiSec("40 (Alış İade)");
    screen.fattumsec();
    ASSERT_TRUE(screen.kaydet(dir.file("c.xml")));
    const std::string doc = saved("c.xml");
    EXPECT_TRUE(doc.starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\r\n<PURCHASE_INVOICES>\r\n <INVOICE"));
    EXPECT_TRUE(doc.ends_with("  </INVOICE>\r\n </PURCHASE_INVOICES>\r\n"));
    EXPECT_EQ(count(doc, "<TYPE>8</TYPE>"), 4u);
}

TEST_F(InvoiceSaveTest, CashDocumentOnlyForRateExactlyHundred) {
    readBif(bifFile({BifHeader{.number = "F1", .total = "1.234.50"}.line()}));
    screen.c3Sec("MERKEZ");
    ASSERT_EQ(screen.invoiceList().rowCount(), 0u);  // "1,234,50" is not a number
    readBif(bifFile({BifHeader{.number = "F1"}.line(), BifHeader{.number = "F2"}.line(),
                     BifHeader{.number = "F3"}.line(), BifHeader{.number = "F4"}.line()}));
    screen.fattumsec();
    // " 100 " counts once trimmed, but "100,0000" and "50,0000" do not, and row 3 is unticked, so
    // only F1 gets a cash transaction. Its amount "1.234,50" appears seven times as 1234.50, with
    // the thousands dot dropped and the comma made a dot.
    test::FaturaEkraniPeer::l1(screen).setCell(0, invoice_column::kCollectionRate, " 100 ");
    test::FaturaEkraniPeer::l1(screen).setCell(0, invoice_column::kCollectionAmount, "1.234,50");
    test::FaturaEkraniPeer::l1(screen).setCell(1, invoice_column::kCollectionRate, "100,0000");
    test::FaturaEkraniPeer::l1(screen).setCell(2, invoice_column::kCollectionRate, "50,0000");
    screen.satirIsaretle(3, false);
    ASSERT_TRUE(screen.kaydet(dir.file("d.xml")));
    const std::string cash = saved("d-KASANAKIT.xml");
    EXPECT_EQ(count(cash, "<SD_TRANSACTION DBOP"), 1u);
    EXPECT_EQ(count(cash, ">1234.50<"), 7u);
    EXPECT_NE(cash.find("<MASTER_TITLE>F1 Nolu Fatura Tahsilat\xFD</MASTER_TITLE>"), std::string::npos);
}

TEST_F(InvoiceSaveTest, EmptyCashDocumentIsStillWritten) {
    // No cash transaction results here, yet the cash document is written with only the
    // declaration, the root element and an empty line, and its success message still comes before
    // the invoice one.
    readBif(bifFile({BifHeader{.number = "F1"}.line(), test::bifCollection("1", "")}));
    screen.c3Sec("MERKEZ");
    screen.fattumsec();
    ASSERT_TRUE(screen.kaydet(dir.file("e.xml")));
    EXPECT_EQ(saved("e-KASANAKIT.xml"),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\r\n<SD_TRANSACTIONS>\r\n\r\n</SD_TRANSACTIONS>\r\n");
    EXPECT_EQ(ui.messages.at(ui.messages.size() - 2).text, "Kasa Nakit Xml Dönüşümü Tamamlandı...");
}

TEST_F(InvoiceSaveTest, ReturnModeSave) {
    // From counter 17, the two return documents become 18 and 19 and the file ends at 19. The
    // documents hold four TYPE 3 elements and none of 8, three line transactions, and the price
    // ".5000" as read. No cash document is written, the cash counter stays 41 and only the invoice
    // message appears.
    ui.fileAnswers.push_back(test::fixture("invoice/iade.xml"));
    dir.write("iadefisno.vyk", " 17 \r\n");
    ASSERT_TRUE(screen.iadeOku());
    screen.c3Sec("MERKEZ");
    screen.fattumsec();
    ASSERT_TRUE(screen.kaydet(dir.file("iade.xml")));
    const std::string doc = saved("iade.xml");
    EXPECT_EQ(count(doc, "<TYPE>3</TYPE>"), 4u);
    EXPECT_EQ(count(doc, "<TYPE>8</TYPE>"), 0u);
    EXPECT_EQ(count(doc, "<TRANSACTION>"), 3u);
    EXPECT_NE(doc.find("<DOC_NUMBER>0000000019</DOC_NUMBER>"), std::string::npos);
    EXPECT_NE(doc.find("<PRICE>.5000</PRICE>"), std::string::npos);
    EXPECT_EQ(saved("iadefisno.vyk"), " 19 \r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("iade-KASANAKIT.xml")));
    EXPECT_EQ(saved("kasacariislemno.vyk"), " 41 \r\n");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Xml Dönüşümü Tamamlandı...");
}

// "Fatura Oku" cancelled over a list of return documents switches the mode
// but leaves the documents in the list: they are still saved as returns, and
// the cash-transaction counter, which no distributor read advanced, is kept.
TEST_F(InvoiceSaveTest, ReturnDocumentsStaySavedAsReturnsAfterACancelledFaturaOku) {
    ui.fileAnswers.push_back(test::fixture("invoice/iade.xml"));
    dir.write("iadefisno.vyk", " 17 \r\n");
    ASSERT_TRUE(screen.iadeOku());
    EXPECT_FALSE(screen.faturaOku());
    ASSERT_EQ(screen.iademodu(), 0);
    screen.c3Sec("MERKEZ");
    screen.fattumsec();
    ASSERT_TRUE(screen.kaydet(dir.file("iade.xml")));
    const std::string doc = saved("iade.xml");
    EXPECT_EQ(count(doc, "<TYPE>3</TYPE>"), 4u);
    EXPECT_EQ(count(doc, "<TRANSACTION>"), 3u);
    EXPECT_EQ(saved("iadefisno.vyk"), " 19 \r\n");
    EXPECT_EQ(saved("kasacariislemno.vyk"), " 41 \r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("iade-KASANAKIT.xml")));
}

TEST_F(InvoiceSaveTest, SaveButtonRefusals) {
    // Refusals come in order, each before any save dialog opens: an empty list; then no company,
    // which also calls the setCompanyListOpener callback once; then no ticked row.
    EXPECT_FALSE(screen.logoXmlKaydet());
    EXPECT_EQ(ui.lastMessage().text, "Fatura Listesinde Kayıt Bulunamadı...!");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Warning);

    readExample();
    int opened = 0;
    screen.setCompanyListOpener([&] { ++opened; });
    EXPECT_FALSE(screen.logoXmlKaydet());
    EXPECT_EQ(ui.lastMessage().text, "Firma Seçiniz...!");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(opened, 1);

    screen.c3Sec("MERKEZ");
    EXPECT_FALSE(screen.logoXmlKaydet());
    EXPECT_EQ(ui.lastMessage().text, "Fatura Listesinden Seçim Yapılması Gerekiyor...!");
    EXPECT_TRUE(std::none_of(ui.dialogs.begin(), ui.dialogs.end(), [](const auto& d) { return d.save; }));

    screen.fattumsec();
    // With no queued answer the dialog counts as cancelled. Cancelling and an empty file name both
    // return false without any message, and the counter stays 41.
    ui.messages.clear();
    EXPECT_FALSE(screen.logoXmlKaydet());  // cancelled
    ui.fileAnswers.push_back(std::string());
    EXPECT_FALSE(screen.logoXmlKaydet());  // empty name
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(saved("kasacariislemno.vyk"), " 41 \r\n");
}

TEST_F(InvoiceSaveTest, PathIsTakenAsChosen) {
    prepare();
    // A name without .xml is used unchanged for the invoice document, while the cash path still
    // gets -KASANAKIT.xml appended.
    ui.fileAnswers.push_back(dir.file("fatura"));
    ASSERT_TRUE(screen.logoXmlKaydet());
    EXPECT_TRUE(std::filesystem::exists(dir.file("fatura")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("fatura-KASANAKIT.xml")));
}

TEST_F(InvoiceSaveTest, UnwritableDocumentStoresNothing) {
    prepare();
    // The folder yok does not exist, so the write fails. The only message is an error naming the
    // target, the counter stays 41 and no cash document appears.
    const std::string target = dir.file("yok/fatura.xml");
    EXPECT_FALSE(screen.kaydet(target));
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_NE(ui.lastMessage().text.find(target), std::string::npos);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(saved("kasacariislemno.vyk"), " 41 \r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("yok/fatura-KASANAKIT.xml")));
}

// The two documents are one unit: without the cash document the invoice
// document is not left in place either, and their numbers are free again.
TEST_F(InvoiceSaveTest, UnwritableCashDocumentIsReportedAndNothingIsPlaced) {
    prepare();
    // A directory at the cash document's path makes its write fail; the error names that path and
    // no "Tamam" message appears.
    std::filesystem::create_directory(dir.file("fatura-KASANAKIT.xml"));
    EXPECT_FALSE(screen.kaydet(dir.file("fatura.xml")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("fatura.xml")));
    EXPECT_EQ(saved("kasacariislemno.vyk"), " 41 \r\n");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_NE(ui.lastMessage().text.find(dir.file("fatura-KASANAKIT.xml")), std::string::npos);
    for (const auto& m : ui.messages) EXPECT_NE(m.title, "Tamam");
}

TEST_F(InvoiceSaveTest, InvoiceDateThatIsNotADateStopsTheSaveBeforeWriting) {
    prepare();
    // Row 1 of the example is invoice A000124, and 31.02.2024 is not a calendar day. The save
    // refuses before writing and names both the invoice and the date.
    test::FaturaEkraniPeer::l1(screen).setCell(1, invoice_column::kDate, "31.02.2024");
    EXPECT_FALSE(screen.kaydet(dir.file("g.xml")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("g.xml")));
    EXPECT_NE(ui.lastMessage().text.find("A000124"), std::string::npos);
    EXPECT_NE(ui.lastMessage().text.find("31.02.2024"), std::string::npos);
    EXPECT_EQ(saved("kasacariislemno.vyk"), " 41 \r\n");
}

TEST_F(InvoiceSaveTest, FileChangedSinceTheReadStopsTheSave) {
    readBif(bifFile({BifHeader{.number = "F1"}.line(), BifProduct{}.line()}));
    screen.c3Sec("MERKEZ");
    screen.fattumsec();
    // The save reads the distributor file again instead of relying on the list. After a rewrite
    // with price "?", it stops with an error containing "satır 2, Birim Fiyat", writes nothing and
    // leaves the counter at 41.
    dir.write("f.bif", bifFile({BifHeader{.number = "F1"}.line(), BifProduct{.price = "?"}.line()}));
    EXPECT_FALSE(screen.kaydet(dir.file("h.xml")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("h.xml")));
    EXPECT_NE(ui.lastMessage().text.find("satır 2, Birim Fiyat"), std::string::npos);
    EXPECT_EQ(saved("kasacariislemno.vyk"), " 41 \r\n");
}

}  // namespace
}  // namespace kavrel
