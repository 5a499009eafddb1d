#pragma once

#include <cstddef>
#include <string>

#include "common/list_model.h"
#include "common/program_folder.h"
#include "common/ui_port.h"

namespace kavrel {

// The dealer price screen `urunform`: the products' dealer sale prices of
// table urun, edited in the grid l1 and written back whole.
class UrunFormu {
public:
    static constexpr const char* kCaption = "Ürünler";
    static constexpr const char* kSaveButton = "Kaydet";
    static constexpr const char* kCloseButton = "Kapat";

    // The columns of l1, by the fields of the grid. sira numbers the rows
    // and is not stored.
    enum Column : std::size_t { Sira, Kod, Ack, Fiyat, BFiyat };
    // Blank rows after the stored ones, for new products.
    static constexpr std::size_t kBlankRows = 10;

    UrunFormu(Ui& ui, ProgramFolder folder);
    UrunFormu(const UrunFormu&) = delete;
    UrunFormu& operator=(const UrunFormu&) = delete;

    // Opening the screen: yukle.
    void ekranYukle() { yukle(); }
    // Fills the grid with the stored rows in the table's order, then ten
    // blank rows. A table that cannot be read is reported and leaves the grid
    // empty; the screen then refuses to save, so a save cannot wipe prices
    // that were only not shown.
    bool yukle();

    const ListModel& l1() const { return l1_; }
    static bool duzenlenebilir(std::size_t column) { return column != Sira && column <= BFiyat; }

    // Appends a blank row numbered after the last.
    void satirekle();
    // The Down arrow with the cursor on `row`: on the last row it appends a
    // blank row (true), elsewhere it only moves the cursor.
    bool asagiOk(std::size_t row);
    // The user typed into a cell; the row number cannot be typed over.
    bool hucreYaz(std::size_t row, std::size_t column, std::string text);

    // "Kaydet": replaces the table by every row with a product code, in grid
    // order, values as typed. True when stored (the screen then closes); a
    // failure leaves the table as it was, is shown as a "Dikkat" message and
    // keeps the grid as it is, so the user can save again.
    bool kaydet();

private:
    void addRow(std::string kod = {}, std::string ack = {}, std::string fiyat = {}, std::string bfiyat = {});

    ListModel l1_;
    Ui& ui_;
    ProgramFolder folder_;
    bool loaded_ = false;
};

}  // namespace kavrel
