#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "common/list_model.h"
#include "common/program_folder.h"
#include "common/status.h"

namespace kavrel {

// The Logo salesperson code that belongs to a salesperson code of the
// supplier's system: column 0 of the first row of the salesperson map `persl`
// whose column 1 equals the code exactly; empty when none does.
std::string perseslestir(const ListModel& persl, std::string_view perkod);

// The Logo unit code of a unit name ("KARTON", "PAKET"): column 1 of the
// first row of the unit map `lbrm` whose text equals the name exactly;
// empty when none does.
std::string birimbul(const ListModel& lbrm, std::string_view birim);

// The dealer prices of one read or save, read from table urun of data.dbs
// once, before the first product is looked up.
class BayiFiyatlari {
public:
    // Reads the price list; a list that cannot be read is the caller's to
    // report, since every product would otherwise look as if it had no price.
    Status load(const ProgramFolder& folder);

    // satisfiyatibul: the dealer sale price per pack of a product, `bfiyat`
    // of the first row with that code read as Turkish number text; 0 when
    // the product has no row or its price is not a number, which the
    // readers report as a missing price.
    double fiyat(const std::string& urunKodu) const;

private:
    std::unordered_map<std::string, double> prices_;
};

}  // namespace kavrel
