#include <gtest/gtest.h>

#include "invoice/invoice_screen_fixture.h"

namespace kavrel {
namespace {

using test::BifHeader;
using test::bifFile;
using Rows = std::vector<std::string>;

class FaturaEkraniTest : public test::InvoiceScreenTest {
protected:
    // Three invoices: F1 of an e-invoice customer on 14.03, F2 on 15.03, F3 of an e-invoice customer on 16.03.
    void readThree() {
        einvoices.accepting = {"E1"};
        readBif(bifFile({BifHeader{.date = "20240314", .customer = "E1", .name = "ALFA GIDA", .number = "F1"}.line(),
                         BifHeader{.date = "20240315", .customer = "N1", .name = "BETA MARKET", .number = "F2"}.line(),
                         BifHeader{.date = "20240316", .customer = "E1", .name = "ALFA GIDA", .number = "F3"}.line()}));
        ui.messages.clear();
    }

    Rows numbers() const { return column(2); }

    std::vector<bool> ticks() const {
        std::vector<bool> t;
        for (std::size_t r = 0; r < screen.l1.rowCount(); ++r) t.push_back(screen.l1.isChecked(r));
        return t;
    }
};

TEST_F(FaturaEkraniTest, LoadFillsTheControlsFromTheSettings) {
    test::settingsExecute(dir.folder(), SettingsFile::Data, "update yol set ef=?, xf=? where id=1", {"/gelen", "/giden"});
    test::settingsExecute(dir.folder(), SettingsFile::Data, "update kdv set kdv=? where id=1", {"20"});
    screen.ekranYukle();
    EXPECT_EQ(screen.fatbilgi.text, "10 (Satış Faturaları)");
    EXPECT_EQ(screen.fatbilgi.items, (Rows{"20 (Alış Faturaları)", "30 (Satış İade)", "40 (Alış İade)", "80 (Satış)"}));
    EXPECT_EQ(screen.c3.items, (Rows{"MERKEZ"}));
    EXPECT_EQ(screen.c1.items, (Rows{"18"}));
    EXPECT_EQ(screen.c5.items, (Rows{"", "1<>P30"}));
    EXPECT_EQ(screen.c4.items, (Rows{"", "OZ1"}));
    EXPECT_EQ(screen.pers.items, (Rows{"", "S0012"}));
    EXPECT_EQ(screen.kdyaz, "20");
    ASSERT_EQ(screen.lbrm.rowCount(), 2u);
    EXPECT_EQ(screen.lbrm.cell(1, unit_map_column::kName), "PAKET");
    EXPECT_EQ(screen.lbrm.cell(1, unit_map_column::kLogoCode), "PK");
    ASSERT_EQ(screen.persl.rowCount(), 1u);
    EXPECT_EQ(screen.persl.cell(0, salesperson_map_column::kLogoCode), "005");
    EXPECT_EQ(screen.persl.cell(0, salesperson_map_column::kSupplierCode), "S0012");
    EXPECT_EQ(screen.dosyaKonumlari().ef, "/gelen");
    EXPECT_EQ(screen.dosyaKonumlari().xf, "/giden");
    EXPECT_EQ(screen.kdvmuafiyetgenel(), "Genel muafiyet & açıklama");
    EXPECT_EQ(screen.kdvmuafiyetsatir(), "Satır muafiyeti");
    EXPECT_EQ(screen.kdvmuafiyetkodu(), "301");
    EXPECT_EQ(screen.kasaKodu(), "K01");
    EXPECT_EQ(screen.d1.day, 7);
    EXPECT_EQ(screen.d2.month, 3);
    EXPECT_EQ(screen.l1.columnCount(), 18u);
    EXPECT_EQ(screen.l1.headers()[12], "E-Fatura");
    EXPECT_EQ(screen.l2.columnCount(), 30u);
    EXPECT_EQ(screen.l2.headers()[9], "ind1%");
    EXPECT_EQ(screen.l2.headers()[26], "ind9");
    EXPECT_EQ(screen.l2.headers()[29], "Ek Kdv Tutarı");
    EXPECT_EQ(screen.l3.columnCount(), 33u);
    EXPECT_EQ(screen.l3.headers()[28], "tipi");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FaturaEkraniTest, LoadWithoutStateFilesLeavesTheTextsEmpty) {
    test::TempFolder empty;
    FaturaEkrani bare(ui, clock, empty.folder(), locations, einvoices);
    bare.ekranYukle();
    EXPECT_EQ(bare.kasaKodu(), "");
    EXPECT_EQ(bare.kdvmuafiyetgenel(), "");
    EXPECT_EQ(bare.kdyaz, "18");
    EXPECT_EQ(bare.c3.items, Rows{});
    EXPECT_EQ(bare.c5.items, (Rows{""}));
}

TEST_F(FaturaEkraniTest, ChoosingTheVatRateAndTheCompanyKeepsTheirRecords) {
    screen.c1Sec("18");
    EXPECT_EQ(screen.kdvKaydi().sat, "600.01");
    EXPECT_EQ(screen.kdvKaydi().satkdv, "391.01");
    EXPECT_EQ(screen.kdvKaydi().ind, "611");
    screen.c3Sec("MERKEZ");
    EXPECT_EQ(screen.firmaKaydi().dkod, "1");
    EXPECT_EQ(screen.firmaKaydi().alkod, "120");
    screen.c3Sec("YOK");
    EXPECT_EQ(screen.firmaKaydi().dkod, "");
}

TEST_F(FaturaEkraniTest, PaymentPlanCodeIsThePartAfterTheMarker) {
    screen.c5Sec("1<>P30");
    EXPECT_EQ(screen.odmplnkod, "P30");
    screen.c5Sec("");
    EXPECT_EQ(screen.odmplnkod, "P30");
}

TEST_F(FaturaEkraniTest, VatIntoAdditionalTaxHoldsTheOtherTwoBoxes) {
    screen.ekvergikdvTikla(true);
    EXPECT_TRUE(screen.kdvuygula);
    EXPECT_TRUE(screen.ekvrg);
    screen.kdvuygulaTikla(false);
    screen.ekvrgTikla(false);
    EXPECT_TRUE(screen.kdvuygula);
    EXPECT_TRUE(screen.ekvrg);
    screen.ekvergikdvTikla(false);
    screen.kdvuygulaTikla(false);
    EXPECT_FALSE(screen.kdvuygula);
    EXPECT_TRUE(screen.ekvrg);
}

TEST_F(FaturaEkraniTest, CancellingFaturaOkuStillSwitchesToDistributorMode) {
    ui.fileAnswers.push_back(test::fixture("invoice/iade.xml"));
    ASSERT_TRUE(screen.iadeOku());
    ASSERT_EQ(screen.iademodu(), 1);
    EXPECT_FALSE(screen.faturaOku());
    EXPECT_EQ(screen.iademodu(), 0);
    EXPECT_TRUE(screen.dosyasecildi());
    EXPECT_EQ(screen.l1.rowCount(), 2u);
}

TEST_F(FaturaEkraniTest, SelectionOperations) {
    readThree();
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
    screen.l1.setCell(0, invoice_column::kEInvoice, "evet");
    screen.eolan();
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, true}));
}

TEST_F(FaturaEkraniTest, ShowingNarrowsAfterReadingAgain) {
    readThree();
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
    einvoices.accepting.clear();
    screen.efatgoster();
    EXPECT_TRUE(screen.l1.empty());
    screen.tumgoster();
    EXPECT_EQ(numbers(), (Rows{"F1", "F2", "F3"}));
}

TEST_F(FaturaEkraniTest, ShowingNeedsAFileThatLeftRows) {
    screen.tumgoster();
    screen.efatgoster();
    EXPECT_TRUE(screen.l1.empty());
    EXPECT_TRUE(einvoices.asked.empty());
}

TEST_F(FaturaEkraniTest, DeletingTickedRows) {
    readThree();
    EXPECT_FALSE(screen.seciliFaturalariSil());
    EXPECT_EQ(ui.lastMessage().text, "Fatura Listesinden Seçim Yapılması Gerekiyor...!");
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Warning);

    screen.l1.setChecked(0, true);
    screen.l1.setChecked(2, true);
    ui.questionAnswers = {MessageAnswer::No};
    EXPECT_FALSE(screen.seciliFaturalariSil());
    EXPECT_EQ(ui.lastMessage().text, "Faturayı Listeden Silmek İstediğinize Eminmisiniz ?");
    EXPECT_EQ(ui.lastMessage().title, "DİKKAT");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Question);
    EXPECT_EQ(ui.lastMessage().buttons, MessageButtons::YesNo);
    EXPECT_EQ(screen.l1.rowCount(), 3u);

    ui.questionAnswers = {MessageAnswer::Yes};
    EXPECT_TRUE(screen.seciliFaturalariSil());
    EXPECT_EQ(numbers(), (Rows{"F2"}));
    EXPECT_EQ(screen.rowCountText(), "1");

    screen.fattumsec();
    ui.questionAnswers = {MessageAnswer::Yes};
    EXPECT_TRUE(screen.seciliFaturalariSil());
    EXPECT_TRUE(screen.l1.empty());
}

TEST_F(FaturaEkraniTest, SearchHighlightsMatchingNamesWithoutTicking) {
    readThree();
    screen.l1.setCell(1, invoice_column::kCustomerName, "");
    screen.crara = "ALFA";
    screen.ara();
    EXPECT_EQ(screen.highlightedRows(), (std::vector<std::size_t>{0, 2}));
    screen.crara = "alfa";
    screen.ara();
    EXPECT_TRUE(screen.highlightedRows().empty());
    screen.crara = "";
    screen.ara();
    EXPECT_EQ(screen.highlightedRows(), (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(screen.l1.checkedCount(), 0u);
}

TEST_F(FaturaEkraniTest, DateFilterKeepsBothEndsAndUntickingBringsEverythingBack) {
    readThree();
    screen.d1 = {2024, 3, 15};
    screen.d2 = {2024, 3, 16};
    screen.Check1Tikla(true);
    EXPECT_EQ(numbers(), (Rows{"F2", "F3"}));
    EXPECT_EQ(screen.rowCountText(), "2");
    screen.Check1Tikla(false);
    EXPECT_EQ(numbers(), (Rows{"F1", "F2", "F3"}));
}

TEST_F(FaturaEkraniTest, DateFilterRunsAtTheEndOfEveryRead) {
    screen.Check1Tikla(true);  // no file chosen yet: nothing happens
    screen.d1 = {2024, 3, 14};
    screen.d2 = {2024, 3, 14};
    readThree();
    EXPECT_EQ(numbers(), (Rows{"F1"}));
    EXPECT_EQ(screen.rowCountText(), "1");
}

TEST_F(FaturaEkraniTest, ChoosingTypeOrSalespersonReadsTheFileAgain) {
    readThree();
    screen.l1.removeRow(0);
    screen.fatbilgiSec("20 (Alış Faturaları)");
    EXPECT_EQ(numbers(), (Rows{"F1", "F2", "F3"}));
    screen.l1.removeRow(0);
    screen.persSec("S0012");
    EXPECT_EQ(numbers(), (Rows{"F1", "F2", "F3"}));
}

TEST_F(FaturaEkraniTest, ReReadInReturnModeReadsTheReportAgain) {
    ui.fileAnswers.push_back(test::fixture("invoice/iade.xml"));
    dir.write("iadefisno.vyk", " 17 \r\n");
    ASSERT_TRUE(screen.iadeOku());
    screen.l1.removeRow(0);
    screen.tumgoster();
    EXPECT_EQ(numbers(), (Rows{"0000000018", "0000000019"}));
    EXPECT_EQ(screen.iademodu(), 1);
}

TEST_F(FaturaEkraniTest, RowClickShowsTheLinesOfTheMode) {
    readExample();
    screen.satirTikla(0);
    ASSERT_EQ(screen.l2.rowCount(), 2u);
    EXPECT_EQ(screen.l2.cell(0, line_display_column::kProductCode), "U100");
    screen.satirTikla(1);
    EXPECT_TRUE(screen.l2.empty());

    ui.fileAnswers.push_back(test::fixture("invoice/iade.xml"));
    screen.iadeOku();
    screen.satirTikla(1);
    ASSERT_EQ(screen.l2.rowCount(), 2u);
    EXPECT_EQ(screen.l2.cell(1, line_display_column::kProductCode), "U300");
    screen.satirTikla(7);
    EXPECT_EQ(screen.l2.rowCount(), 2u);
}

}  // namespace
}  // namespace kavrel
