#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/list_model.h"
#include "common/status.h"
#include "common/ui_port.h"

namespace kavrel {

// Whether a customer accepts e-invoices, which only the Logo database knows
// (ACCEPTEINV of the customer's current-account card in the chosen firm).
class EInvoiceDirectory {
public:
    virtual ~EInvoiceDirectory() = default;

    // A failure carries the database's own description of what went wrong.
    virtual Status acceptsEInvoice(const std::string& customerCode, bool& accepts) = 0;

    // The answers for several codes, in their order, so that a directory can
    // ask the database once for many rows. On failure `accepts` holds the
    // answers given before it. This one asks code by code.
    virtual Status acceptsEInvoices(const std::vector<std::string>& customerCodes, std::vector<bool>& accepts);
};

// How many rows of the invoice list efaturabul asks about at once.
inline constexpr std::size_t kEInvoiceBatch = 500;

// The directory while there is no connection to a Logo database: every
// lookup fails, so the user learns that no e-invoice flag was read.
class NoEInvoiceConnection : public EInvoiceDirectory {
public:
    Status acceptsEInvoice(const std::string& customerCode, bool& accepts) override;
};

// Column 12 of the invoice list that marks an e-invoice customer.
inline constexpr const char* kEInvoiceYes = "Evet";

// Sets column 12 of every row of the invoice list whose customer accepts
// e-invoices to "Evet"; other rows keep theirs. The rows are asked about in
// batches of kEInvoiceBatch. The first failure ends the walk with a "Dikkat"
// message; the flags set before it stay.
void efaturabul(ListModel& l1, EInvoiceDirectory& directory, Ui& ui);

}  // namespace kavrel
