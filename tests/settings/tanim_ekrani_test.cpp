// The definition screens of the "İşlemler" menu, through their shared model.

#include <gtest/gtest.h>

#include <filesystem>

#include "settings/settings_db.h"
#include "settings/settings_tables.h"
#include "settings/tanim_ekrani.h"
#include "testsupport/fake_ui.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/temp_folder.h"
#include "transfer/invoice/fatura_ekrani.h"
#include "transfer/stock/stok_ekrani.h"

namespace kavrel {
namespace {

using Texts = std::vector<std::string>;

// Each test has its own folder, fake UI and settings, and every screen it opens lives until the
// test ends.
class TanimEkraniTest : public testing::Test {
protected:
    // The screen of a menu entry, loaded as opening it does.
    TanimEkrani& open(const char* entry) {
        // findDefinitionScreen looks up a menu entry; an unknown entry fails the test here.
        const DefinitionScreen* screen = findDefinitionScreen(entry);
        EXPECT_NE(screen, nullptr) << entry;
        // Held in screens_ through unique_ptr, so each screen keeps its address when more are
        // opened and the returned reference stays valid; ekranYukle then loads it as opening it
        // from the menu does.
        screens_.push_back(std::make_unique<TanimEkrani>(ui, dir.folder(), settings, *screen));
        screens_.back()->ekranYukle();
        return *screens_.back();
    }

    static void type(TanimEkrani& screen, const Texts& values) {
        // Box i gets values[i]; boxes past the end of values keep what they hold.
        for (std::size_t i = 0; i < values.size(); ++i) screen.kutuYaz(i, values[i]);
    }

    // The cells of a list row as the screen shows them, in header order.
    static Texts line(const TanimEkrani& screen, std::size_t row) { return screen.l1().cells(row); }

    // The first `count` values of the table's first row after id, by position, as the table holds them.
    Texts storedRow(const char* file, const char* table, std::size_t count) {
        SettingsDb db;
        // Opened ReadOnly by file name, bypassing the typed row functions, so the check sees the
        // raw column order.
        EXPECT_TRUE(db.open(dir.file(file), SettingsAccess::ReadOnly));
        RowSet rows = db.execute(std::string("select * from ") + table);
        EXPECT_FALSE(rows.eof());
        Texts values;
        for (std::size_t i = 1; i <= count; ++i) values.push_back(rows.value(i));
        return values;
    }

    // Makes the settings database unreadable, as a damaged file would be.
    void damage(const char* file) {
        // 300 bytes of text in place of the file make every later open of it fail.
        std::filesystem::remove(dir.file(file));
        dir.write(file, std::string(300, 'x'));
    }

    test::TempFolder dir;
    test::FakeUi ui;
    ProgramSettings settings;

private:
    std::vector<std::unique_ptr<TanimEkrani>> screens_;
};

// Per screen: what is typed into its boxes in box order, its list headers and
// the list line the typed record becomes.
struct ScreenCase {
    const char* entry;
    Texts typed;
    Texts headers;
    // line differs from typed where the list orders its columns unlike the boxes: firtanım swaps
    // the two account codes, muhkod11 lists the first box last, and stozkod lists the code before
    // the description.
    Texts line;
};

// The status screen's box holds 1 or 0, and its list shows 1 as Varsayılan.
const std::vector<ScreenCase> kScreens = {
    {"firtanım",
     {"1", "F'01", "Öz Tat", "K1", "D1", "120", "320"},
     {"Firma No", "Firma Kodu", "Firma Adı", "Kasa Kodu", "Depo Kodu", "Satıcı Hesap Kodu", "Alıcı Hesap Kodu"},
     {"1", "F'01", "Öz Tat", "K1", "D1", "320", "120"}},
    {"muhkod11",
     {"611", "18", "153", "600", "153.1", "610", "191", "391", "191.1", "391.1"},
     {"Kdv", "Alış", "Satış", "Alış İade", "Satış İade", "Alış Kdv", "Satış Kdv", "Alış İade Kdv", "Satış İade Kdv",
      "İndirimler Muhasebe Kodu"},
     {"18", "153", "600", "153.1", "610", "191", "391", "191.1", "391.1", "611"}},
    {"odmpl", {"P30", "30 gün 'vadeli'"}, {"Ödeme Plan Kodu", "Açıklama"}, {"P30", "30 gün 'vadeli'"}},
    {"brset",
     {"BS01", "Koli seti", "KOLI", "KARTON"},
     {"Birim Seti kodu", "Açıklama", "Logo Birim Kodu", "Tex Birim Kodu"},
     {"BS01", "Koli seti", "KOLI", "KARTON"}},
    {"ststatu1", {"Aktif", "1"}, {"Statu", "Durum"}, {"Aktif", "Varsayılan"}},
    {"prs", {"L01", "S01"}, {"Logo Personel Kodu", "Sap Personel Kodu"}, {"L01", "S01"}},
    {"fozkod", {"FZ1"}, {"Fatura Özel kodu"}, {"FZ1"}},
    {"stozkod", {"Koli", "A01"}, {"Özel Kod", "Açıklama"}, {"A01", "Koli"}},
};

TEST_F(TanimEkraniTest, EveryScreenInsertsChangesAndDeletesItsRows) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.entry);
        TanimEkrani& screen = open(c.entry);
        // A fresh screen shows its headers over an empty list, with the record panel closed.
        EXPECT_EQ(screen.l1().headers(), c.headers);
        EXPECT_TRUE(screen.l1().empty());
        EXPECT_FALSE(screen.kayitPaneli());

        // yeni opens the panel in mode 1; kaydet stores the row, closes the panel and lists the
        // row.
        ASSERT_TRUE(screen.yeni());
        EXPECT_TRUE(screen.kayitPaneli());
        EXPECT_EQ(screen.mod(), "1");
        type(screen, c.typed);
        ASSERT_TRUE(screen.kaydet());
        EXPECT_FALSE(screen.kayitPaneli());
        ASSERT_EQ(screen.l1().rowCount(), 1u);
        EXPECT_EQ(line(screen, 0), c.line);
        // The stored id of the listed row, which the change below must keep.
        const std::string id = screen.satirId(0);
        EXPECT_FALSE(id.empty());

        // Change copies the line back into the boxes it came from.
        screen.satirSec(0);
        // With a line selected, degistir sets mode 2 and puts the line back into the boxes in box
        // order, undoing any column reordering.
        ASSERT_TRUE(screen.degistir());
        EXPECT_EQ(screen.mod(), "2");
        EXPECT_EQ(screen.kutular(), c.typed);
        screen.kutuYaz(0, "Yeni " + c.typed[0]);
        ASSERT_TRUE(screen.kaydet());
        Texts changed = c.line;
        // Only the columns fed by box 0 change, found through screen().columns. For stozkod, box 0
        // is the description, listed second, so the expected line becomes A01 and Yeni Koli.
        for (std::size_t column = 0; column < changed.size(); ++column)
            if (screen.screen().columns[column].box == 0) changed[column] = "Yeni " + c.typed[0];
        ASSERT_EQ(screen.l1().rowCount(), 1u);
        EXPECT_EQ(line(screen, 0), changed);
        EXPECT_EQ(screen.satirId(0), id);
        // Stored, not only shown: the screen opened anew reads the same line.
        EXPECT_EQ(line(open(c.entry), 0), changed);

        screen.satirSec(0);
        // The fake UI answers the next question Yes; that question is the only message of this
        // round.
        ui.questionAnswers.push_back(MessageAnswer::Yes);
        ASSERT_TRUE(screen.sil());
        EXPECT_TRUE(screen.l1().empty());
        EXPECT_TRUE(open(c.entry).l1().empty());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.lastMessage().text, "Kaydi Silmek İstediğinize Eminmisiniz ?");
        EXPECT_EQ(ui.lastMessage().title, "DİKKAT");
        EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Question);
        EXPECT_EQ(ui.lastMessage().buttons, MessageButtons::YesNo);
        // Cleared so that the next screen's round starts counting from no messages.
        ui.messages.clear();
    }
}

TEST_F(TanimEkraniTest, TheCompanyIsStoredWithTheBuyerAccountBeforeTheSellerAccountAndAnEmptyCurrentAccount) {
    // Box 5 feeds alkod and box 6 satkod. The table holds alkod before satkod, with an empty crkod
    // between dkod and them, while the list shows satkod first under Satıcı Hesap Kodu, so cells 5
    // and 6 read 320 and 120.
    TanimEkrani& screen = open("firtanım");
    screen.yeni();
    type(screen, {"1", "F01", "Merkez", "K1", "D1", "120", "320"});
    ASSERT_TRUE(screen.kaydet());
    EXPECT_EQ(storedRow("data.dbs", "firma", 8), (Texts{"1", "F01", "Merkez", "K1", "D1", "", "120", "320"}));
    std::vector<CompanyRow> rows;
    ASSERT_TRUE(readRows(dir.folder(), rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].crkod, "");
    EXPECT_EQ(rows[0].alkod, "120");
    EXPECT_EQ(rows[0].satkod, "320");
    EXPECT_EQ(line(screen, 0)[5], "320");
    EXPECT_EQ(line(screen, 0)[6], "120");

    // A current-account code put in by another program is emptied by a change, as by an insert.
    CompanyRow row = rows[0];
    row.crkod = "C9";
    // crkod is set through updateRow outside the screen; saving the unchanged boxes must still
    // store it empty.
    ASSERT_TRUE(updateRow(dir.folder(), row));
    screen.satirSec(0);
    screen.degistir();
    ASSERT_TRUE(screen.kaydet());
    ASSERT_TRUE(readRows(dir.folder(), rows));
    EXPECT_EQ(rows[0].crkod, "");
    EXPECT_EQ(rows[0].alkod, "120");
}

TEST_F(TanimEkraniTest, AStockSpecialCodeIsStoredDescriptionFirstAndListedCodeFirst) {
    TanimEkrani& screen = open("stozkod");
    screen.yeni();
    screen.kutuYaz(0, "Koli");
    screen.kutuYaz(1, "A01");
    ASSERT_TRUE(screen.kaydet());
    // Positions 1 and 2 after id hold the description and then the code.
    EXPECT_EQ(storedRow("stokozkod.dbs", "ozkod", 2), (Texts{"Koli", "A01"}));
    EXPECT_EQ(line(screen, 0), (Texts{"A01", "Koli"}));
}

TEST_F(TanimEkraniTest, ChangeWithoutASelectedLineKeepsTheBoxesAndUpdatesNoRow) {
    ASSERT_TRUE(insertRow(dir.folder(), SalespersonRow{.kod = "L01", .per = "S01"}));
    TanimEkrani& screen = open("prs");
    ASSERT_EQ(screen.l1().rowCount(), 1u);
    // Opening selects no line, so degistir has nothing to copy: it opens the panel with empty
    // boxes, and the save changes no row and shows no message.
    EXPECT_FALSE(screen.seciliSatir());

    ASSERT_TRUE(screen.degistir());
    EXPECT_TRUE(screen.kayitPaneli());
    EXPECT_EQ(screen.kutular(), (Texts{"", ""}));
    type(screen, {"L02", "S02"});
    ASSERT_TRUE(screen.kaydet());
    std::vector<SalespersonRow> rows;
    ASSERT_TRUE(readRows(dir.folder(), rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].kod, "L01");
    EXPECT_EQ(rows[0].per, "S01");
    // The list still shows the original row.
    EXPECT_EQ(line(screen, 0), (Texts{"L01", "S01"}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TanimEkraniTest, CancelEmptiesTheBoxesAndKeepsTheMode) {
    TanimEkrani& screen = open("odmpl");
    screen.yeni();
    type(screen, {"P30", "30 gün"});
    // iptal closes the panel and empties the boxes but leaves the mode at 1 from yeni, and it
    // stores nothing.
    ASSERT_TRUE(screen.iptal());
    EXPECT_FALSE(screen.kayitPaneli());
    EXPECT_EQ(screen.mod(), "1");
    EXPECT_EQ(screen.kutular(), (Texts{"", ""}));
    EXPECT_TRUE(screen.l1().empty());
    std::vector<PaymentPlanRow> rows;
    ASSERT_TRUE(readRows(dir.folder(), rows));
    EXPECT_TRUE(rows.empty());
}

TEST_F(TanimEkraniTest, DeleteAnsweredNoStillReloadsTheList) {
    TanimEkrani& screen = open("brset");
    // The row is inserted after opening, so the list holds no row until something reloads it.
    ASSERT_TRUE(insertRow(dir.folder(), UnitSetRow{.unitSetCode = "BS01"}));
    EXPECT_TRUE(screen.l1().empty());  // stored behind the screen's back

    ui.questionAnswers.push_back(MessageAnswer::No);
    // Answering No is no failure: sil still reloads the list, which now shows BS01.
    EXPECT_TRUE(screen.sil());
    ASSERT_EQ(screen.l1().rowCount(), 1u);
    EXPECT_EQ(line(screen, 0)[0], "BS01");
    EXPECT_EQ(screen.odak(), std::nullopt);  // the focus is on the list

    screen.satirSec(0);
    ui.questionAnswers.push_back(MessageAnswer::No);
    // With the line selected, No still deletes nothing.
    screen.sil();
    std::vector<UnitSetRow> rows;
    ASSERT_TRUE(readRows(dir.folder(), rows));
    EXPECT_EQ(rows.size(), 1u);

    // Yes with no line selected deletes nothing either.
    ui.questionAnswers.push_back(MessageAnswer::Yes);
    screen.sil();
    ASSERT_TRUE(readRows(dir.folder(), rows));
    EXPECT_EQ(rows.size(), 1u);
    // Each sil asks once, and the three questions are the only messages.
    EXPECT_EQ(ui.messages.size(), 3u);
}

TEST_F(TanimEkraniTest, TheStatusCheckBoxFollowsTheDurumColumn) {
    TanimEkrani& screen = open("ststatu1");
    for (const char* status : {"Aktif", "Pasif", "Yeni"}) {
        screen.yeni();
        EXPECT_EQ(screen.kutular(), (Texts{"", "0"}));  // New unticks "Varsayılan"
        // Pasif is saved with 0 and the others with 1; the list shows 1 as Varsayılan and 0 as an
        // empty cell.
        type(screen, {status, std::string(status) == "Pasif" ? "0" : "1"});
        ASSERT_TRUE(screen.kaydet());
    }
    // Several statuses may be the default: a save touches no other row.
    ASSERT_EQ(screen.l1().rowCount(), 3u);
    EXPECT_EQ(line(screen, 0), (Texts{"Aktif", "Varsayılan"}));
    EXPECT_EQ(line(screen, 1), (Texts{"Pasif", ""}));
    EXPECT_EQ(line(screen, 2), (Texts{"Yeni", "Varsayılan"}));
    std::vector<StatusRow> rows;
    ASSERT_TRUE(readRows(dir.folder(), rows));
    EXPECT_EQ(rows[1].var, "0");
    EXPECT_EQ(rows[2].var, "1");

    screen.satirSec(1);
    screen.degistir();
    // degistir ticks the box from the stored value; iptal closes the panel before the next line is
    // chosen.
    EXPECT_EQ(screen.kutular(), (Texts{"Pasif", "0"}));
    screen.iptal();
    screen.satirSec(2);
    screen.degistir();
    EXPECT_EQ(screen.kutular(), (Texts{"Yeni", "1"}));
    screen.kutuYaz(1, "0");
    // Unticking the box and saving turns that row's Varsayılan into an empty cell.
    ASSERT_TRUE(screen.kaydet());
    EXPECT_EQ(line(screen, 2), (Texts{"Yeni", ""}));
}

TEST_F(TanimEkraniTest, TheSpecialCodeScreensDoNotChangeInAnEmptyList) {
    for (const char* entry : {"fozkod", "stozkod"}) {
        SCOPED_TRACE(entry);
        TanimEkrani& screen = open(entry);
        // On the two special code screens, degistir on an empty list fails, keeps the panel closed
        // and leaves the mode empty.
        EXPECT_FALSE(screen.degistir());
        EXPECT_FALSE(screen.kayitPaneli());
        EXPECT_EQ(screen.mod(), "");
    }
    // The other screens open the record panel all the same.
    TanimEkrani& companies = open("firtanım");
    EXPECT_TRUE(companies.degistir());
    EXPECT_TRUE(companies.kayitPaneli());
}

TEST_F(TanimEkraniTest, NewAndChangePutTheFocusOnTheScreensFirstBox) {
    // odak is the index of the box with the focus, or nullopt while the list has it.
    TanimEkrani& codes = open("stozkod");
    EXPECT_EQ(codes.odak(), std::nullopt);
    codes.yeni();
    EXPECT_EQ(codes.odak(), 1u);  // "Özel Kod:", after the description's box
    type(codes, {"Koli", "A01"});
    codes.kaydet();
    // A save puts the focus back on the list.
    EXPECT_EQ(codes.odak(), std::nullopt);
    codes.satirSec(0);
    codes.degistir();
    EXPECT_EQ(codes.odak(), 1u);

    TanimEkrani& companies = open("firtanım");
    companies.yeni();
    // The company screen's first box is box 0.
    EXPECT_EQ(companies.odak(), 0u);
}

TEST_F(TanimEkraniTest, TheGeneralVatBoxShowsTheStoredRateAndStoresEveryChange) {
    // The rate is stored before opening, so the box shows 8 instead of the starting rate.
    ASSERT_TRUE(updateGeneralVat(dir.folder(), "8"));
    TanimEkrani& screen = open("muhkod11");
    EXPECT_EQ(screen.genelKdv(), "8");

    std::string stored;
    // Each value is stored as soon as it is set, empty included, and is read back from the file
    // unchanged, with no message shown.
    ASSERT_TRUE(screen.genelKdvYaz(""));
    ASSERT_TRUE(readGeneralVat(dir.folder(), stored));
    EXPECT_EQ(stored, "");
    ASSERT_TRUE(screen.genelKdvYaz("2"));
    ASSERT_TRUE(readGeneralVat(dir.folder(), stored));
    EXPECT_EQ(stored, "2");
    ASSERT_TRUE(screen.genelKdvYaz("20"));
    ASSERT_TRUE(readGeneralVat(dir.folder(), stored));
    EXPECT_EQ(stored, "20");
    EXPECT_EQ(screen.genelKdv(), "20");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TanimEkraniTest, TheGeneralVatBoxStartsAt18) {
    TanimEkrani& screen = open("muhkod11");
    // With nothing stored, the box and the file both give 18, the rate a new data file starts
    // with.
    EXPECT_EQ(screen.genelKdv(), "18");
    std::string stored;
    ASSERT_TRUE(readGeneralVat(dir.folder(), stored));
    EXPECT_EQ(stored, "18");
}

struct CloseCase {
    const char* entry;
    // The change a screen announces when it is closed after a save, or nullopt for ststatu1, which
    // announces none.
    std::optional<SettingsChange> told;
};

TEST_F(TanimEkraniTest, ClosingAfterAStoredChangeTellsTheScreensThatUseTheTable) {
    const std::vector<CloseCase> cases = {
        {"firtanım", SettingsChange::InvoiceDefinitions},
        {"muhkod11", SettingsChange::InvoiceDefinitions},
        {"odmpl", SettingsChange::InvoiceDefinitions},
        {"brset", SettingsChange::InvoiceDefinitions},
        {"ststatu1", std::nullopt},
        {"prs", SettingsChange::InvoiceDefinitions},
        {"fozkod", SettingsChange::InvoiceDefinitions},
        {"stozkod", SettingsChange::StockSpecialCodes},
    };
    std::vector<SettingsChange> told;
    // listening is held to the end of the test, and the callback records every announced change in
    // order.
    auto listening = settings.changes.subscribe([&](SettingsChange what) { told.push_back(what); });
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.entry);
        told.clear();
        TanimEkrani& screen = open(c.entry);
        screen.kapat();
        EXPECT_TRUE(told.empty());  // nothing stored, nothing to follow

        screen.yeni();
        // Only box 0 gets X, and every screen saves with that.
        screen.kutuYaz(0, "X");
        ASSERT_TRUE(screen.kaydet());
        EXPECT_TRUE(told.empty());  // told on closing, not before
        screen.kapat();
        // Stock special codes announce their own change; every other screen here except ststatu1
        // announces InvoiceDefinitions.
        EXPECT_EQ(told, c.told ? std::vector<SettingsChange>{*c.told} : std::vector<SettingsChange>{});
        screen.kapat();  // each opening tells once
        EXPECT_EQ(told.size(), c.told ? 1u : 0u);
    }
}

TEST_F(TanimEkraniTest, TheOpenInvoiceAndStockScreensShowWhatTheDefinitionScreensStored) {
    test::FixedClock clock;
    NoEInvoiceConnection none;
    // The invoice and stock screens are open before any definition is stored.
    FaturaEkrani invoices(ui, clock, dir.folder(), settings, none);
    invoices.ekranYukle();
    StokEkrani stock(ui, clock, dir.folder(), settings);
    stock.ekranYukle();

    TanimEkrani& companies = open("firtanım");
    companies.yeni();
    companies.kutuYaz(2, "Şube İzmir");
    ASSERT_TRUE(companies.kaydet());
    // The company box does not change when the save happens, only when kapat announces it.
    EXPECT_TRUE(invoices.companyBox().items.empty());
    companies.kapat();
    EXPECT_EQ(invoices.companyBox().items, Texts{"Şube İzmir"});

    TanimEkrani& codes = open("stozkod");
    codes.yeni();
    type(codes, {"Koli", "A01"});
    ASSERT_TRUE(codes.kaydet());
    codes.kapat();
    // The first special code choice lists an empty entry, then the new code as code, dash and
    // description.
    EXPECT_EQ(stock.ozelKodlar()[0].entries(), (Texts{"", "A01- Koli"}));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TanimEkraniTest, ANewGeneralVatRateIsToldOnClosing) {
    std::vector<SettingsChange> told;
    auto listening = settings.changes.subscribe([&](SettingsChange what) { told.push_back(what); });
    TanimEkrani& screen = open("muhkod11");
    // A new rate counts as a stored change even with no row saved, so closing announces
    // InvoiceDefinitions.
    screen.genelKdvYaz("20");
    screen.kapat();
    EXPECT_EQ(told, std::vector<SettingsChange>{SettingsChange::InvoiceDefinitions});
}

TEST_F(TanimEkraniTest, ClosingDropsARecordBeingEntered) {
    TanimEkrani& screen = open("prs");
    screen.yeni();
    type(screen, {"L01", "S01"});
    // kapat drops the typed values and closes the panel without storing anything.
    screen.kapat();
    EXPECT_FALSE(screen.kayitPaneli());
    EXPECT_EQ(screen.kutular(), (Texts{"", ""}));
    std::vector<SalespersonRow> rows;
    ASSERT_TRUE(readRows(dir.folder(), rows));
    EXPECT_TRUE(rows.empty());
}

TEST_F(TanimEkraniTest, AListThatCannotBeReadIsReported) {
    damage("stokozkod.dbs");
    TanimEkrani& screen = open("stozkod");
    // The read failure leaves the list empty and shows one error titled Dikkat, whose text starts
    // with the list's name and contains the file path.
    EXPECT_TRUE(screen.l1().empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_EQ(ui.lastMessage().text.rfind("Stok Özel Kod Listesi okunamadı. ", 0), 0u);
    EXPECT_NE(ui.lastMessage().text.find(dir.file("stokozkod.dbs")), std::string::npos);

    // The ledger-code screen reads its list and the general VAT rate from one file: one message.
    ui.messages.clear();
    damage("data.dbs");
    TanimEkrani& ledger = open("muhkod11");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastMessage().text.rfind("Muhasebe Kodları  Listesi okunamadı. ", 0), 0u);
    // The box still shows 18 although the file could not be read.
    EXPECT_EQ(ledger.genelKdv(), "18");
}

TEST_F(TanimEkraniTest, ASaveThatFailsIsReportedAndKeepsTheTypedRecord) {
    TanimEkrani& screen = open("firtanım");
    screen.yeni();
    type(screen, {"1", "F01", "Merkez"});
    // The file is damaged after typing, so the save reaches the unreadable file.
    damage("data.dbs");
    EXPECT_FALSE(screen.kaydet());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().text.rfind("Kayıt kaydedilemedi. ", 0), 0u);
    EXPECT_NE(ui.lastMessage().text.find(dir.file("data.dbs")), std::string::npos);
    // The panel stays open with the typed values, so nothing typed is lost.
    EXPECT_TRUE(screen.kayitPaneli());
    EXPECT_EQ(screen.kutular()[2], "Merkez");

    // Nothing was stored, so closing tells nobody.
    std::vector<SettingsChange> told;
    auto listening = settings.changes.subscribe([&](SettingsChange what) { told.push_back(what); });
    screen.kapat();
    EXPECT_TRUE(told.empty());
}

TEST_F(TanimEkraniTest, ADeleteOrGeneralVatThatFailsIsReported) {
    ASSERT_TRUE(insertRow(dir.folder(), LedgerCodeRow{.kdv = "18"}));
    TanimEkrani& screen = open("muhkod11");
    screen.satirSec(0);
    // The row is listed and selected while the file is sound; the confirmed delete then meets the
    // damaged file.
    damage("data.dbs");
    ui.questionAnswers.push_back(MessageAnswer::Yes);
    EXPECT_FALSE(screen.sil());
    ASSERT_EQ(ui.messages.size(), 3u);  // the question, the failed delete, the failed reload
    EXPECT_EQ(ui.messages[1].text.rfind("Kayıt silinemedi. ", 0), 0u);
    EXPECT_EQ(ui.messages[2].text.rfind("Muhasebe Kodları  Listesi okunamadı. ", 0), 0u);

    // Storing the rate also fails on the damaged file, and it is shown with an error icon and its
    // own text.
    EXPECT_FALSE(screen.genelKdvYaz("20"));
    EXPECT_EQ(ui.lastMessage().text.rfind("Genel Kdv oranı kaydedilemedi. ", 0), 0u);
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
}

}  // namespace
}  // namespace kavrel
