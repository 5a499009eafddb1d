#include "transfer/invoice/line_loader.h"

#include "common/text_helpers.h"
#include "transfer/invoice/invoice_columns.h"

namespace kavrel {
namespace {

namespace rline = return_line_column;
namespace dcol = line_display_column;

using LineMaker = Status (*)(const BifLine&, double, const Units&, const TaxOptions&, std::vector<std::string>&);

Status displayRow(const BifLine& line, double price, const Units& units, const TaxOptions&,
                  std::vector<std::string>& row) {
    return displayLine(line, price, units, row);
}

Status fill(const InvoiceBlocks& blocks, const std::string& path, const std::string& number,
            const LineContext& context, LineMaker make, ListModel& list) {
    ListModel::Batch batch(list);
    list.clear();
    if (number.empty()) return Status::ok();
    std::vector<InvoiceBlocks::Line> lines;
    if (Status s = blocks.lines(number, lines); !s) return s;
    std::vector<std::string> row;
    for (const auto& line : lines) {
        const BifLine fields = parseBifLine(line.text);
        if (Status s = make(fields, context.prices.fiyat(fields.productCode), context.units, context.tax, row); !s) {
            list.clear();
            return Status::fail("Fatura satırı okunamadı: " + path + ", satır " + std::to_string(line.number) + ", " +
                                s.message());
        }
        list.addRow(std::move(row));
    }
    return Status::ok();
}

}  // namespace

Status loadInvoiceLines(const InvoiceBlocks& blocks, const std::string& path, const std::string& number,
                        const LineContext& context, ListModel& l3) {
    return fill(blocks, path, number, context, workingLine, l3);
}

Status showInvoiceLines(const InvoiceBlocks& blocks, const std::string& path, const std::string& number,
                        const LineContext& context, ListModel& l2) {
    return fill(blocks, path, number, context, displayRow, l2);
}

std::vector<std::size_t> returnLineRows(const ListModel& iadekalemi, const std::string& number) {
    std::vector<std::size_t> rows;
    if (number.empty()) return rows;
    for (std::size_t row = 0; row < iadekalemi.rowCount(); ++row)
        if (trimBlanks(iadekalemi.cell(row, rline::kDocument)) == number) rows.push_back(row);
    return rows;
}

Status loadReturnLines(const ListModel& iadekalemi, const std::vector<std::size_t>& rows,
                       const LineContext& context, ListModel& l3) {
    ListModel::Batch batch(l3);
    l3.clear();
    std::vector<std::string> row;
    for (const std::size_t r : rows) {
        const std::string code = trimBlanks(iadekalemi.cell(r, rline::kProductCode));
        Status s = returnWorkingLine(code, trimBlanks(iadekalemi.cell(r, rline::kDescription)),
                                     trimBlanks(iadekalemi.cell(r, rline::kQuantity)),
                                     trimBlanks(iadekalemi.cell(r, rline::kUnitPrice)), context.prices.fiyat(code),
                                     context.units, context.tax, row);
        if (!s) {
            l3.clear();
            return Status::fail("İade satırı okunamadı: " + iadekalemi.cell(r, rline::kDocument) + " " + code + ", " + s.message());
        }
        l3.addRow(std::move(row));
    }
    return Status::ok();
}

void showReturnLines(const ListModel& iadekalemi, const std::string& number, ListModel& l2) {
    ListModel::Batch batch(l2);
    l2.clear();
    for (const std::size_t r : returnLineRows(iadekalemi, number)) {
        std::vector<std::string> row(l2.columnCount());
        row[dcol::kProductCode] = trimBlanks(iadekalemi.cell(r, rline::kProductCode));
        row[dcol::kProductName] = trimBlanks(iadekalemi.cell(r, rline::kDescription));
        row[dcol::kQuantity] = trimBlanks(iadekalemi.cell(r, rline::kQuantity));
        row[dcol::kUnitPrice] = trimBlanks(iadekalemi.cell(r, rline::kUnitPrice));
        row[dcol::kVatRate] = kLineVatText;
        row[dcol::kAmount] = trimBlanks(iadekalemi.cell(r, rline::kAmount));
        l2.addRow(std::move(row));
    }
}

}  // namespace kavrel
