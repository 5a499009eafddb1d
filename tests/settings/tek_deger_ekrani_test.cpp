// The single-value screens: bank account code, cash-register code, unit-set
// code and the VAT-exemption texts, each kept in a state file.

#include <gtest/gtest.h>

#include "settings/tek_deger_ekrani.h"
#include "testsupport/fake_ui.h"
#include "testsupport/files.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/temp_folder.h"
#include "transfer/invoice/einvoice_directory.h"
#include "transfer/invoice/fatura_ekrani.h"
#include "transfer/stock/stok_ekrani.h"
#include "transfer/vouchers/cari_fis_ekrani.h"

namespace kavrel {
namespace {

using Boxes = std::vector<std::string>;

// Each test gets a fresh temporary folder, fake UI and settings object, and the constructor
// records every SettingsChange the settings publish into told, so a test can check which
// notifications a save sent and that a failed save sent none.
class SingleValueScreen : public testing::Test {
protected:
    SingleValueScreen() {
        subscription = settings.changes.subscribe([this](SettingsChange what) { told.push_back(what); });
    }

    // Opens the screen, types the texts into its boxes and saves.
    bool save(TekDeger which, const Boxes& texts) {
        TekDegerEkrani screen(ui, dir.folder(), settings, which);
        screen.ekranYukle();
        // Every index in texts must name an existing box, or the test fails at this line.
        for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_TRUE(screen.kutuYaz(i, texts[i]));
        return screen.kaydet();
    }

    // Loads a new screen as a user reopening it would, so the boxes show what the state file holds
    // after any earlier save.
    Boxes shown(TekDeger which) {
        TekDegerEkrani screen(ui, dir.folder(), settings, which);
        screen.ekranYukle();
        return screen.kutular();
    }

    test::TempFolder dir;
    test::FakeUi ui;
    ProgramSettings settings;
    std::vector<SettingsChange> told;
    SettingsChanges::Subscription subscription;
};

// Ties each one-box code screen to its state file, the notification its save sends and the
// ProgramSettings field that receives the value, so one loop checks all three screens.
struct CodeCase {
    TekDeger which;
    const char* file;
    SettingsChange change;
    // Pointer to member, read as settings.*member.
    std::string ProgramSettings::*member;
};

const CodeCase kCodes[] = {
    {TekDeger::BankaKodu, "bank.vyk", SettingsChange::BankCode, &ProgramSettings::bankaKodu},
    {TekDeger::KasaKodu, "kasa.vyk", SettingsChange::CashRegisterCode, &ProgramSettings::kasaKodu},
    {TekDeger::BirimSeti, "brmset.vyk", SettingsChange::UnitSet, &ProgramSettings::birimSeti},
};

TEST_F(SingleValueScreen, ScreensHaveTheirCaptionsLabelsAndFiles) {
    const auto& bank = tekDegerTanimi(TekDeger::BankaKodu);
    EXPECT_STREQ(bank.caption, "Banka Hesap Kodu");
    EXPECT_STREQ(bank.boxes.at(0).label, "Bankahesapkodu:");
    const auto& cash = tekDegerTanimi(TekDeger::KasaKodu);
    EXPECT_STREQ(cash.caption, "Kasa ");
    EXPECT_STREQ(cash.boxes.at(0).label, "Kasa Kodu:");
    const auto& unitSet = tekDegerTanimi(TekDeger::BirimSeti);
    EXPECT_STREQ(unitSet.caption, "Stok Birim Seti Kodu");
    EXPECT_STREQ(unitSet.boxes.at(0).label, "Birimsetikodu:");
    for (const auto& c : kCodes) {
        EXPECT_STREQ(tekDegerTanimi(c.which).file, c.file);
        EXPECT_EQ(tekDegerTanimi(c.which).boxes.size(), 1u);
        EXPECT_FALSE(tekDegerTanimi(c.which).boxes[0].multiLine);
    }
    const auto& exemption = tekDegerTanimi(TekDeger::KdvMuafiyeti);
    EXPECT_STREQ(exemption.caption, "VYK");
    EXPECT_STREQ(exemption.panel, "Kdv Muafiyet Yazısı");
    EXPECT_STREQ(exemption.file, "kdvmu.vyk");
    ASSERT_EQ(exemption.boxes.size(), 3u);
    EXPECT_STREQ(exemption.boxes[0].label, "Fatura Genel");
    EXPECT_STREQ(exemption.boxes[1].label, "Fatura Satır");
    EXPECT_STREQ(exemption.boxes[2].label, "Kodu");
    // Only the two exemption texts take several lines; the code box stays single-line.
    EXPECT_TRUE(exemption.boxes[0].multiLine && exemption.boxes[1].multiLine && !exemption.boxes[2].multiLine);
}

TEST_F(SingleValueScreen, ACodeScreenShowsTheFirstValueAndSavesOneLine) {
    for (const auto& c : kCodes) {
        SCOPED_TRACE(c.file);
        told.clear();
        EXPECT_EQ(shown(c.which), Boxes{""});  // no file yet
        // Only the first field of the first line is shown: the outer spaces and quotes of "K 01"
        // are dropped, the inner space is kept, and ,eski and the second line are ignored.
        dir.write(c.file, "  \"K 01\" ,eski\r\nikinci\r\n");
        EXPECT_EQ(shown(c.which), Boxes{"K 01"});

        ASSERT_TRUE(save(c.which, {"ŞUBE-1"}));
        // The file holds a single byte for Ş rather than its two UTF-8 bytes, and the line ends in
        // CRLF, while settings and boxes keep the UTF-8 text.
        EXPECT_EQ(test::readBytes(dir.file(c.file)), "\xDEUBE-1\r\n");
        EXPECT_EQ(settings.*c.member, "ŞUBE-1");
        // Exactly one notification per save, of the kind that matches the screen.
        EXPECT_EQ(told, std::vector<SettingsChange>{c.change});
        EXPECT_EQ(shown(c.which), Boxes{"ŞUBE-1"});

        // An empty box stores an empty line, and the users get the empty value.
        ASSERT_TRUE(save(c.which, {""}));
        EXPECT_EQ(test::readBytes(dir.file(c.file)), "\r\n");
        EXPECT_EQ(settings.*c.member, "");
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SingleValueScreen, ACodeWithACommaReadsBackWhole) {
    ASSERT_TRUE(save(TekDeger::KasaKodu, {"K01,MERKEZ"}));
    // A value with a comma is written in quotes, so reading the first field returns it whole
    // instead of cutting it at the comma.
    EXPECT_EQ(test::readBytes(dir.file("kasa.vyk")), "\"K01,MERKEZ\"\r\n");
    EXPECT_EQ(shown(TekDeger::KasaKodu), Boxes{"K01,MERKEZ"});
}

TEST_F(SingleValueScreen, TheExemptionScreenShowsAndSavesThreeLines) {
    EXPECT_EQ(shown(TekDeger::KdvMuafiyeti), (Boxes{"", "", ""}));
    dir.write("kdvmu.vyk", "Genel, muaf\r\nSat\xFDr muaf\r\n");
    // Exemption lines are not split at commas, so Genel, muaf stays whole; the missing third line
    // gives an empty code box, and the file's single byte for ı comes back as UTF-8 Satır.
    EXPECT_EQ(shown(TekDeger::KdvMuafiyeti), (Boxes{"Genel, muaf", "Satır muaf", ""}));

    ASSERT_TRUE(save(TekDeger::KdvMuafiyeti, {"KDV Kanunu 11/1-a, ihracat", "Satır\r\nnotu\nikinci", "301"}));
    // Line breaks typed into a text would push the code onto another line.
    EXPECT_EQ(test::readBytes(dir.file("kdvmu.vyk")), "KDV Kanunu 11/1-a, ihracat\r\nSat\xFDr notu ikinci\r\n301\r\n");
    EXPECT_EQ(settings.kdvMuafiyeti.genel, "KDV Kanunu 11/1-a, ihracat");
    // Both the CRLF and the lone LF became one space each: Satır\r\nnotu\nikinci was saved as
    // Satır notu ikinci.
    EXPECT_EQ(settings.kdvMuafiyeti.satir, "Satır notu ikinci");
    EXPECT_EQ(settings.kdvMuafiyeti.kodu, "301");
    EXPECT_EQ(told, std::vector<SettingsChange>{SettingsChange::ExemptionTexts});
    EXPECT_EQ(shown(TekDeger::KdvMuafiyeti), (Boxes{"KDV Kanunu 11/1-a, ihracat", "Satır notu ikinci", "301"}));

    ASSERT_TRUE(save(TekDeger::KdvMuafiyeti, {"", "", ""}));
    // Empty boxes still write three lines, so the file keeps its line layout.
    EXPECT_EQ(test::readBytes(dir.file("kdvmu.vyk")), "\r\n\r\n\r\n");
}

TEST_F(SingleValueScreen, AFailedWriteIsShownAndPassesNothingOn) {
    settings.kasaKodu = "K01";
    // The program folder is a path in the temp folder that the test never creates, so writing
    // kasa.vyk there fails.
    TekDegerEkrani screen(ui, ProgramFolder(dir.file("yok")), settings, TekDeger::KasaKodu);
    screen.ekranYukle();
    ASSERT_TRUE(screen.kutuYaz(0, "K02"));
    // A code screen has only box 0, so writing box 1 is refused.
    EXPECT_FALSE(screen.kutuYaz(1, "fazla"));
    EXPECT_FALSE(screen.kaydet());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_EQ(ui.lastMessage().text.rfind("Kasa kodu kaydedilemedi. ", 0), 0u) << ui.lastMessage().text;
    EXPECT_NE(ui.lastMessage().text.find(dir.file("yok/kasa.vyk")), std::string::npos) << ui.lastMessage().text;
    // After the failure the setting keeps K01, nothing is published and the box still shows K02,
    // so the user can try again.
    EXPECT_EQ(settings.kasaKodu, "K01");
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(screen.kutular(), Boxes{"K02"});
}

// Screens opened before a save take the new value without being reopened, each only for the values
// it uses.
TEST_F(SingleValueScreen, OpenScreensTakeTheSavedValues) {
    test::FixedClock clock;
    NoEInvoiceConnection none;
    StokEkrani stock(ui, clock, dir.folder(), settings);
    CariFisEkrani collections(ui, clock, dir.folder(), settings);
    FaturaEkrani invoices(ui, clock, dir.folder(), settings, none);
    stock.ekranYukle();
    collections.ekranYukle();
    invoices.ekranYukle();

    ASSERT_TRUE(save(TekDeger::BirimSeti, {"BRM05"}));
    EXPECT_EQ(stock.birimSeti(), "BRM05");
    ASSERT_TRUE(save(TekDeger::KasaKodu, {"K07"}));
    EXPECT_EQ(collections.kasaKodu(), "K07");
    EXPECT_EQ(invoices.kasaKodu(), "K07");
    ASSERT_TRUE(save(TekDeger::KdvMuafiyeti, {"Genel", "Satır", "351"}));
    EXPECT_EQ(invoices.kdvmuafiyetgenel(), "Genel");
    EXPECT_EQ(invoices.kdvmuafiyetsatir(), "Satır");
    EXPECT_EQ(invoices.kdvmuafiyetkodu(), "351");
    ASSERT_TRUE(save(TekDeger::BankaKodu, {"B102"}));
    // No open screen here reads the bank code, so only settings is checked, and the other screens
    // keep their values.
    EXPECT_EQ(settings.bankaKodu, "B102");
    EXPECT_EQ(stock.birimSeti(), "BRM05");
    EXPECT_EQ(collections.kasaKodu(), "K07");
    EXPECT_TRUE(ui.messages.empty()) << ui.lastMessage().text;

    // A screen opened afterwards starts from the saved values.
    CariFisEkrani later(ui, clock, dir.folder(), settings);
    later.ekranYukle();
    EXPECT_EQ(later.kasaKodu(), "K07");
}

}  // namespace
}  // namespace kavrel
