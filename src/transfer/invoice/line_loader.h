#pragma once

#include <string>
#include <vector>

#include "common/list_model.h"
#include "common/status.h"
#include "transfer/invoice/invoice_blocks.h"
#include "transfer/invoice/invoice_lines.h"
#include "transfer/invoice/invoice_lookups.h"
#include "transfer/invoice/return_reader.h"

namespace kavrel {

// What every line loader and line display needs besides its source.
struct LineContext {
    BayiFiyatlari& prices;
    const Units& units;
    const TaxOptions& tax;
};

// The working lines (cleared first) of one invoice of a distributor file. A
// line with a numeric field that is not a number fails the load, naming the
// file, the line and the field; `lines` is then left empty, so nothing
// half-made reaches a document.
Status loadInvoiceLines(const InvoiceBlocks& blocks, const std::string& path, const std::string& number,
                        const LineContext& context, std::vector<WorkingLine>& lines);

// Shows working lines in l3 (cleared first).
void showWorkingLines(const std::vector<WorkingLine>& lines, ListModel& l3);

// Fills the line display l2 (cleared first) with the lines of one invoice.
Status showInvoiceLines(const InvoiceBlocks& blocks, const std::string& path, const std::string& number,
                        const LineContext& context, ListModel& l2);

// The rows of iadekalemi that belong to one return document, in list order.
std::vector<std::size_t> returnLineRows(const std::vector<ReturnLine>& iadekalemi, const std::string& number);

// The working lines (cleared first) of the given rows of iadekalemi; empty
// when a row fails.
Status loadReturnLines(const std::vector<ReturnLine>& iadekalemi, const std::vector<std::size_t>& rows,
                       const LineContext& context, std::vector<WorkingLine>& lines);

// Fills l2 (cleared first) with the lines of one return document.
void showReturnLines(const std::vector<ReturnLine>& iadekalemi, const std::string& number, ListModel& l2);

}  // namespace kavrel
