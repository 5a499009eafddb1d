#include "transfer/invoice/invoice_lookups.h"

#include "common/number_text.h"
#include "settings/settings_schema.h"
#include "transfer/invoice/invoice_columns.h"

namespace kavrel {

std::string perseslestir(const ListModel& persl, std::string_view perkod) {
    for (std::size_t row = 0; row < persl.rowCount(); ++row)
        if (persl.cell(row, salesperson_map_column::kSupplierCode) == perkod)
            return persl.cell(row, salesperson_map_column::kLogoCode);
    return {};
}

std::string birimbul(const ListModel& lbrm, std::string_view birim) {
    for (std::size_t row = 0; row < lbrm.rowCount(); ++row)
        if (lbrm.cell(row, unit_map_column::kName) == birim) return lbrm.cell(row, unit_map_column::kLogoCode);
    return {};
}

double satisfiyatibul(SettingsDb& db, const std::string& urunKodu) {
    const RowSet rows = db.execute("select * from urun where kod=?", {urunKodu});
    if (!rows.ok() || rows.eof()) return 0;
    return parseNumber(rows.value("bfiyat")).value_or(0);
}

BayiFiyatlari::BayiFiyatlari(const ProgramFolder& folder) {
    // A database that cannot be opened answers 0 for every product, so every
    // product is reported as lacking a price.
    (void)openSettings(db_, folder, SettingsFile::Data);
}

double BayiFiyatlari::fiyat(const std::string& urunKodu) {
    const auto found = known_.find(urunKodu);
    if (found != known_.end()) return found->second;
    const double price = satisfiyatibul(db_, urunKodu);
    known_.emplace(urunKodu, price);
    return price;
}

}  // namespace kavrel
