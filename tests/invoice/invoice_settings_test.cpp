// The invoice screen and the settings it reads: a settings database it cannot
// read, and the program's settings changes it follows.

#include <gtest/gtest.h>

#include <filesystem>

#include "invoice/invoice_screen_fixture.h"
#include "settings/settings_tables.h"
#include "transfer/invoice/invoice_lookups.h"

namespace kavrel {
namespace {

using Rows = std::vector<std::string>;

// Adds helpers to the screen fixture for breaking the settings database and checking the error
// message that follows.
class InvoiceSettingsTest : public test::InvoiceScreenTest {
protected:
    // data.dbs replaced by a file that is no database.
    void breakSettings() {
        // Removing first makes the write create a fresh file of 300 'x' bytes, which the tests
        // expect to fail to open as the settings database.
        std::filesystem::remove(dir.file("data.dbs"));
        dir.write("data.dbs", std::string(300, 'x'));
    }

    void expectDikkatNaming(const std::string& part) {
        // Asserting first keeps lastMessage from being read on an empty list.
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.lastMessage().title, "Dikkat");
        EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
        EXPECT_NE(ui.lastMessage().text.find(part), std::string::npos) << ui.lastMessage().text;
    }
};

TEST_F(InvoiceSettingsTest, AnUnreadableCompanyRecordIsShownAndNoDocumentIsWritten) {
    ASSERT_TRUE(readExample());
    screen.fattumsec();
    // The company is picked after the break, so reading its record fails.
    breakSettings();
    ui.messages.clear();
    screen.c3Sec("MERKEZ");
    expectDikkatNaming(dir.file("data.dbs"));
    EXPECT_NE(ui.lastMessage().text.find("Firma kaydı okunamadı"), std::string::npos);
    // The failed read leaves the company record empty, with no code.
    EXPECT_EQ(screen.firmaKaydi().frkod, "");

    // The dialog count is kept to show that the save stops before asking for a path.
    const std::size_t dialogs = ui.dialogs.size();
    ui.fileAnswers.push_back(dir.file("fatura.xml"));
    EXPECT_FALSE(screen.logoXmlKaydet());
    expectDikkatNaming(dir.file("data.dbs"));
    EXPECT_NE(ui.lastMessage().text.find("Fatura Xml dosyası yazılmadı"), std::string::npos);
    EXPECT_EQ(ui.dialogs.size(), dialogs) << "no save dialog opens";
    // kaydet with a path given directly is refused too. Neither the chosen file nor the derived
    // -KASANAKIT file is written.
    EXPECT_FALSE(screen.kaydet(dir.file("fatura.xml")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("fatura.xml")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("fatura-KASANAKIT.xml")));
    // The counter file keeps its bytes, so a refused save uses up no operation number.
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 41 \r\n");
}

TEST_F(InvoiceSettingsTest, ACompanyReadAgainAfterTheDatabaseIsBackAllowsTheSave) {
    ASSERT_TRUE(readExample());
    screen.fattumsec();
    // The real database is moved aside rather than deleted, so it can be put back later.
    std::filesystem::rename(dir.file("data.dbs"), dir.file("data.yedek"));
    dir.write("data.dbs", std::string(300, 'x'));
    screen.c3Sec("MERKEZ");
    screen.c1Sec("18");
    // Both selections failed, so the save is refused.
    EXPECT_FALSE(screen.kaydet(dir.file("a.xml")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.xml")));
    std::filesystem::rename(dir.file("data.yedek"), dir.file("data.dbs"));
    // Picking company and rate again once the database is back reads the record anew; its code 001
    // then appears in the written XML.
    screen.c3Sec("MERKEZ");
    screen.c1Sec("18");
    EXPECT_EQ(screen.firmaKaydi().frkod, "001");
    ui.fileAnswers.push_back(dir.file("b.xml"));
    EXPECT_TRUE(screen.logoXmlKaydet()) << ui.lastMessage().text;
    EXPECT_NE(test::readBytes(dir.file("b.xml")).find("001"), std::string::npos);
}

TEST_F(InvoiceSettingsTest, AnUnreadableVatRateRecordStopsTheSaveToo) {
    ASSERT_TRUE(readExample());
    screen.fattumsec();
    screen.c3Sec("MERKEZ");
    // The company was read before the break, so only the rate lookup fails, with its own message
    // naming the accounting codes.
    breakSettings();
    screen.c1Sec("18");
    expectDikkatNaming("muhasebe kodları okunamadı");
    EXPECT_FALSE(screen.logoXmlKaydet());
    // The save's message still names the database file.
    expectDikkatNaming(dir.file("data.dbs"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("fatura.xml")));
}

TEST_F(InvoiceSettingsTest, AFailingTableEndsTheLoadWithAMessageAndKeepsWhatCameBefore) {
    // A view that cannot be read stands in for the table, which every open
    // would otherwise make again.
    {
        SettingsDb db;
        ASSERT_TRUE(openSettings(db, dir.folder(), SettingsFile::Data));
        ASSERT_TRUE(db.execute("drop table firma").ok());
        // The view calls a function the database does not have, so selecting from firma fails
        // while the other tables still read.
        ASSERT_TRUE(db.execute("create view firma as select yok_boyle_islev() as firma").ok());
    }
    ui.messages.clear();
    // The load stops at the company table. The payment plans and VAT rates read before it are
    // kept, and a single message is shown.
    EXPECT_FALSE(screen.yukle());
    expectDikkatNaming("firma");
    // The payment plan item joins frno 1 and frkod P30 of the odm row with "<>", after an empty
    // first choice.
    EXPECT_EQ(screen.paymentPlanBox().items, (Rows{"", "1<>P30"}));
    EXPECT_EQ(screen.vatRateBox().items, (Rows{"18"}));
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(InvoiceSettingsTest, UnreadableDealerPricesAreShownInsteadOfMissingPrices) {
    breakSettings();
    ui.messages.clear();
    // With the settings broken before the file is read, reading the invoices fails on the dealer
    // prices.
    EXPECT_FALSE(readExample());
    expectDikkatNaming("Bayi fiyatları okunamadı");
    EXPECT_NE(ui.lastMessage().text.find(dir.file("data.dbs")), std::string::npos);
    // The report of products with no dealer price is not shown, since the prices could not be read
    // at all.
    EXPECT_EQ(ui.lastMessage().text.find("Bayi Fiyatı Olmayan"), std::string::npos);
    EXPECT_EQ(screen.invoiceList().rowCount(), 0u);
    // No row is listed and the counter stays at 41.
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 41 \r\n");
}

TEST_F(InvoiceSettingsTest, TheLinesOfAnInvoiceNeedTheDealerPrices) {
    ASSERT_TRUE(readExample());
    // The number is taken from the first listed row before the settings are broken.
    const std::string number = screen.invoiceList().cell(0, invoice_column::kNumber);
    breakSettings();
    ui.messages.clear();
    EXPECT_FALSE(screen.liste3yukle(number));
    expectDikkatNaming("Bayi fiyatları okunamadı");
    EXPECT_EQ(screen.workingLines().rowCount(), 0u);
}

TEST_F(InvoiceSettingsTest, ChangedDefinitionsReloadTheDropDowns) {
    // Rows go into the database directly; the boxes show them only after a notification.
    ASSERT_TRUE(insertRow(dir.folder(), CompanyRow{.firma = "ŞUBE"}));
    ASSERT_TRUE(insertRow(dir.folder(), SalespersonRow{.kod = "006", .per = "S0013"}));
    ASSERT_TRUE(insertRow(dir.folder(), InvoiceSpecialCodeRow{.ozkod = "OZ2"}));
    EXPECT_EQ(screen.companyBox().items, (Rows{"MERKEZ"}));
    // The window is told after the reload, once per change of the definitions.
    std::vector<Rows> told;
    screen.setDefinitionsListener([&] { told.push_back(screen.companyBox().items); });
    // A change of another kind neither reloads the boxes nor calls the listener.
    settings.changes.notify(SettingsChange::StockSpecialCodes);
    EXPECT_EQ(screen.companyBox().items, (Rows{"MERKEZ"}));
    EXPECT_TRUE(told.empty());
    settings.changes.notify(SettingsChange::InvoiceDefinitions);
    EXPECT_EQ(screen.companyBox().items, (Rows{"MERKEZ", "ŞUBE"}));
    // The listener runs once, after the reload, and already sees the new company.
    EXPECT_EQ(told, (std::vector<Rows>{{"MERKEZ", "ŞUBE"}}));
    // The salesperson and special code boxes start with an empty choice; the salesperson map holds
    // one row per per row.
    EXPECT_EQ(screen.salespersonBox().items, (Rows{"", "S0012", "S0013"}));
    EXPECT_EQ(screen.salespersonMap().rowCount(), 2u);
    EXPECT_EQ(screen.specialCodeBox().items, (Rows{"", "OZ1", "OZ2"}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(InvoiceSettingsTest, ANewCashCodeAndNewExemptionTextsAreTakenAtOnce) {
    settings.kasaKodu = "K02";
    settings.kdvMuafiyeti = {"Yeni genel", "Yeni satır", "302"};
    // Changing the settings object alone is not seen until its change is notified.
    EXPECT_EQ(screen.kasaKodu(), "K01");
    settings.changes.notify(SettingsChange::CashRegisterCode);
    EXPECT_EQ(screen.kasaKodu(), "K02");
    // The exemption texts still come from kdvmu.vyk until ExemptionTexts is notified.
    EXPECT_EQ(screen.kdvmuafiyetgenel(), "Genel muafiyet & açıklama");
    settings.changes.notify(SettingsChange::ExemptionTexts);
    EXPECT_EQ(screen.kdvmuafiyetgenel(), "Yeni genel");
    EXPECT_EQ(screen.kdvmuafiyetsatir(), "Yeni satır");
    EXPECT_EQ(screen.kdvmuafiyetkodu(), "302");
    ASSERT_TRUE(readExample());
    // An invoice read after the change carries the new cash code in its cash register column.
    EXPECT_EQ(screen.invoiceList().cell(0, invoice_column::kCashRegister), "K02");
}

TEST_F(InvoiceSettingsTest, TheFoldersOfTheProgramSettingsStartTheDialogs) {
    settings.locations.ef = "/gelen";
    ui.fileAnswers.push_back(test::fixture("invoice/ornek.bif"));
    ASSERT_TRUE(screen.faturaOku());
    // The open dialog starts in locations.ef.
    EXPECT_EQ(ui.dialogs.back().request.initialFolder, "/gelen");
    screen.fattumsec();
    screen.c3Sec("MERKEZ");
    settings.locations.xc = "/cari-xml";
    settings.locations.xf = "/fatura-xml";
    settings.changes.notify(SettingsChange::FileLocations);
    EXPECT_FALSE(screen.logoXmlKaydet());
    // The invoice XML dialog starts in locations.xf, not xc, and takes the new folder after the
    // FileLocations change.
    EXPECT_EQ(ui.dialogs.back().request.initialFolder, "/fatura-xml");
}

TEST(InvoiceScreenSettings, DealerPricesAnswerFromTheFirstRowOfAProduct) {
    test::TempFolder dir;
    // Two U1 rows, a price that is not a number, a code with a quote and a price with a thousands
    // dot.
    ASSERT_TRUE(replaceDealerPrices(
        dir.folder(),
        {{"U1", "", "", "12,50"}, {"U1", "", "", "99"}, {"U2", "", "", "yok"}, {"U'3", "", "", "1.234,5"}}));
    BayiFiyatlari prices;
    ASSERT_TRUE(prices.load(dir.folder()));
    // The first U1 row wins over the later 99.
    EXPECT_DOUBLE_EQ(prices.fiyat("U1"), 12.5);
    // A price that does not parse reads as 0, the same as a code with no row.
    EXPECT_DOUBLE_EQ(prices.fiyat("U2"), 0);
    // The quote in the code is matched as is, and "1.234,5" is read with the dot as the thousands
    // separator.
    EXPECT_DOUBLE_EQ(prices.fiyat("U'3"), 1234.5);
    EXPECT_DOUBLE_EQ(prices.fiyat("U4"), 0);
    // Loading from a folder that does not exist fails, and the message names its data.dbs path.
    const Status missing = BayiFiyatlari().load(ProgramFolder(dir.file("yok")));
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.message().find(dir.file("yok/data.dbs")), std::string::npos) << missing.message();
}

TEST(InvoiceScreenSettings, AClosedScreenIsNoLongerTold) {
    test::TempFolder dir;
    test::FakeUi ui;
    test::FixedClock clock;
    ProgramSettings settings;
    NoEInvoiceConnection none;
    { FaturaEkrani screen(ui, clock, dir.folder(), settings, none); }
    settings.changes.notify(SettingsChange::InvoiceDefinitions);
    // No message means the destroyed screen no longer reacts to settings changes.
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace kavrel
