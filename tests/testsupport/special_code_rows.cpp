/*
 * Seeds the stock special-code settings database of a program folder with rows. Tests can then run
 * against the codes the committed documents use.
 */
#include "testsupport/special_code_rows.h"

#include "settings/settings_schema.h"

namespace kavrel::test {

Status addStockSpecialCodes(const ProgramFolder& folder, const std::vector<std::pair<std::string, std::string>>& rows) {
    SettingsDb db;
    // A failed open is returned as it is, before any row is tried.
    if (Status s = openSettings(db, folder, SettingsFile::StockSpecialCodes); !s) return s;
    // Rows go in one at a time in the given order, and the first failing insert stops the loop and
    // returns its error.
    for (const auto& [description, code] : rows)
        if (RowSet r = db.execute("insert into ozkod values (Null, ?, ?)", {description, code}); !r.ok())
            return Status::fail(r.error());
    return Status::ok();
}

Status addFixtureSpecialCodes(const ProgramFolder& folder) {
    return addStockSpecialCodes(folder, {{"Koli", "A-1"}, {"Palet", "B01"}, {"Şişe", "Ç01"}, {"Kutu", "D&1"}});
}

}  // namespace kavrel::test
