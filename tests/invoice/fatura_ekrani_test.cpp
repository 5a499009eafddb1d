/*
 * Tests FaturaEkrani through the InvoiceScreenTest fixture. Its ui object records messages and
 * dialogs and answers them from queued fileAnswers and questionAnswers, and its einvoices object
 * says which customer codes accept e-invoices. Each test first reads a file with readBif,
 * readExample or iadeOku, then drives the screen's selection, show, filter, delete and click
 * methods. Results are checked through numbers(), ticks() and rowCountText(). The mode left by the
 * last read decides which file the show methods and row clicks go back to.
 */
#include <gtest/gtest.h>

#include "invoice/invoice_screen_fixture.h"

namespace kavrel {
namespace {

using test::bifFile;
using test::BifHeader;
using Rows = std::vector<std::string>;

// Helpers that read a fixed three-invoice file and return the list's number column and tick marks
// in row order.
class FaturaEkraniTest : public test::InvoiceScreenTest {
protected:
    // Three invoices: F1 of an e-invoice customer on 14.03, F2 on 15.03, F3 of an e-invoice customer on 16.03.
    void readThree() {
        // Only customer E1 accepts e-invoices, so F1 and F3 end up flagged and F2 does not; the
        // selection and show tests rely on that split.
        einvoices.accepting = {"E1"};
        readBif(bifFile({BifHeader{.date = "20240314", .customer = "E1", .name = "ALFA GIDA", .number = "F1"}.line(),
                         BifHeader{.date = "20240315", .customer = "N1", .name = "BETA MARKET", .number = "F2"}.line(),
                         BifHeader{.date = "20240316", .customer = "E1", .name = "ALFA GIDA", .number = "F3"}.line()}));
        // Reading may post messages; clearing them lets each test check lastMessage or an empty
        // list for its own steps only.
        ui.messages.clear();
    }

    Rows numbers() const { return column(invoice_column::kNumber); }

    // One entry per list row in display order, so comparing against an expected vector also checks
    // the row count.
    std::vector<bool> ticks() const {
        std::vector<bool> t;
        const ListModel& l1 = screen.invoiceList();
        for (std::size_t r = 0; r < l1.rowCount(); ++r) t.push_back(l1.isChecked(r));
        return t;
    }
};

TEST_F(FaturaEkraniTest, LoadFillsTheControlsFromTheSettings) {
    // The settings data file is updated before loadProgramSettings reads it, so the two folder
    // paths and the general VAT of 20 arrive through the load; every other expected value comes
    // from the fixture's own settings files.
    test::settingsExecute(dir.folder(), SettingsFile::Data, "update yol set ef=?, xf=? where id=1",
                          {"/gelen", "/giden"});
    test::settingsExecute(dir.folder(), SettingsFile::Data, "update kdv set kdv=? where id=1", {"20"});
    ASSERT_TRUE(loadProgramSettings(dir.folder(), settings));
    screen.ekranYukle();
    // The current type is shown as the box text and is left out of the items, which list only the
    // other four types.
    EXPECT_EQ(screen.invoiceTypeBox().text, "10 (Satış Faturaları)");
    EXPECT_EQ(screen.invoiceTypeBox().items,
              (Rows{"20 (Alış Faturaları)", "30 (Satış İade)", "40 (Alış İade)", "80 (Satış)"}));
    EXPECT_EQ(screen.companyBox().items, (Rows{"MERKEZ"}));
    // The rate list keeps 18 while the general VAT reads 20, because they come from separate
    // settings tables.
    EXPECT_EQ(screen.vatRateBox().items, (Rows{"18"}));
    EXPECT_EQ(screen.paymentPlanBox().items, (Rows{"", "1<>P30"}));
    EXPECT_EQ(screen.specialCodeBox().items, (Rows{"", "OZ1"}));
    EXPECT_EQ(screen.salespersonBox().items, (Rows{"", "S0012"}));
    EXPECT_EQ(screen.generalVat(), "20");
    ASSERT_EQ(screen.unitMap().rowCount(), 2u);
    EXPECT_EQ(screen.unitMap().cell(1, unit_map_column::kName), "PAKET");
    EXPECT_EQ(screen.unitMap().cell(1, unit_map_column::kLogoCode), "PK");
    ASSERT_EQ(screen.salespersonMap().rowCount(), 1u);
    EXPECT_EQ(screen.salespersonMap().cell(0, salesperson_map_column::kLogoCode), "005");
    EXPECT_EQ(screen.salespersonMap().cell(0, salesperson_map_column::kSupplierCode), "S0012");
    EXPECT_EQ(screen.dosyaKonumlari().ef, "/gelen");
    EXPECT_EQ(screen.dosyaKonumlari().xf, "/giden");
    EXPECT_EQ(screen.kdvmuafiyetgenel(), "Genel muafiyet & açıklama");
    EXPECT_EQ(screen.kdvmuafiyetsatir(), "Satır muafiyeti");
    EXPECT_EQ(screen.kdvmuafiyetkodu(), "301");
    EXPECT_EQ(screen.kasaKodu(), "K01");
    EXPECT_EQ(screen.firstDay().day, 7);
    EXPECT_EQ(screen.lastDay().month, 3);
    EXPECT_EQ(screen.invoiceList().columnCount(), 18u);
    EXPECT_EQ(screen.invoiceList().headers()[12], "E-Fatura");
    EXPECT_EQ(screen.lineDisplay().columnCount(), 30u);
    EXPECT_EQ(screen.lineDisplay().headers()[9], "ind1%");
    EXPECT_EQ(screen.lineDisplay().headers()[26], "ind9");
    EXPECT_EQ(screen.lineDisplay().headers()[29], "Ek Kdv Tutarı");
    EXPECT_EQ(screen.workingLines().columnCount(), 33u);
    EXPECT_EQ(screen.workingLines().headers()[28], "tipi");
    EXPECT_TRUE(ui.messages.empty());
}

// A fresh folder has no state files: texts stay empty, the general VAT falls back to 18, the
// company box has no items and the payment plan box holds only its leading empty entry.
TEST_F(FaturaEkraniTest, LoadWithoutStateFilesLeavesTheTextsEmpty) {
    test::TempFolder empty;
    ProgramSettings started;
    ASSERT_TRUE(loadProgramSettings(empty.folder(), started));
    FaturaEkrani bare(ui, clock, empty.folder(), started, einvoices);
    bare.ekranYukle();
    EXPECT_EQ(bare.kasaKodu(), "");
    EXPECT_EQ(bare.kdvmuafiyetgenel(), "");
    EXPECT_EQ(bare.generalVat(), "18");
    EXPECT_EQ(bare.companyBox().items, Rows{});
    EXPECT_EQ(bare.paymentPlanBox().items, (Rows{""}));
}

TEST_F(FaturaEkraniTest, ChoosingTheVatRateAndTheCompanyKeepsTheirRecords) {
    // Choosing a rate fills kdvKaydi from the settings row for that rate.
    screen.c1Sec("18");
    EXPECT_EQ(screen.kdvKaydi().sat, "600.01");
    EXPECT_EQ(screen.kdvKaydi().satkdv, "391.01");
    EXPECT_EQ(screen.kdvKaydi().ind, "611");
    screen.c3Sec("MERKEZ");
    EXPECT_EQ(screen.firmaKaydi().dkod, "1");
    EXPECT_EQ(screen.firmaKaydi().alkod, "120");
    // A company name with no record clears firmaKaydi instead of keeping MERKEZ's values.
    screen.c3Sec("YOK");
    EXPECT_EQ(screen.firmaKaydi().dkod, "");
}

// Amounts are shown right-aligned: the lists say which of their columns hold numbers.
TEST_F(FaturaEkraniTest, AmountColumnsAreNumberColumns) {
    const ListModel& l1 = screen.invoiceList();
    for (std::size_t c : {invoice_column::kTotal, invoice_column::kGrandTotal, invoice_column::kCollectionAmount})
        EXPECT_TRUE(l1.isNumberColumn(c)) << c;
    for (std::size_t c : {invoice_column::kCustomerName, invoice_column::kNumber, invoice_column::kDate})
        EXPECT_FALSE(l1.isNumberColumn(c)) << c;
    EXPECT_TRUE(screen.lineDisplay().isNumberColumn(line_display_column::kUnitPrice));
    EXPECT_FALSE(screen.lineDisplay().isNumberColumn(line_display_column::kProductName));
}

TEST_F(FaturaEkraniTest, PaymentPlanCodeIsThePartAfterTheMarker) {
    // The code is the text after the "<>" marker, so "1<>P30" yields "P30"; choosing the empty
    // entry leaves the last code in place.
    screen.c5Sec("1<>P30");
    EXPECT_EQ(screen.paymentPlanCode(), "P30");
    screen.c5Sec("");
    EXPECT_EQ(screen.paymentPlanCode(), "P30");
}

TEST_F(FaturaEkraniTest, VatIntoAdditionalTaxHoldsTheOtherTwoBoxes) {
    // While ekvergikdv is ticked, both other boxes are forced on and unticking either has no
    // effect. Once it is off, kdvuygula can be cleared again, but additional tax stays on because
    // its earlier untick was ignored and is not repeated.
    screen.ekvergikdvTikla(true);
    EXPECT_TRUE(screen.vatApplied());
    EXPECT_TRUE(screen.additionalTaxApplied());
    screen.kdvuygulaTikla(false);
    screen.ekvrgTikla(false);
    EXPECT_TRUE(screen.vatApplied());
    EXPECT_TRUE(screen.additionalTaxApplied());
    screen.ekvergikdvTikla(false);
    screen.kdvuygulaTikla(false);
    EXPECT_FALSE(screen.vatApplied());
    EXPECT_TRUE(screen.additionalTaxApplied());
}

TEST_F(FaturaEkraniTest, CancellingFaturaOkuStillSwitchesToDistributorMode) {
    // No file answer is queued for faturaOku, so its dialog is cancelled. It returns false, yet
    // the mode drops to 0, dosyasecildi stays true and the two return rows remain.
    ui.fileAnswers.push_back(test::fixture("invoice/iade.xml"));
    ASSERT_TRUE(screen.iadeOku());
    ASSERT_EQ(screen.iademodu(), 1);
    EXPECT_FALSE(screen.faturaOku());
    EXPECT_EQ(screen.iademodu(), 0);
    EXPECT_TRUE(screen.dosyasecildi());
    EXPECT_EQ(screen.invoiceList().rowCount(), 2u);
}

// The mode says which reader the triggers use, the list content what a save writes.
TEST_F(FaturaEkraniTest, ModeAndListContentFollowTheReads) {
    using Mode = FaturaEkrani::ReadMode;
    using Content = FaturaEkrani::ListContent;
    // ReadMode follows the last read attempted, even a cancelled one, while ListContent changes
    // only when a read completes. A report with no documents gives NoReturnDocuments rather than
    // Nothing.
    EXPECT_EQ(screen.readMode(), Mode::NoFileChosen);
    EXPECT_EQ(screen.listContent(), Content::Nothing);
    ui.fileAnswers.push_back(test::fixture("invoice/iade.xml"));
    ASSERT_TRUE(screen.iadeOku());
    EXPECT_EQ(screen.readMode(), Mode::ReturnReport);
    EXPECT_EQ(screen.listContent(), Content::ReturnDocuments);
    EXPECT_FALSE(screen.faturaOku());
    EXPECT_EQ(screen.readMode(), Mode::DistributorFile);
    EXPECT_EQ(screen.listContent(), Content::ReturnDocuments);
    ui.fileAnswers.push_back(dir.write("bos.xml", "<Report></Report>\r\n"));
    ASSERT_TRUE(screen.iadeOku());
    EXPECT_EQ(screen.readMode(), Mode::ReturnReport);
    EXPECT_EQ(screen.listContent(), Content::NoReturnDocuments);
    readThree();
    EXPECT_EQ(screen.readMode(), Mode::DistributorFile);
    EXPECT_EQ(screen.listContent(), Content::Invoices);
}

TEST_F(FaturaEkraniTest, RowTicksOutsideTheListAreIgnored) {
    readThree();
    // Index 3 lies past the end of a three-row list, so that call changes nothing and only row 1
    // ends up ticked.
    screen.satirIsaretle(1, true);
    screen.satirIsaretle(3, true);
    EXPECT_EQ(ticks(), (std::vector<bool>{false, true, false}));
}

TEST_F(FaturaEkraniTest, SelectionOperations) {
    readThree();
    // Each operation replaces all ticks rather than adding to them: eolan ticks exactly F1 and F3,
    // eolmayan exactly F2, and Check2Tikla ticks or clears every row.
    screen.fattumsec();
    EXPECT_EQ(ticks(), (std::vector<bool>{true, true, true}));
    screen.tumsecimkaldir();
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false}));
    screen.eolan();
    EXPECT_EQ(ticks(), (std::vector<bool>{true, false, true}));
    screen.eolmayan();
    EXPECT_EQ(ticks(), (std::vector<bool>{false, true, false}));
    screen.Check2Tikla(true);
    EXPECT_EQ(ticks(), (std::vector<bool>{true, true, true}));
    screen.Check2Tikla(false);
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false}));
}

TEST_F(FaturaEkraniTest, EInvoiceFlagCountsOnlyInThisSpelling) {
    readThree();
    // Row 0 keeps its e-invoice cell but spelled "evet", and eolan then skips it; only the
    // capitalised "Evet" counts.
    test::FaturaEkraniPeer::l1(screen).setCell(0, invoice_column::kEInvoice, "evet");
    screen.eolan();
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, true}));
}

TEST_F(FaturaEkraniTest, ShowingNarrowsAfterReadingAgain) {
    readThree();
    // Each show reads the file again before narrowing, so efatolmgoster after efatgoster still
    // finds F2, and tumgoster restores all three; rowCountText follows the rows shown.
    screen.efatgoster();
    EXPECT_EQ(numbers(), (Rows{"F1", "F3"}));
    EXPECT_EQ(screen.rowCountText(), "2");
    screen.efatolmgoster();
    EXPECT_EQ(numbers(), (Rows{"F2"}));
    screen.tumgoster();
    EXPECT_EQ(numbers(), (Rows{"F1", "F2", "F3"}));
    EXPECT_EQ(screen.rowCountText(), "3");
}

TEST_F(FaturaEkraniTest, ShowAllBringsBackAListThatANarrowingEmptied) {
    readThree();
    // With no customer accepting, the e-invoice narrowing removes every row, yet tumgoster brings
    // them all back because it reads the file again instead of filtering the emptied list.
    einvoices.accepting.clear();
    screen.efatgoster();
    EXPECT_TRUE(screen.invoiceList().empty());
    screen.tumgoster();
    EXPECT_EQ(numbers(), (Rows{"F1", "F2", "F3"}));
}

TEST_F(FaturaEkraniTest, ShowingNeedsAFileThatLeftRows) {
    // Before any read, the show methods leave the list empty and never query einvoices.
    screen.tumgoster();
    screen.efatgoster();
    EXPECT_TRUE(screen.invoiceList().empty());
    EXPECT_TRUE(einvoices.asked.empty());
}

TEST_F(FaturaEkraniTest, DeletingTickedRows) {
    readThree();
    // With nothing ticked, the delete stops at a warning before asking anything. A No answer keeps
    // all three rows; Yes removes only the ticked F1 and F3 and updates the count; ticking the
    // last row and confirming empties the list.
    EXPECT_FALSE(screen.seciliFaturalariSil());
    EXPECT_EQ(ui.lastMessage().text, "Fatura Listesinden Seçim Yapılması Gerekiyor...!");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Warning);

    screen.satirIsaretle(0, true);
    screen.satirIsaretle(2, true);
    ui.questionAnswers = {MessageAnswer::No};
    EXPECT_FALSE(screen.seciliFaturalariSil());
    EXPECT_EQ(ui.lastMessage().text, "Faturayı Listeden Silmek İstediğinize Eminmisiniz ?");
    EXPECT_EQ(ui.lastMessage().title, "DİKKAT");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Question);
    EXPECT_EQ(ui.lastMessage().buttons, MessageButtons::YesNo);
    EXPECT_EQ(screen.invoiceList().rowCount(), 3u);

    ui.questionAnswers = {MessageAnswer::Yes};
    EXPECT_TRUE(screen.seciliFaturalariSil());
    EXPECT_EQ(numbers(), (Rows{"F2"}));
    EXPECT_EQ(screen.rowCountText(), "1");

    screen.fattumsec();
    ui.questionAnswers = {MessageAnswer::Yes};
    EXPECT_TRUE(screen.seciliFaturalariSil());
    EXPECT_TRUE(screen.invoiceList().empty());
}

TEST_F(FaturaEkraniTest, SearchHighlightsMatchingNamesWithoutTicking) {
    readThree();
    test::FaturaEkraniPeer::l1(screen).setCell(1, invoice_column::kCustomerName, "");
    // Search is case-sensitive and only highlights, never ticks. Row 1's name is blanked, so even
    // the empty term leaves it out: a row is highlighted when its non-empty name contains the
    // term.
    screen.craraYaz("ALFA");
    screen.ara();
    EXPECT_EQ(screen.highlightedRows(), (std::vector<std::size_t>{0, 2}));
    screen.craraYaz("alfa");
    screen.ara();
    EXPECT_TRUE(screen.highlightedRows().empty());
    screen.craraYaz("");
    screen.ara();
    EXPECT_EQ(screen.highlightedRows(), (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(screen.invoiceList().checkedCount(), 0u);
}

TEST_F(FaturaEkraniTest, DateFilterKeepsBothEndsAndUntickingBringsEverythingBack) {
    readThree();
    // Both ends are inclusive: 15.03 to 16.03 keeps F2 and F3, and unticking the filter brings F1
    // back as well.
    screen.d1Sec({2024, 3, 15});
    screen.d2Sec({2024, 3, 16});
    screen.Check1Tikla(true);
    EXPECT_EQ(numbers(), (Rows{"F2", "F3"}));
    EXPECT_EQ(screen.rowCountText(), "2");
    screen.Check1Tikla(false);
    EXPECT_EQ(numbers(), (Rows{"F1", "F2", "F3"}));
}

// A date that is no day of the calendar lies in no range.
TEST_F(FaturaEkraniTest, DateFilterRemovesRowsWithoutADate) {
    // F2 with month 13 and F3 with 31 February load as rows, but a range spanning 2000 to 2099
    // keeps only F1.
    readBif(bifFile({BifHeader{.date = "20240314", .number = "F1"}.line(),
                     BifHeader{.date = "20241399", .number = "F2"}.line(),
                     BifHeader{.date = "20240231", .number = "F3"}.line()}));
    ASSERT_EQ(numbers(), (Rows{"F1", "F2", "F3"}));
    screen.d1Sec({2000, 1, 1});
    screen.d2Sec({2099, 12, 31});
    screen.Check1Tikla(true);
    EXPECT_EQ(numbers(), (Rows{"F1"}));
}

TEST_F(FaturaEkraniTest, DateFilterRunsAtTheEndOfEveryRead) {
    screen.Check1Tikla(true);  // no file chosen yet: nothing happens
    screen.d1Sec({2024, 3, 14});
    screen.d2Sec({2024, 3, 14});
    // The filter ticked earlier is applied when this read ends, so only F1 of 14.03 remains.
    readThree();
    EXPECT_EQ(numbers(), (Rows{"F1"}));
    EXPECT_EQ(screen.rowCountText(), "1");
}

TEST_F(FaturaEkraniTest, ChoosingTypeOrSalespersonReadsTheFileAgain) {
    readThree();
    // A removed row comes back after choosing an invoice type or a salesperson, since either
    // choice reads the file again.
    test::FaturaEkraniPeer::l1(screen).removeRow(0);
    screen.fatbilgiSec("20 (Alış Faturaları)");
    EXPECT_EQ(numbers(), (Rows{"F1", "F2", "F3"}));
    test::FaturaEkraniPeer::l1(screen).removeRow(0);
    screen.persSec("S0012");
    EXPECT_EQ(numbers(), (Rows{"F1", "F2", "F3"}));
}

TEST_F(FaturaEkraniTest, ReReadInReturnModeReadsTheReportAgain) {
    ui.fileAnswers.push_back(test::fixture("invoice/iade.xml"));
    // With the return counter file at 17, the two documents are numbered 0000000018 and
    // 0000000019. After a row is removed, tumgoster in return mode reads the report again, and the
    // mode stays 1.
    dir.write("iadefisno.vyk", " 17 \r\n");
    ASSERT_TRUE(screen.iadeOku());
    test::FaturaEkraniPeer::l1(screen).removeRow(0);
    screen.tumgoster();
    EXPECT_EQ(numbers(), (Rows{"0000000018", "0000000019"}));
    EXPECT_EQ(screen.iademodu(), 1);
}

TEST_F(FaturaEkraniTest, RowClickShowsTheLinesOfTheMode) {
    // In distributor mode, row 0 of the example has two lines starting with U100 and row 1 has
    // none, which empties the display. After iadeOku the click shows the report's lines instead,
    // and a click past the list end leaves the shown lines untouched.
    readExample();
    screen.satirTikla(0);
    ASSERT_EQ(screen.lineDisplay().rowCount(), 2u);
    EXPECT_EQ(screen.lineDisplay().cell(0, line_display_column::kProductCode), "U100");
    screen.satirTikla(1);
    EXPECT_TRUE(screen.lineDisplay().empty());

    ui.fileAnswers.push_back(test::fixture("invoice/iade.xml"));
    screen.iadeOku();
    screen.satirTikla(1);
    ASSERT_EQ(screen.lineDisplay().rowCount(), 2u);
    EXPECT_EQ(screen.lineDisplay().cell(1, line_display_column::kProductCode), "U300");
    screen.satirTikla(7);
    EXPECT_EQ(screen.lineDisplay().rowCount(), 2u);
}

}  // namespace
}  // namespace kavrel
