/*
 * Pushes each row's title of the customer list into the firm's CLCARD table over one connection,
 * advancing the progress bar after every statement.
 */
#include "logodb/title_update.h"

#include "logodb/logo_firm.h"
#include "transfer/cards/customer_card_document.h"

namespace kavrel {

Status cariunvanguncelle(SqlConnection& connection, const std::string& firmItem, const ListModel& list, Ui& ui,
                         long long& cardsChanged) {
    cardsChanged = 0;
    std::string table;
    // The firm item gives the table name; a failure here returns before the progress bar is
    // touched.
    if (Status s = logoTableName(firmItem, "CLCARD", table); !s) return s;
    const std::string sql = "UPDATE " + table + " SET DEFINITION_ = ? WHERE CODE = ?";
    ui.progressMaximum(static_cast<long long>(list.rowCount()));
    ui.progressTextVisible(true);
    for (std::size_t row = 0; row < list.rowCount(); ++row) {
        long long changed = 0;
        if (Status s = connection.execute(
                sql, {list.cell(row, customer_column::kTitle), list.cell(row, customer_column::kCode)}, changed);
            !s)
            return s;
        // changed is the driver's row count, so a code with no card adds 0 and a code shared by
        // several cards adds more than 1.
        cardsChanged += changed;
        ui.progressValue(static_cast<long long>(row + 1));
    }
    ui.progressTextVisible(false);
    ui.progressValue(0);
    return Status::ok();
}

}  // namespace kavrel
