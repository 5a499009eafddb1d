/*
 * Turns the lines of one invoice or one return document into working lines or display rows.
 * Invoice lines come from InvoiceBlocks through linesOf, which parses each block line, looks up
 * the product's dealer price and hands both to a maker. Return lines come from already-read
 * iadekalemi rows, chosen by returnLineRows. Loads clear their output first and leave it empty on
 * any failure. The show functions clear a list and refill it inside one ListModel batch.
 */
#include "transfer/invoice/line_loader.h"

#include "common/text_helpers.h"
#include "transfer/invoice/invoice_columns.h"

namespace kavrel {
namespace {

namespace dcol = line_display_column;

// The lines of one invoice of the distributor file, each made by `make`;
// `lines` is cleared first and left empty when a line fails.
template <typename Line, typename Make>
Status linesOf(const InvoiceBlocks& blocks, const std::string& path, const std::string& number,
               const LineContext& context, std::vector<Line>& lines, Make make) {
    lines.clear();
    // An empty number means no invoice is chosen: success with no lines, and blocks is never
    // asked.
    if (number.empty()) return Status::ok();
    std::vector<InvoiceBlocks::Line> found;
    if (Status s = blocks.lines(number, found); !s) return s;
    lines.reserve(found.size());
    for (const auto& line : found) {
        const BifLine fields = parseBifLine(line.text);
        Line made;
        // The price is looked up by the parsed product code before make runs, so a product without
        // a price reaches the maker as 0.
        if (Status s = make(fields, context.prices.fiyat(fields.productCode), made); !s) {
            lines.clear();
            // The message puts the file path and the block's line number in front of the maker's
            // own text, which names the field.
            return Status::fail("Fatura satırı okunamadı: " + path + ", satır " + std::to_string(line.number) + ", " +
                                s.message());
        }
        lines.push_back(std::move(made));
    }
    return Status::ok();
}

}  // namespace

Status loadInvoiceLines(const InvoiceBlocks& blocks, const std::string& path, const std::string& number,
                        const LineContext& context, std::vector<WorkingLine>& lines) {
    return linesOf(blocks, path, number, context, lines, [&](const BifLine& fields, double price, WorkingLine& out) {
        return workingLine(fields, price, context.units, context.tax, out);
    });
}

Status showInvoiceLines(const InvoiceBlocks& blocks, const std::string& path, const std::string& number,
                        const LineContext& context, ListModel& l2) {
    std::vector<std::vector<std::string>> rows;
    const auto make = [&](const BifLine& fields, double price, std::vector<std::string>& row) {
        return displayLine(fields, price, context.units, row);
    };
    // The rows are built before l2 is touched, and linesOf empties them on failure. l2 therefore
    // ends cleared but not partly filled, and the failure status is still returned.
    const Status s = linesOf(blocks, path, number, context, rows, make);
    ListModel::Batch batch(l2);
    l2.clear();
    for (auto& row : rows) l2.addRow(std::move(row));
    return s;
}

void showWorkingLines(const std::vector<WorkingLine>& lines, ListModel& l3) {
    ListModel::Batch batch(l3);
    l3.clear();
    for (const WorkingLine& line : lines) l3.addRow(workingLineRow(line));
}

std::vector<std::size_t> returnLineRows(const std::vector<ReturnLine>& iadekalemi, const std::string& number) {
    std::vector<std::size_t> rows;
    // An empty number matches nothing, even rows whose trimmed document is empty.
    if (number.empty()) return rows;
    for (std::size_t row = 0; row < iadekalemi.size(); ++row)
        if (trimBlanks(iadekalemi[row].document) == number) rows.push_back(row);
    return rows;
}

Status loadReturnLines(const std::vector<ReturnLine>& iadekalemi, const std::vector<std::size_t>& rows,
                       const LineContext& context, std::vector<WorkingLine>& lines) {
    lines.clear();
    lines.reserve(rows.size());
    for (const std::size_t r : rows) {
        const ReturnLine& given = iadekalemi[r];
        const std::string code = trimBlanks(given.productCode);
        WorkingLine line;
        // Every field is trimmed before conversion, and the dealer price is looked up by the
        // trimmed code.
        Status s = returnWorkingLine(code, trimBlanks(given.description), trimBlanks(given.quantity),
                                     trimBlanks(given.unitPrice), context.prices.fiyat(code), context.units,
                                     context.tax, line);
        if (!s) {
            lines.clear();
            return Status::fail("İade satırı okunamadı: " + given.document + " " + code + ", " + s.message());
        }
        lines.push_back(std::move(line));
    }
    return Status::ok();
}

void showReturnLines(const std::vector<ReturnLine>& iadekalemi, const std::string& number, ListModel& l2) {
    ListModel::Batch batch(l2);
    l2.clear();
    // The cells are the trimmed texts as read, with no tax adjustment. Every row shows the fixed
    // rate text, and columns not set stay empty.
    for (const std::size_t r : returnLineRows(iadekalemi, number)) {
        std::vector<std::string> row(l2.columnCount());
        const ReturnLine& given = iadekalemi[r];
        row[dcol::kProductCode] = trimBlanks(given.productCode);
        row[dcol::kProductName] = trimBlanks(given.description);
        row[dcol::kQuantity] = trimBlanks(given.quantity);
        row[dcol::kUnitPrice] = trimBlanks(given.unitPrice);
        row[dcol::kVatRate] = kLineVatText;
        row[dcol::kAmount] = trimBlanks(given.amount);
        l2.addRow(std::move(row));
    }
}

}  // namespace kavrel
