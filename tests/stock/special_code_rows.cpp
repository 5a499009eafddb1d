/*
 * Test helpers that put description and code rows into the stock special-code settings database;
 * an open or insert that fails records a fatal failure and ends the helper.
 */
#include "stock/special_code_rows.h"

#include <gtest/gtest.h>

#include "settings/settings_schema.h"

namespace kavrel::test {

void addStockSpecialCodes(const ProgramFolder& folder, const std::vector<std::pair<std::string, std::string>>& rows) {
    SettingsDb db;
    ASSERT_TRUE(openSettings(db, folder, SettingsFile::StockSpecialCodes));
    for (const auto& [description, code] : rows)
        ASSERT_TRUE(db.execute("insert into ozkod values (Null, ?, ?)", {description, code}).ok());
}

void addFixtureSpecialCodes(const ProgramFolder& folder) {
    // Covers a dash inside a code, a Turkish letter and an ampersand.
    addStockSpecialCodes(folder, {{"Koli", "A-1"}, {"Palet", "B01"}, {"Şişe", "Ç01"}, {"Kutu", "D&1"}});
}

}  // namespace kavrel::test
