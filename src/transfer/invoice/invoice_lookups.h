#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "common/list_model.h"
#include "common/program_folder.h"
#include "settings/settings_db.h"

namespace kavrel {

// The Logo salesperson code that belongs to a salesperson code of the
// supplier's system: column 0 of the first row of the salesperson map `persl`
// whose column 1 equals the code exactly; empty when none does.
std::string perseslestir(const ListModel& persl, std::string_view perkod);

// The Logo unit code of a unit name ("KARTON", "PAKET"): column 1 of the
// first row of the unit map `lbrm` whose text equals the name exactly;
// empty when none does.
std::string birimbul(const ListModel& lbrm, std::string_view birim);

// The dealer sale price per pack of a product: `bfiyat` of the first row of
// table `urun` with that code, read as Turkish number text. 0 when the
// product has no row, its price is not a number, or the lookup fails, which
// the readers report as a missing price.
double satisfiyatibul(SettingsDb& db, const std::string& urunKodu);

// The dealer prices of one read or save: data.dbs is opened once and each
// product is looked up once.
class BayiFiyatlari {
public:
    explicit BayiFiyatlari(const ProgramFolder& folder);

    double fiyat(const std::string& urunKodu);

private:
    SettingsDb db_;
    std::unordered_map<std::string, double> known_;
};

}  // namespace kavrel
