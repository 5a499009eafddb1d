/*
 * Looks up codes and prices for the invoice readers. The two map lookups scan their list row by
 * row and return the first exact match. BayiFiyatlari is filled once by load and then queried by
 * product code, with 0 standing for any price it cannot give.
 */
#include "transfer/invoice/invoice_lookups.h"

#include "common/number_text.h"
#include "settings/settings_tables.h"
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

Status BayiFiyatlari::load(const ProgramFolder& folder) {
    // Cleared before reading, so a failed load leaves an empty table and no prices from an earlier
    // load.
    prices_.clear();
    std::vector<DealerPriceRow> rows;
    if (Status s = readDealerPrices(folder, rows); !s) return Status::fail("Bayi fiyatları okunamadı. " + s.message());
    // try_emplace keeps the first row of a repeated code. A price that does not parse is stored as
    // 0, the same value fiyat returns for a code it has never seen.
    for (const DealerPriceRow& row : rows) prices_.try_emplace(row.kod, parseNumber(row.bfiyat).value_or(0));
    return Status::ok();
}

double BayiFiyatlari::fiyat(const std::string& urunKodu) const {
    const auto found = prices_.find(urunKodu);
    return found == prices_.end() ? 0 : found->second;
}

}  // namespace kavrel
