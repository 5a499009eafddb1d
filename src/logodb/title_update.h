#pragma once

#include <string>

#include "common/list_model.h"
#include "common/status.h"
#include "common/ui_port.h"
#include "logodb/sql_connection.h"

namespace kavrel {

inline const std::string kEmptyCustomerList = "Cari Listesinde Kayıt Bulunamadı...";
inline const std::string kTitleUpdateDone = "Cari Güncelleme Tamamlandı...";

// Writes the title (column 1) of every row of the customer list into
// DEFINITION_ of the firm's current-account cards with the row's code
// (column 0), one statement a row, each taking effect on its own. A code that
// is not in the table changes nothing. The first failure ends the walk: the
// rows before it stay updated and the progress bar keeps its position.
// `cardsChanged` counts the cards the statements changed.
Status cariunvanguncelle(SqlConnection& connection, const std::string& firmItem, const ListModel& list, Ui& ui,
                         long long& cardsChanged);

}  // namespace kavrel
