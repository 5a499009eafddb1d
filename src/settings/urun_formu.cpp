/*
 * Keeps the dealer price grid l1 in step with the stored price table. yukle reads the rows through
 * readDealerPrices and fills the grid, the edit calls change cells or add blank rows, and kaydet
 * writes every row that has a code back through replaceDealerPrices. loaded_ ties the two ends
 * together: only a read that succeeded sets it, and kaydet refuses to write while it is false.
 */
#include "settings/urun_formu.h"

#include <vector>

#include "settings/settings_tables.h"

namespace kavrel {

UrunFormu::UrunFormu(Ui& ui, ProgramFolder folder)
    : l1_({"", "Ürün Kodu", "Açıklama", "Birim Fiyatı", "Bayi Satış Fiyatı"}), ui_(ui), folder_(std::move(folder)) {}

void UrunFormu::addRow(std::string kod, std::string ack, std::string fiyat, std::string bfiyat) {
    // The number is the row count before appending plus one, so a grid of 3 rows gets "4". Rows
    // are only ever appended, so the numbers stay in sequence.
    l1_.addRow(
        {std::to_string(l1_.rowCount() + 1), std::move(kod), std::move(ack), std::move(fiyat), std::move(bfiyat)});
}

bool UrunFormu::yukle() {
    std::vector<DealerPriceRow> rows;
    const Status read = readDealerPrices(folder_, rows);
    ListModel::Batch batch(l1_);
    // The grid is cleared before the result is checked, so a failed read leaves it empty, and
    // loaded_ always reflects the latest read.
    l1_.clear();
    loaded_ = static_cast<bool>(read);
    if (!loaded_) {
        ui_.message("Ürün bayi fiyatları okunamadı. " + read.message(), kTitleWarning, MessageIcon::Error);
        return false;
    }
    for (auto& row : rows) addRow(std::move(row.kod), std::move(row.ack), std::move(row.fiyat), std::move(row.bfiyat));
    for (std::size_t i = 0; i < kBlankRows; ++i) addRow();
    return true;
}

void UrunFormu::satirekle() { addRow(); }

bool UrunFormu::asagiOk(std::size_t row) {
    // An empty grid has no last row, so Down adds nothing there.
    if (l1_.empty() || row + 1 != l1_.rowCount()) return false;
    satirekle();
    return true;
}

bool UrunFormu::hucreYaz(std::size_t row, std::size_t column, std::string text) {
    if (row >= l1_.rowCount() || !duzenlenebilir(column)) return false;
    l1_.setCell(row, column, std::move(text));
    return true;
}

bool UrunFormu::kaydet() {
    if (!loaded_) {
        ui_.message("Ürün listesi okunamadığı için kaydedilmedi; kayıtlı fiyatlar olduğu gibi duruyor.", kTitleWarning,
                    MessageIcon::Error);
        return false;
    }
    std::vector<DealerPriceRow> rows;
    for (std::size_t i = 0; i < l1_.rowCount(); ++i) {
        // Blank rows are dropped here, and so is a row that has a description or prices but no
        // code.
        if (l1_.cell(i, Kod).empty()) continue;
        rows.push_back({l1_.cell(i, Kod), l1_.cell(i, Ack), l1_.cell(i, Fiyat), l1_.cell(i, BFiyat)});
    }
    if (Status s = replaceDealerPrices(folder_, rows); !s) {
        ui_.message("Ürün bayi fiyatları kaydedilemedi; kayıtlı fiyatlar olduğu gibi duruyor. " + s.message(),
                    kTitleWarning, MessageIcon::Error);
        return false;
    }
    return true;
}

}  // namespace kavrel
