/*
 * Builds per-firm table names from a saved firm item, and lists the firm items a connection
 * reports. logoTableName checks the number part before it reaches any statement. firmayukle makes
 * items in the "NR- NAME" shape that logoTableName later splits at the first "-".
 */
#include "logodb/logo_firm.h"

#include <algorithm>

#include "common/text_helpers.h"

namespace kavrel {

Status logoTableName(const std::string& firmItem, const std::string& table, std::string& name) {
    name.clear();
    // Without any "-" the whole item is taken as the number, so "12" alone gives LG_012_.
    const std::string number = trimBlanks(firmItem.substr(0, firmItem.find('-')));
    if (number.empty()) return Status::fail("Logo firması seçilmemiş; firma numarası olmadan tablo adı kurulamaz.");
    if (!std::all_of(number.begin(), number.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
        return Status::fail("Firma seçimi geçersiz: \"" + firmItem +
                            "\". Firma numarası (\"-\" işaretinden önceki kısım) yalnız rakamlardan oluşmalı.");
    // Leading zeros are dropped but one digit is always kept: "0007" gives "7" and "000" gives
    // "0", which the next line pads to "007" and "000".
    std::string digits = number.substr(std::min(number.find_first_not_of('0'), number.size() - 1));
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    name = "LG_" + digits + "_" + table;
    return Status::ok();
}

Status firmayukle(SqlConnection& connection, std::vector<std::string>& items) {
    items.clear();
    SqlResult result;
    enum Column { kNr, kName };  // as the query lists them
    if (Status s = connection.query("SELECT NR, NAME FROM L_CAPIFIRM", {}, result); !s) return s;
    for (const auto& row : result.rows) items.push_back(row[kNr].value_or("") + "- " + row[kName].value_or(""));
    return Status::ok();
}

}  // namespace kavrel
