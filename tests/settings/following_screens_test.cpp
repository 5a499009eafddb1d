// The stock and collection screens follow the program settings while they are open.

#include <gtest/gtest.h>

#include <filesystem>

#include "settings/settings_tables.h"
#include "testsupport/fake_ui.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/special_code_rows.h"
#include "testsupport/temp_folder.h"
#include "transfer/stock/stok_ekrani.h"
#include "transfer/vouchers/cari_fis_ekrani.h"

namespace kavrel {
namespace {

using Entries = std::vector<std::string>;

// Each test gets a fresh program folder, fake UI, fixed clock and settings; the screens take all
// four, and changes are announced on settings.changes.
class FollowingScreens : public testing::Test {
protected:
    test::TempFolder dir;
    test::FakeUi ui;
    test::FixedClock clock;
    ProgramSettings settings;
};

TEST_F(FollowingScreens, TheStockScreenReloadsItsSpecialCodesAndKeepsTheChosenOnes) {
    ASSERT_TRUE(test::addStockSpecialCodes(dir.folder(), {{"Koli", "A01"}}));
    StokEkrani screen(ui, clock, dir.folder(), settings);
    screen.ekranYukle();
    ASSERT_TRUE(screen.ozelKodYaz(0, "A01"));
    int told = 0;
    // Counts the reloads the stock screen reports; a change of another kind must leave the count
    // at zero.
    screen.setSpecialCodesListener([&] { ++told; });

    // The new row is written behind the screen's back, so only the StockSpecialCodes notice can
    // bring B01 into the choices.
    ASSERT_TRUE(insertRow(dir.folder(), StockSpecialCodeRow{.ack = "Palet", .ozkod = "B01"}));
    settings.changes.notify(SettingsChange::InvoiceDefinitions);
    EXPECT_EQ(told, 0);
    settings.changes.notify(SettingsChange::StockSpecialCodes);
    EXPECT_EQ(told, 1);
    // Every special-code choice gets the same reloaded list with an empty entry first, and the
    // first choice keeps A01 chosen across the reload.
    for (const auto& choice : screen.ozelKodlar())
        EXPECT_EQ(choice.entries(), (Entries{"", "A01- Koli", "B01- Palet"}));
    EXPECT_EQ(screen.ozelKodlar()[0].code(), "A01");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FollowingScreens, TheStockScreenReportsSpecialCodesItCannotReloadAndTakesANewUnitSet) {
    StokEkrani screen(ui, clock, dir.folder(), settings);
    screen.ekranYukle();
    settings.birimSeti = "BRM05";
    // Setting birimSeti alone changes nothing on the open screen; the screen takes the value on
    // the UnitSet notice.
    EXPECT_EQ(screen.birimSeti(), "");
    settings.changes.notify(SettingsChange::UnitSet);
    EXPECT_EQ(screen.birimSeti(), "BRM05");

    // 300 bytes of text in place of the file make it unreadable; the reload then shows exactly one
    // error message naming the file.
    std::filesystem::remove(dir.file("stokozkod.dbs"));
    dir.write("stokozkod.dbs", std::string(300, 'x'));
    settings.changes.notify(SettingsChange::StockSpecialCodes);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_NE(ui.lastMessage().text.find(dir.file("stokozkod.dbs")), std::string::npos);
}

TEST_F(FollowingScreens, TheCollectionScreenTakesANewCashCode) {
    settings.kasaKodu = "K01";
    CariFisEkrani screen(ui, clock, dir.folder(), settings);
    screen.ekranYukle();
    EXPECT_EQ(screen.kasaKodu(), "K01");
    settings.kasaKodu = "K02";
    // A BankCode notice leaves the cash code at K01; only CashRegisterCode brings in K02.
    settings.changes.notify(SettingsChange::BankCode);
    EXPECT_EQ(screen.kasaKodu(), "K01");
    settings.changes.notify(SettingsChange::CashRegisterCode);
    EXPECT_EQ(screen.kasaKodu(), "K02");
}

TEST_F(FollowingScreens, ClosedScreensAreNoLongerTold) {
    {
        StokEkrani stock(ui, clock, dir.folder(), settings);
        CariFisEkrani collections(ui, clock, dir.folder(), settings);
    }
    dir.write("stokozkod.dbs", std::string(300, 'x'));
    for (auto what : {SettingsChange::StockSpecialCodes, SettingsChange::UnitSet, SettingsChange::CashRegisterCode})
        settings.changes.notify(what);
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace kavrel
