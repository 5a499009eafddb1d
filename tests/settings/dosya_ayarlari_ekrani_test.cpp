// The file-locations screen "Dosya Ayarları".

#include <gtest/gtest.h>

#include <filesystem>

#include "settings/dosya_ayarlari_ekrani.h"
#include "settings/settings_tables.h"
#include "testsupport/fake_ui.h"
#include "testsupport/files.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/temp_folder.h"
#include "transfer/cards/cari_ekrani.h"

namespace kavrel {
namespace {

using Screen = DosyaAyarlariEkrani;

// Members are built in declaration order, so the folder and settings exist before the screen that
// takes references to them.
class DosyaAyarlariTest : public testing::Test {
protected:
    void SetUp() override {
        // The six locations are stored first, so ekranYukle has something to show in each box.
        ASSERT_TRUE(updateFileLocations(dir.folder(), {"/ec", "/es", "/ef", "/xc", "/xs", "/xf"}));
        screen.ekranYukle();
    }

    // Collects every box, index 0 up to kBoxCount-1, in index order.
    static std::vector<std::string> boxes(const Screen& s) {
        std::vector<std::string> texts;
        for (std::size_t box = 0; box < Screen::kBoxCount; ++box) texts.push_back(s.kutu(box));
        return texts;
    }

    test::TempFolder dir;
    test::FakeUi ui;
    test::FixedClock clock;
    ProgramSettings settings;
    Screen screen{ui, dir.folder(), settings};
};

TEST_F(DosyaAyarlariTest, OpeningShowsTheStoredFolders) {
    EXPECT_EQ(boxes(screen), (std::vector<std::string>{"/ec", "/es", "/ef", "/xc", "/xs", "/xf"}));
    EXPECT_TRUE(ui.messages.empty());
}

// An empty box starts the dialog in a folder under the program folder ("txt" for Ec, "logo xml"
// for Xs); a filled box starts in its own text. Each is an open dialog, not a save dialog, and the
// chosen path replaces the box text.
TEST_F(DosyaAyarlariTest, BrowsingStartsInTheBoxOrItsDefaultFolderAndTakesTheChosenFile) {
    struct Case {
        std::size_t box;
        std::string text;
        std::string filter;
        std::string start;
    };
    const std::vector<Case> cases = {
        {Screen::Ec, "", "txt Dosyaları (txt)|*.txt", dir.file("txt")},
        {Screen::Ef, "/veri/fatura", "txt Dosyaları (txt)|*.txt", "/veri/fatura"},
        {Screen::Xs, "", "Exel Dosyaları (xml)|*.xml", dir.file("logo xml")},
        {Screen::Xf, "/cikti", "Exel Dosyaları (xml)|*.xml", "/cikti"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        screen.kutuYaz(c.box, c.text);
        ui.fileAnswers.push_back("/secilen/dosya.txt");
        EXPECT_TRUE(screen.gozat(c.box));
        const auto& dialog = ui.dialogs.back();
        EXPECT_FALSE(dialog.save);
        EXPECT_EQ(dialog.request.filter, c.filter);
        EXPECT_EQ(dialog.request.initialFolder, c.start);
        EXPECT_EQ(screen.kutu(c.box), "/secilen/dosya.txt");
    }
}

// Both a cancelled dialog (nullopt) and an empty answer return false and leave the box unchanged,
// but each one still opens a dialog.
TEST_F(DosyaAyarlariTest, ACancelledOrEmptyChoiceLeavesTheBox) {
    ui.fileAnswers.push_back(std::nullopt);
    ui.fileAnswers.push_back(std::string());
    EXPECT_FALSE(screen.gozat(Screen::Xc));
    EXPECT_FALSE(screen.gozat(Screen::Xc));
    EXPECT_EQ(screen.kutu(Screen::Xc), "/xc");
    EXPECT_EQ(ui.dialogs.size(), 2u);
}

// The card screen holds a reference to settings.locations, so a save is visible to it without
// being reopened.
TEST_F(DosyaAyarlariTest, SavingStoresTheFoldersAndTheTransferScreensUseThemAtOnce) {
    CariEkrani cards(ui, clock, dir.folder(), settings.locations);
    cards.ekranYukle();
    std::vector<SettingsChange> told;
    auto listening = settings.changes.subscribe([&](SettingsChange what) { told.push_back(what); });

    screen.kutuYaz(Screen::Xc, dir.file("cari xml"));
    screen.kutuYaz(Screen::Xf, dir.file("fatura xml"));
    screen.kutuYaz(Screen::Es, "");
    // An empty box is saved as an empty location and not refused.
    ASSERT_TRUE(screen.kaydet());

    DosyaKonumlari stored;
    ASSERT_TRUE(readFileLocations(dir.folder(), stored));
    const DosyaKonumlari expected{"/ec", "", "/ef", dir.file("cari xml"), "/xs", dir.file("fatura xml")};
    for (const DosyaKonumlari* l : {&stored, &settings.locations})
        EXPECT_EQ(
            (std::vector<std::string>{l->ec, l->es, l->ef, l->xc, l->xs, l->xf}),
            (std::vector<std::string>{expected.ec, expected.es, expected.ef, expected.xc, expected.xs, expected.xf}));
    // Both the stored table and the shared settings hold the new values, and listeners are told
    // once, with FileLocations.
    EXPECT_EQ(told, std::vector<SettingsChange>{SettingsChange::FileLocations});

    // The card screen, open all along, now starts its save dialog in the new folder.
    ui.fileAnswers.push_back(test::fixture("cards/musteri.txt"));
    ASSERT_TRUE(cards.cariDosyasiAc());
    ui.fileAnswers.push_back(std::nullopt);
    cards.logoXmlKaydet();
    ASSERT_TRUE(ui.dialogs.back().save);
    EXPECT_EQ(ui.dialogs.back().request.initialFolder, dir.file("fatura xml"));
}

// data.dbs is replaced by 300 bytes of 'x' so the write fails. The error message starts with a
// fixed prefix and names the file. The box keeps the typed text, while the shared settings and
// listeners see nothing.
TEST_F(DosyaAyarlariTest, ASaveThatFailsIsReportedAndChangesNothing) {
    std::vector<SettingsChange> told;
    auto listening = settings.changes.subscribe([&](SettingsChange what) { told.push_back(what); });
    screen.kutuYaz(Screen::Xc, "/yeni");
    std::filesystem::remove(dir.file("data.dbs"));
    dir.write("data.dbs", std::string(300, 'x'));
    EXPECT_FALSE(screen.kaydet());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_EQ(ui.lastMessage().text.rfind("Dosya konumları kaydedilemedi. ", 0), 0u);
    EXPECT_NE(ui.lastMessage().text.find(dir.file("data.dbs")), std::string::npos);
    EXPECT_EQ(screen.kutu(Screen::Xc), "/yeni");
    // settings.locations was never loaded by ekranYukle, so it still holds its empty default.
    EXPECT_EQ(settings.locations.xc, "");
    EXPECT_TRUE(told.empty());
}

// kapat puts the boxes back to the stored values, and after a successful save those stored values
// are the ones just saved. Closing does not fill the shared settings.
TEST_F(DosyaAyarlariTest, ClosingWithoutSavingDropsWhatWasTyped) {
    screen.kutuYaz(Screen::Ec, "/baska");
    screen.kapat();
    EXPECT_EQ(screen.kutu(Screen::Ec), "/ec");
    DosyaKonumlari stored;
    ASSERT_TRUE(readFileLocations(dir.folder(), stored));
    EXPECT_EQ(stored.ec, "/ec");
    EXPECT_EQ(settings.locations.ec, "");

    screen.kutuYaz(Screen::Ec, "/kayitli");
    ASSERT_TRUE(screen.kaydet());
    screen.kapat();
    EXPECT_EQ(screen.kutu(Screen::Ec), "/kayitli");
}

// A table that cannot be read at load time is reported, and the boxes stay empty.
TEST(DosyaAyarlari, AFileLocationsTableThatCannotBeReadIsReported) {
    test::TempFolder dir;
    test::FakeUi ui;
    ProgramSettings settings;
    dir.write("data.dbs", std::string(300, 'x'));
    Screen screen(ui, dir.folder(), settings);
    screen.ekranYukle();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().text.rfind("Dosya konumları okunamadı. ", 0), 0u);
    EXPECT_EQ(screen.kutu(Screen::Ec), "");
}

}  // namespace
}  // namespace kavrel
