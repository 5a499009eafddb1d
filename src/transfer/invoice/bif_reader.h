#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/list_model.h"
#include "common/status.h"
#include "common/ui_port.h"
#include "transfer/invoice/invoice_lookups.h"
#include "transfer/invoice/read_problems.h"

namespace kavrel {

// What the distributor reader takes from the invoice screen.
struct BifReadInputs {
    const ListModel& persl;       // salesperson map
    const std::string& kasaKodu;  // cash-register code, column 17
    BayiFiyatlari& prices;
};

struct BifReadResult {
    std::int64_t counter = 0;           // the cash-transaction counter after the read
    std::string missingPrices;          // two blanks before every product code without a dealer price
    std::vector<ReadProblem> problems;  // numeric fields that are not numbers; their invoices were left out
};

// Reads the invoice headers of a distributor file into the invoice list l1
// (cleared first), one row per header, numbering the cash collections from
// `counter` on. An invoice followed by no collection record, the last one of
// the file included, is booked as collected in full in cash. An invoice with
// a numeric field that is not a number is left out and its line reported.
// Fails only when the file cannot be read; l1 is then empty.
Status readDistributorFile(const std::string& path, std::int64_t counter, const BifReadInputs& inputs, ListModel& l1,
                           BifReadResult& result, Ui& ui);

}  // namespace kavrel
