#pragma once

#include <string>
#include <vector>

#include "logodb/sql_connection.h"
#include "transfer/invoice/einvoice_directory.h"

namespace kavrel {

// Reads ACCEPTEINV from the current-account cards of the chosen Logo firm. A
// batch of codes is asked in one query (CODE IN (?, ?, …)) with the same
// answers as one query per code: a card whose ACCEPTEINV is 1 accepts; 0,
// empty, NULL and a code without a card do not.
class LogoEInvoiceDirectory : public EInvoiceDirectory {
public:
    // firmItem is the saved firm selection ("1- MERKEZ"); a firm number that
    // is not digits makes every lookup fail with the reason.
    LogoEInvoiceDirectory(SqlConnection& connection, std::string firmItem);

    Status acceptsEInvoice(const std::string& customerCode, bool& accepts) override;
    Status acceptsEInvoices(const std::vector<std::string>& customerCodes, std::vector<bool>& accepts) override;

private:
    Status askBatch(const std::vector<std::string>& codes, std::vector<bool>& accepts);

    SqlConnection& connection_;
    std::string firmItem_;
};

// Whether an ACCEPTEINV value means "accepts": 1 as a number or as the text "1".
bool acceptEInvoiceValue(const std::optional<std::string>& value);

}  // namespace kavrel
