#include "transfer/invoice/invoice_lines.h"

#include "common/number_text.h"
#include "transfer/invoice/invoice_columns.h"

namespace kavrel {
namespace {

namespace wcol = working_line_column;
namespace dcol = line_display_column;

constexpr float kPacksPerCarton = 10;

// Cells this module wrote itself always hold numbers. The computations read
// them back from their text on purpose, see applyTaxOptions.
double num(const std::string& cell) { return parseNumber(cell).value_or(0); }

Status numberField(const std::string& field, const char* what, double& value) {
    const auto parsed = parseNumber(field);
    if (!parsed) return Status::fail(std::string(what) + ": \"" + field + "\"");
    value = *parsed;
    return Status::ok();
}

struct LineNumbers {
    double quantity = 0, unitPrice = 0, amount = 0;
};

Status numbersOf(const BifLine& line, LineNumbers& n) {
    if (Status s = numberField(line.quantity, "Miktar", n.quantity); !s) return s;
    if (Status s = numberField(line.unitPrice, "Birim Fiyat", n.unitPrice); !s) return s;
    return numberField(line.amount, "Tutar", n.amount);
}

// Steps shared by both loaders once quantity, price, dealer sale value and
// the gross value are in place.
//
// Every step starts from the text of the figures the step before wrote,
// never from the number it computed: a figure holds the short text of a
// single or double value (7 or 15 significant digits), and the documents
// carry the figures that rounding to text gives at each step. Reading the
// numbers once would change the last digits of prices in the written
// documents.
void applyTaxOptions(WorkingLine& line, const TaxOptions& tax, bool roundVatFreePrice) {
    if (tax.ekvrg) {
        line.dealerMargin = shortText(num(line.dealerValue) - num(line.gross));
        line.marginVat = shortText(num(line.dealerMargin) * kLineVatPercent / 100);
        // A line of no quantity cannot carry a margin per unit; its price stays.
        const double quantity = num(line.quantity);
        const float perUnit = quantity == 0 ? 0.0f : static_cast<float>(num(line.marginVat) / quantity);
        line.unitPrice = shortText(static_cast<float>(num(line.unitPrice) - perUnit));
    } else {
        line.vatRate = "0";
        line.dealerMargin = "0";
        line.marginVat = "0";
    }
    if (tax.kdvuygula) {
        line.vatRate = kLineVatText;
        const double vatFree = num(line.unitPrice) / kLineVatDivisor;
        line.unitPrice = roundVatFreePrice ? formatNumber(vatFree, "#0.0000") : shortText(vatFree);
    } else {
        line.vatRate = "0";
    }
    if (tax.ekvergikdv) {
        line.vatRate = "0";
        const auto value = static_cast<float>(num(line.quantity) * num(line.unitPrice));
        line.dealerMargin = shortText(static_cast<float>(num(line.dealerMargin) + value));
    }
}

void fillZeros(WorkingLine& line) {
    line.discountAmount = "0";
    line.vatAmount = "0";
    line.gross = formatNumber(num(line.quantity) * num(line.unitPrice), "#0.0000");
    line.discountRates.fill("0");
    line.kind = "0";
}

}  // namespace

std::vector<std::string> workingLineRow(const WorkingLine& line) {
    std::vector<std::string> row(wcol::kCount);
    row[wcol::kProductCode] = line.productCode;
    row[wcol::kProductName] = line.productName;
    row[wcol::kQuantity] = line.quantity;
    row[wcol::kUnitPrice] = line.unitPrice;
    row[wcol::kVatRate] = line.vatRate;
    row[wcol::kAmount] = line.amount;
    row[wcol::kDiscountAmount] = line.discountAmount;
    row[wcol::kVatAmount] = line.vatAmount;
    row[wcol::kGross] = line.gross;
    row[wcol::kUnit] = line.unit;
    for (std::size_t k = 0; k < WorkingLine::kDiscounts; ++k) row[wcol::kDiscountRate1 + k] = line.discountRates[k];
    for (std::size_t c = wcol::kUnusedZero1; c <= wcol::kUnusedZero9; ++c) row[c] = "0";
    row[wcol::kKind] = line.kind;
    row[wcol::kDealerValue] = line.dealerValue;
    row[wcol::kDealerMargin] = line.dealerMargin;
    row[wcol::kMarginVat] = line.marginVat;
    return row;
}

Status workingLine(const BifLine& line, double dealerPrice, const Units& units, const TaxOptions& tax,
                   WorkingLine& out) {
    LineNumbers n;
    if (Status s = numbersOf(line, n); !s) return s;
    out = WorkingLine{};
    out.productCode = line.productCode;
    out.productName = line.productName;
    float q = parseSingle(formatNumber(n.quantity, "#0.00")).value_or(0);
    if (q >= kPacksPerCarton) {
        q = q / kPacksPerCarton;
        out.quantity = shortText(q);
        const float p = parseSingle(formatNumber(n.unitPrice, "#0.00000000")).value_or(0);
        const float cartonPrice = p * kPacksPerCarton;
        out.unitPrice = shortText(cartonPrice);
        out.amount = out.unitPrice;
        out.unit = units.carton;
        out.dealerValue = shortText(dealerPrice * 10 * static_cast<double>(q));
    } else {
        out.quantity = formatNumber(n.quantity, "#0.00");
        out.unitPrice = formatNumber(n.unitPrice, "#0.0000");
        out.amount = formatNumber(n.amount, "#0.0000");
        out.unit = units.pack;
        out.dealerValue = shortText(dealerPrice * num(out.quantity));
    }
    fillZeros(out);
    applyTaxOptions(out, tax, false);
    return Status::ok();
}

Status returnWorkingLine(const std::string& code, const std::string& name, const std::string& quantity,
                         const std::string& unitPrice, double dealerPrice, const Units& units,
                         const TaxOptions& tax, WorkingLine& out) {
    double q = 0, p = 0;
    if (Status s = numberField(quantity, "Miktar", q); !s) return s;
    if (Status s = numberField(unitPrice, "Birim Fiyat", p); !s) return s;
    out = WorkingLine{};
    out.productCode = code;
    out.productName = name;
    out.quantity = quantity;
    out.unitPrice = unitPrice;
    out.unit = units.pack;
    out.dealerValue = shortText(dealerPrice * q);
    fillZeros(out);
    out.dealerMargin = "0";
    out.marginVat = "0";
    applyTaxOptions(out, tax, true);
    return Status::ok();
}

Status displayLine(const BifLine& line, double dealerPrice, const Units& units, std::vector<std::string>& row) {
    LineNumbers n;
    if (Status s = numbersOf(line, n); !s) return s;
    row.assign(dcol::kCount, std::string());
    row[dcol::kProductCode] = line.productCode;
    row[dcol::kProductName] = line.productName;
    const float q = parseSingle(formatNumber(n.quantity, "#.00")).value_or(0);
    if (q >= kPacksPerCarton) {
        row[dcol::kQuantity] = shortText(q / kPacksPerCarton);
        const float p = parseSingle(formatNumber(n.unitPrice, "#.0000")).value_or(0);
        row[dcol::kUnitPrice] = shortText(p * kPacksPerCarton);
        row[dcol::kAmount] = row[dcol::kUnitPrice] + "  (" + units.carton + ")";
        row[dcol::kDealerValue] = shortText(dealerPrice * 10 * static_cast<double>(q / kPacksPerCarton));
    } else {
        row[dcol::kQuantity] = formatNumber(n.quantity, "#.00");
        row[dcol::kUnitPrice] = formatNumber(n.unitPrice, "#.0000");
        row[dcol::kAmount] = formatNumber(n.amount, "#.0000") + "  (" + units.pack + ")";
        row[dcol::kDealerValue] = shortText(dealerPrice * num(row[dcol::kQuantity]));
    }
    row[dcol::kVatRate] = kLineVatText;
    row[dcol::kDiscountAmount] = "0";
    row[dcol::kVatAmount] = "0";
    row[dcol::kTotal] = formatNumber(num(row[dcol::kUnitPrice]) * num(row[dcol::kQuantity]), "#.0000");
    row[dcol::kDealerMargin] = formatNumber(num(row[dcol::kDealerValue]) - num(row[dcol::kTotal]), "#0.000000");
    row[dcol::kMarginVat] = formatNumber(num(row[dcol::kDealerMargin]) * kLineVatPercent / 100, "#0.000000");
    return Status::ok();
}

}  // namespace kavrel
