/*
 * Checks how the invoice screen reads a return report. iadeOku asks for an XML file through the
 * fake UI and takes the return counter from iadefisno.vyk. It cuts each header into a customer
 * code and a title, gives each header the next document number and collects the product lines
 * under it. A document with any line that cannot be placed is left out, and all such lines are
 * listed in one message. Read documents are then loaded into the working lines with
 * liste3yukleiade under the VAT switches, and into the line display with dervaniadedetayliokuxml.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "invoice/invoice_screen_fixture.h"
#include "transfer/invoice/return_reader.h"

namespace kavrel {
namespace {

using Rows = std::vector<std::string>;

// A header line: the reader cuts the text inside TextValue into customer code and title.
std::string headerLine(const std::string& text) {
    return "<FormattedReportObject><TextValue>" + text + "</TextValue></FormattedReportObject>\n";
}

// A value line: the FieldName attribute tells the reader which part of the current product the
// FormattedValue fills.
std::string fieldLine(const std::string& name, const std::string& value) {
    return "<FormattedReportObject FieldName=\"" + name + "\"><FormattedValue>" + value +
           "</FormattedValue></FormattedReportObject>\n";
}

// One whole product as four value lines in the order the reader expects: code, description,
// quantity, amount; the description is the code prefixed by AD.
std::string product(const std::string& code, const std::string& quantity, const std::string& amount) {
    return fieldLine("{Product.ProductCode}", code) + fieldLine("{Product.ProductDescription}", "AD " + code) +
           fieldLine("{Product.Quantity}", quantity) + fieldLine("{Product.Amount}", amount);
}

class ReturnReaderTest : public test::InvoiceScreenTest {
protected:
    void SetUp() override {
        InvoiceScreenTest::SetUp();
        // Every test starts from a counter of 17, so the first document read is numbered
        // 0000000018; the spaces around the number are accepted.
        dir.write("iadefisno.vyk", " 17 \r\n");
    }

    bool readReport(const std::string& content) {
        // Queues the written path as the fake UI's answer to the next file dialog, then reads and
        // returns iadeOku's result.
        ui.fileAnswers.push_back(dir.write("rapor.xml", content));
        return screen.iadeOku();
    }

    bool readFixture() {
        ui.fileAnswers.push_back(test::fixture("invoice/iade.xml"));
        return screen.iadeOku();
    }

    // One stored return line as its cells, so a whole line is compared at once.
    Rows returnLine(std::size_t r) const { return returnLineRow(screen.returnLines().at(r)); }
};

TEST_F(ReturnReaderTest, WorkedExample) {
    clock.set({2024, 3, 5, 10, 0, 0});
    ASSERT_TRUE(readFixture());
    ASSERT_EQ(screen.invoiceList().rowCount(), 2u);
    // 57,60 is document 18's single line, 12 at 4,8000; the date cell is the clock's day written
    // as dd.mm.yyyy.
    EXPECT_EQ(row(0), (Rows{"120.01.005", "ÖRNEK BÜFE", "0000000018", "0000000018", "05.03.2024", "", "", "", "57,60",
                            "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(row(1)[invoice_column::kNumber], "0000000019");
    EXPECT_EQ(row(1)[invoice_column::kCustomerName], "KÖŞE BAKKAL");
    // 15,40 is the sum of document 19's two lines, 14,40 + 1,00.
    EXPECT_EQ(row(1)[8], "15,40");
    ASSERT_EQ(screen.returnLines().size(), 3u);
    EXPECT_EQ(returnLine(0), (Rows{"0000000018", "U100", "URUN A", "12", "4,8000", "57,60", "", ""}));
    EXPECT_EQ(returnLine(1), (Rows{"0000000019", "U200", "URUN B", "3", "4,8000", "14,40", "", ""}));
    // 1,00 over 2 gives 0,5 with four decimals, written without its leading zero.
    EXPECT_EQ(returnLine(2), (Rows{"0000000019", "U300", "URUN C", "2", ",5000", "1,00", "", ""}));
    // The counter ends at the last number handed out, 19, two past the stored 17.
    EXPECT_EQ(screen.iadesayaci(), 19);
    EXPECT_EQ(screen.iademodu(), 1);
    EXPECT_TRUE(screen.faturadosyasiyuklemetamam());
    EXPECT_EQ(screen.rowCountText(), "2");
    EXPECT_EQ(screen.bar1(), "FATURA [iade.xml]");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(einvoices.asked.empty());
    EXPECT_EQ(ui.dialogs.at(0).request.title, "İade Fatura Dosyası Seçin");
    EXPECT_EQ(ui.dialogs.at(0).request.filter, "Xml Dosyaları (xml)|*.xml");
    // The work file holds the report in Windows-1254.
    const std::string work = test::readBytes(dir.file("iadefatura.vyk"));
    EXPECT_NE(work.find("Bayi Ticari \xDCnvan\xFD: \xD6RNEK B\xDC"
                        "FE</TextValue>"),
              std::string::npos);
    // 20 is the length of the closing tag plus CR LF, so the work file ends on a complete line.
    EXPECT_EQ(work.substr(work.size() - 20), "</FormattedReport>\r\n");
}

TEST_F(ReturnReaderTest, MissingCounterFileIsCreatedAndReported) {
    std::filesystem::remove(dir.file("iadefisno.vyk"));
    ASSERT_TRUE(readFixture());
    EXPECT_EQ(screen.invoiceList().cell(0, invoice_column::kNumber), "0000000001");
    // The document got number 1 while the file still holds 0, so reading does not write the
    // counter back.
    EXPECT_EQ(test::readBytes(dir.file("iadefisno.vyk")), "0\r\n");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("iadefisno.vyk"), std::string::npos);
    // The missing file is only reported, with a single OK button, and the read goes on.
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
}

TEST_F(ReturnReaderTest, CounterFileThatIsNotANumberIsKeptAndStopsTheRead) {
    // A counter that does not parse stops the read before any row is added; the file is left as it
    // was and the message quotes its text.
    dir.write("iadefisno.vyk", "on yedi\r\n");
    EXPECT_FALSE(readFixture());
    EXPECT_TRUE(screen.invoiceList().empty());
    EXPECT_EQ(test::readBytes(dir.file("iadefisno.vyk")), "on yedi\r\n");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_NE(ui.lastMessage().text.find("on yedi"), std::string::npos);
}

TEST_F(ReturnReaderTest, CounterIsTheLastLineOfTheFile) {
    // Only the last non-empty line counts: the trailing empty line is skipped, 41 is trimmed and
    // the first document becomes 42.
    dir.write("iadefisno.vyk", " 3 \r\n 41 \r\n\r\n");
    ASSERT_TRUE(readFixture());
    EXPECT_EQ(screen.invoiceList().cell(0, invoice_column::kNumber), "0000000042");
}

TEST_F(ReturnReaderTest, ReportWithoutRecognisedLinesStillSwitchesToReturnMode) {
    // A normal read first, so the switch of iademodu from 0 to 1 can be seen.
    readExample();
    ASSERT_EQ(screen.iademodu(), 0);
    // With no header or value line the read still succeeds and sets return mode 1, but with no
    // rows the loaded flag stays false and the count shows 0.
    EXPECT_TRUE(readReport("<FormattedReport>\n<Baska>satir</Baska>\n</FormattedReport>\n"));
    EXPECT_TRUE(screen.invoiceList().empty());
    EXPECT_TRUE(screen.returnLines().empty());
    EXPECT_FALSE(screen.faturadosyasiyuklemetamam());
    EXPECT_EQ(screen.rowCountText(), "0");
    EXPECT_EQ(screen.iademodu(), 1);
}

TEST_F(ReturnReaderTest, HeaderCutting) {
    struct Case {
        std::string text, code, title;
    };
    // The title ends at the first run of two spaces, so ŞEN  MARKET LTD gives ŞEN, and two spaces
    // straight after the colon give an empty title; spaces around the code are dropped.
    const Case cases[] = {
        {"Kod: 120.01.005 Bayi Ticari Ünvanı: ÖRNEK BÜFE", "120.01.005", "ÖRNEK BÜFE"},
        {"Kod: 120.01.006 Bayi Ticari Ünvanı: ŞEN  MARKET LTD", "120.01.006", "ŞEN"},
        {"Kod:  120.01.007  Bayi Ticari Ünvanı:  KÖŞE", "120.01.007", ""},
    };
    std::string report;
    for (const auto& c : cases) report += headerLine(c.text);
    // "Kod:" is recognised in any case but cut in its own spelling only, so
    // this header does not come apart into code and title.
    report += headerLine("kod: 120.01.008 Bayi Ticari Ünvanı: X");
    // One header that cannot be cut makes the read fail, yet the three good headers, which own no
    // products, stay in the list.
    EXPECT_FALSE(readReport(report));
    ASSERT_EQ(screen.invoiceList().rowCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(screen.invoiceList().cell(i, invoice_column::kCustomerCode), cases[i].code) << cases[i].text;
        EXPECT_EQ(screen.invoiceList().cell(i, invoice_column::kCustomerName), cases[i].title) << cases[i].text;
    }
    EXPECT_NE(ui.lastMessage().text.find("Satır 4, başlıktan bayi kodu ve unvanı ayrılamadı"), std::string::npos);
}

TEST_F(ReturnReaderTest, LinesThatCannotBePlacedAreReportedAndTheirDocumentsLeftOut) {
    const std::string report = fieldLine("{Product.ProductCode}", "ONCE") +                   // 1: before any header
                               headerLine("Kod: A1 Bayi Ticari Ünvanı: BIR") +                // 2
                               fieldLine("{Product.Quantity}", "5") +                         // 3: before its product
                               headerLine("Kod: A2 Bayi Ticari Ünvanı: IKI") +                // 4
                               product("P1", "2", "9,60") +                                   // 5-8
                               fieldLine("{Product.ProductCode}", "P2") +                     // 9
                               fieldLine("{Product.Amount}", "3,00") +                        // 10: no quantity
                               headerLine("Kod: A3 Bayi Ticari Ünvanı: UC") +                 // 11
                               product("P3", "0", "1,00") +                                   // 12-15: zero quantity
                               "<FormattedReportObject>Kod: yok</FormattedReportObject>\n" +  // 16
                               fieldLine("{Product.ProductCode}", "P4") +        // 17: its header was not read
                               headerLine("Kod: A4 Bayi Ticari Ünvanı: DORT") +  // 18
                               product("P5", "1.000", "1.234,50") +              // 19-22
                               product("P6", "x", "1,00");                       // 23-26
    EXPECT_FALSE(readReport(report));
    EXPECT_EQ(column(invoice_column::kCustomerCode), Rows{});
    EXPECT_TRUE(screen.returnLines().empty());
    const std::string expected = "İade dosyasında yerleştirilemeyen satırlar var: " + dir.file("rapor.xml") +
                                 "\r\nBu satırların belgeleri listeye alınmadı:"
                                 "\r\nSatır 1, belge başlığından önce gelen değer"
                                 "\r\nSatır 3, ürün kodundan önce gelen değer"
                                 "\r\nSatır 10, miktarı olmayan ya da sıfır olan ürünün tutarı"
                                 "\r\nSatır 15, miktarı olmayan ya da sıfır olan ürünün tutarı"
                                 "\r\nSatır 16, başlık satırında \"TextValue>\" yok"
                                 "\r\nSatır 17, belge başlığından önce gelen değer"
                                 "\r\nSatır 25, Miktar: \"x\""
                                 "\r\nSatır 26, miktarı olmayan ya da sıfır olan ürünün tutarı";
    EXPECT_EQ(ui.lastMessage().text, expected);
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
}

// A product whose amount line is missing has no unit price to write; it is
// reported when the report is read, not first when the documents are saved.
TEST_F(ReturnReaderTest, ProductWithoutAmountIsReported) {
    const std::string report = headerLine("Kod: A1 Bayi Ticari Ünvanı: BIR") +  // 1
                               fieldLine("{Product.ProductCode}", "P1") +       // 2
                               fieldLine("{Product.Quantity}", "2") +           // 3
                               product("P2", "1", "4,80") +                     // 4-7
                               headerLine("Kod: A2 Bayi Ticari Ünvanı: IKI") +  // 8
                               product("P3", "1", "4,80") +                     // 9-12
                               headerLine("Kod: A3 Bayi Ticari Ünvanı: UC") +   // 13
                               fieldLine("{Product.ProductCode}", "P4");        // 14
    // P1 is followed by another product's code and P4 by the end of the report, so neither gets an
    // amount and A1 and A3 are dropped.
    EXPECT_FALSE(readReport(report));
    // Numbers go to every header in order, dropped ones too: A1 took 18, so the surviving A2 is
    // 19.
    EXPECT_EQ(column(invoice_column::kNumber), Rows{"0000000019"});
    ASSERT_EQ(screen.returnLines().size(), 1u);
    EXPECT_EQ(screen.returnLines()[0].productCode, "P3");
    EXPECT_EQ(ui.lastMessage().text, "İade dosyasında yerleştirilemeyen satırlar var: " + dir.file("rapor.xml") +
                                         "\r\nBu satırların belgeleri listeye alınmadı:"
                                         "\r\nSatır 2, tutarı olmayan ürün: \"P1\""
                                         "\r\nSatır 14, tutarı olmayan ürün: \"P4\"");
}

TEST_F(ReturnReaderTest, NumbersWithThousandsSeparators) {
    ASSERT_TRUE(readReport(headerLine("Kod: A4 Bayi Ticari Ünvanı: DORT") + product("P5", "1.000", "1.234,50")));
    // The quantity is kept as written, and 1.234,50 over 1.000 gives the unit price 1,2345.
    EXPECT_EQ(screen.returnLines()[0].quantity, "1.000");
    EXPECT_EQ(screen.returnLines()[0].unitPrice, "1,2345");
}

TEST_F(ReturnReaderTest, UnreadableReportIsReported) {
    // A path with no file behind it: the read fails with a Dikkat message naming it and leaves the
    // list empty.
    ui.fileAnswers.push_back(dir.file("yok.xml"));
    EXPECT_FALSE(screen.iadeOku());
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_NE(ui.lastMessage().text.find(dir.file("yok.xml")), std::string::npos);
    EXPECT_TRUE(screen.invoiceList().empty());
}

TEST_F(ReturnReaderTest, SecondReadNumbersFromTheStoredCounter) {
    ASSERT_TRUE(readFixture());
    ASSERT_TRUE(readFixture());
    // The second read replaces the list and numbers again from the unchanged counter file, giving
    // 18 and 19 again rather than 20 and 21.
    EXPECT_EQ(column(invoice_column::kNumber), (Rows{"0000000018", "0000000019"}));
}

TEST_F(ReturnReaderTest, Liste3yukleiade) {
    ASSERT_TRUE(readFixture());
    ASSERT_TRUE(screen.liste3yukleiade("0000000019"));
    // Document 19's two lines are loaded without VAT: rate 0, gross 14,4000 = 3 × 4,8000, and no
    // amount.
    ASSERT_EQ(screen.workingLines().rowCount(), 2u);
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kProductCode), "U200");
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kProductName), "URUN B");
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kQuantity), "3");
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kUnitPrice), "4,8000");
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kVatRate), "0");
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kAmount), "");
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kGross), "14,4000");
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kUnit), "PK");
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kDealerValue), "0");
    EXPECT_EQ(screen.workingLines().cell(1, working_line_column::kUnitPrice), ",5000");

    // With VAT applied the read price counts as VAT-inclusive, 4,8 / 1,18 = 4,0678, and the dealer
    // value 66 is 12 units at 5,5.
    screen.kdvuygulaTikla(true);
    ASSERT_TRUE(screen.liste3yukleiade("0000000018"));
    ASSERT_EQ(screen.workingLines().rowCount(), 1u);
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kVatRate), "18");
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kUnitPrice), "4,0678");
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kDealerValue), "66");

    screen.ekvergikdvTikla(true);
    ASSERT_TRUE(screen.liste3yukleiade("0000000018"));
    // margin 66 - 57,6 = 8,4; VAT on it 1,512; per unit 0,126; (4,8 - 0,126) / 1,18 = 3,9610
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kMarginVat), "1,512");
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kUnitPrice), "3,9610");
    // 55,932 is 66 / 1,18, and in this mode the VAT rate column drops back to 0.
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kDealerMargin), "55,932");
    EXPECT_EQ(screen.workingLines().cell(0, working_line_column::kVatRate), "0");

    // An empty number clears the working lines and still succeeds.
    ASSERT_TRUE(screen.liste3yukleiade(""));
    EXPECT_TRUE(screen.workingLines().empty());
}

TEST_F(ReturnReaderTest, LineDisplayOfAReturnDocument) {
    ASSERT_TRUE(readFixture());
    // The display of document 19 shows rate 18 and the amount as read, 1,00, beside the
    // four-decimal unit price.
    screen.dervaniadedetayliokuxml("0000000019");
    ASSERT_EQ(screen.lineDisplay().rowCount(), 2u);
    EXPECT_EQ(screen.lineDisplay().cell(1, line_display_column::kProductCode), "U300");
    EXPECT_EQ(screen.lineDisplay().cell(1, line_display_column::kProductName), "URUN C");
    EXPECT_EQ(screen.lineDisplay().cell(1, line_display_column::kQuantity), "2");
    EXPECT_EQ(screen.lineDisplay().cell(1, line_display_column::kUnitPrice), ",5000");
    EXPECT_EQ(screen.lineDisplay().cell(1, line_display_column::kVatRate), "18");
    EXPECT_EQ(screen.lineDisplay().cell(1, line_display_column::kAmount), "1,00");
    // An empty number clears the display.
    screen.dervaniadedetayliokuxml("");
    EXPECT_TRUE(screen.lineDisplay().empty());
}

}  // namespace
}  // namespace kavrel
