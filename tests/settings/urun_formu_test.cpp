// The dealer price screen urunform: the grid over table urun.

#include <gtest/gtest.h>

#include "settings/settings_schema.h"
#include "settings/settings_tables.h"
#include "settings/urun_formu.h"
#include "testsupport/fake_ui.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

using Cells = std::vector<std::string>;
using Grid = std::vector<Cells>;

class DealerPriceScreen : public testing::Test {
protected:
    // Copies the cells of every row into a Grid so a whole screen compares in one EXPECT_EQ.
    static Grid grid(const UrunFormu& screen) {
        Grid rows;
        for (std::size_t i = 0; i < screen.l1().rowCount(); ++i) rows.push_back(screen.l1().cells(i));
        return rows;
    }

    // Reads the urun table directly, not through the screen, and fails the test if the read fails.
    std::vector<DealerPriceRow> stored() {
        std::vector<DealerPriceRow> rows;
        EXPECT_TRUE(readDealerPrices(dir.folder(), rows));
        return rows;
    }

    // Lays rows out as kod, ack, fiyat, bfiyat one after another, so a comparison checks both row
    // order and every field.
    static Cells flat(const std::vector<DealerPriceRow>& rows) {
        Cells cells;
        for (const auto& r : rows) cells.insert(cells.end(), {r.kod, r.ack, r.fiyat, r.bfiyat});
        return cells;
    }

    // Rows numbered from `first` on with nothing else in them.
    static Grid blankRows(int first, int count) {
        Grid rows;
        // The first cell is the row number as text, and the four data cells stay empty.
        for (int n = first; n < first + count; ++n) rows.push_back({std::to_string(n), "", "", "", ""});
        return rows;
    }

    test::TempFolder dir;
    test::FakeUi ui;
};

TEST_F(DealerPriceScreen, TheGridHasItsColumnsAndAnEmptyTableShowsTenBlankRows) {
    UrunFormu screen(ui, dir.folder());
    // The first header is blank, over the row-number column.
    EXPECT_EQ(screen.l1().headers(), (Cells{"", "Ürün Kodu", "Açıklama", "Birim Fiyatı", "Bayi Satış Fiyatı"}));
    EXPECT_EQ(screen.l1().rowCount(), 0u);  // nothing is read before the screen opens
    screen.ekranYukle();
    // With no stored rows, loading adds ten blank rows numbered 1 to 10.
    EXPECT_EQ(grid(screen), blankRows(1, 10));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DealerPriceScreen, StoredRowsComeFirstInTheTablesOrderNumberedOn) {
    ASSERT_TRUE(
        replaceDealerPrices(dir.folder(), {{"U200", "Kahve", "10", "12,50"}, {"U100", "Çay 'Rize'", "4,80", "5,5"}}));
    UrunFormu screen(ui, dir.folder());
    screen.ekranYukle();
    Grid expected = {{"1", "U200", "Kahve", "10", "12,50"}, {"2", "U100", "Çay 'Rize'", "4,80", "5,5"}};
    // Ten blank rows follow the stored ones, numbered on from 3.
    for (auto& row : blankRows(3, 10)) expected.push_back(row);
    EXPECT_EQ(grid(screen), expected);
}

TEST_F(DealerPriceScreen, OnlyRowsWithAProductCodeAreSavedInGridOrder) {
    UrunFormu screen(ui, dir.folder());
    screen.ekranYukle();
    // Row 2 and row 5 (positions 1 and 4) get a code; row 3 a description only.
    ASSERT_TRUE(screen.hucreYaz(4, UrunFormu::Kod, "U'5"));
    ASSERT_TRUE(screen.hucreYaz(4, UrunFormu::BFiyat, "7,25"));
    ASSERT_TRUE(screen.hucreYaz(1, UrunFormu::Kod, "U2"));
    ASSERT_TRUE(screen.hucreYaz(1, UrunFormu::Ack, "İkinci"));
    ASSERT_TRUE(screen.hucreYaz(1, UrunFormu::Fiyat, "3"));
    // A row with a description but no code is dropped on save.
    ASSERT_TRUE(screen.hucreYaz(2, UrunFormu::Ack, "kodsuz"));
    // The row-number column cannot be typed into, and row index 10 lies past the ten rows, so both
    // writes are refused.
    EXPECT_FALSE(screen.hucreYaz(0, UrunFormu::Sira, "9"));
    EXPECT_FALSE(screen.hucreYaz(10, UrunFormu::Kod, "yok"));
    ASSERT_TRUE(screen.kaydet());
    // U2 comes first because saving walks the grid from the top, even though U'5 was typed first;
    // the single quote survives, and cells left unset save as empty strings.
    EXPECT_EQ(flat(stored()), (Cells{"U2", "İkinci", "3", "", "U'5", "", "", "7,25"}));

    UrunFormu again(ui, dir.folder());
    again.ekranYukle();
    Grid expected = {{"1", "U2", "İkinci", "3", ""}, {"2", "U'5", "", "", "7,25"}};
    for (auto& row : blankRows(3, 10)) expected.push_back(row);
    EXPECT_EQ(grid(again), expected);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DealerPriceScreen, DownArrowOnTheLastRowAddsARow) {
    UrunFormu screen(ui, dir.folder());
    screen.ekranYukle();
    // Only the last row adds one, so rows 0 and 8 return false and the count stays at ten.
    EXPECT_FALSE(screen.asagiOk(0));
    EXPECT_FALSE(screen.asagiOk(8));
    EXPECT_EQ(screen.l1().rowCount(), 10u);
    EXPECT_TRUE(screen.asagiOk(9));
    EXPECT_EQ(grid(screen), blankRows(1, 11));
    // Once row 10 exists, row 9 is no longer last and the arrow there adds nothing.
    EXPECT_FALSE(screen.asagiOk(9));
    EXPECT_TRUE(screen.asagiOk(10));
    // satirekle appends a row with no last-row check, bringing the count from 12 to 13.
    screen.satirekle();
    EXPECT_EQ(grid(screen), blankRows(1, 13));
}

TEST_F(DealerPriceScreen, AFailedSaveLeavesTheTableWholeAndTheGridAsTyped) {
    const std::vector<DealerPriceRow> before = {{"U100", "Çay", "4,80", "5,5"}, {"U200", "Kahve", "10", "12,50"}};
    ASSERT_TRUE(replaceDealerPrices(dir.folder(), before));
    {
        SettingsDb db;
        ASSERT_TRUE(openSettings(db, dir.folder(), SettingsFile::Data));
        // The trigger makes the database refuse any row coded BOZUK, and the enclosing block
        // closes this connection before the screen opens its own.
        ASSERT_TRUE(db.execute("create trigger refuse before insert on urun when new.kod = 'BOZUK' "
                               "begin select raise(abort, 'refused'); end")
                        .ok());
    }
    UrunFormu screen(ui, dir.folder());
    screen.ekranYukle();
    ASSERT_TRUE(screen.hucreYaz(0, UrunFormu::BFiyat, "6"));
    ASSERT_TRUE(screen.hucreYaz(2, UrunFormu::Kod, "BOZUK"));
    const Grid typed = grid(screen);
    // Saving fails on the third row, yet the stored table still equals before, even the first
    // row's price that was changed to 6, so no part of this save was kept.
    EXPECT_FALSE(screen.kaydet());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_EQ(ui.lastMessage().icon, MessageIcon::Error);
    EXPECT_NE(ui.lastMessage().text.find(dir.file("data.dbs")), std::string::npos) << ui.lastMessage().text;
    EXPECT_NE(ui.lastMessage().text.find("urun"), std::string::npos) << ui.lastMessage().text;
    EXPECT_EQ(flat(stored()), flat(before));
    // The grid keeps what was typed so the user can correct it.
    EXPECT_EQ(grid(screen), typed);
}

TEST_F(DealerPriceScreen, ATableThatCannotBeReadIsShownAndNeverOverwritten) {
    // 300 bytes of x are not a readable database file.
    dir.write("data.dbs", std::string(300, 'x'));
    UrunFormu screen(ui, dir.folder());
    screen.ekranYukle();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    EXPECT_NE(ui.lastMessage().text.find(dir.file("data.dbs")), std::string::npos) << ui.lastMessage().text;
    // The grid stays empty, without even the blank rows, so there is no row for the arrow to
    // extend.
    EXPECT_EQ(screen.l1().rowCount(), 0u);
    EXPECT_FALSE(screen.asagiOk(0));

    EXPECT_FALSE(screen.kaydet());
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.lastMessage().title, "Dikkat");
    // The refused save leaves the unreadable file's bytes untouched.
    EXPECT_EQ(test::readBytes(dir.file("data.dbs")), std::string(300, 'x'));
}

}  // namespace
}  // namespace kavrel
