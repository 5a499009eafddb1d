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
// Every step starts from the text of the cells the step before wrote, never
// from the number it computed: a cell holds the short text of a single or
// double value (7 or 15 significant digits), and the documents carry the
// figures that rounding to text gives at each step. Reading the numbers once
// would change the last digits of prices in the written documents.
void applyTaxOptions(std::vector<std::string>& row, const TaxOptions& tax, bool roundVatFreePrice) {
    if (tax.ekvrg) {
        row[wcol::kDealerMargin] = shortText(num(row[wcol::kDealerValue]) - num(row[wcol::kGross]));
        row[wcol::kMarginVat] = shortText(num(row[wcol::kDealerMargin]) * kLineVatPercent / 100);
        // A line of no quantity cannot carry a margin per unit; its price stays.
        const double quantity = num(row[wcol::kQuantity]);
        const float perUnit = quantity == 0 ? 0.0f : static_cast<float>(num(row[wcol::kMarginVat]) / quantity);
        row[wcol::kUnitPrice] = shortText(static_cast<float>(num(row[wcol::kUnitPrice]) - perUnit));
    } else {
        row[wcol::kVatRate] = "0";
        row[wcol::kDealerMargin] = "0";
        row[wcol::kMarginVat] = "0";
    }
    if (tax.kdvuygula) {
        row[wcol::kVatRate] = kLineVatText;
        const double vatFree = num(row[wcol::kUnitPrice]) / kLineVatDivisor;
        row[wcol::kUnitPrice] = roundVatFreePrice ? formatNumber(vatFree, "#0.0000") : shortText(vatFree);
    } else {
        row[wcol::kVatRate] = "0";
    }
    if (tax.ekvergikdv) {
        row[wcol::kVatRate] = "0";
        const auto value = static_cast<float>(num(row[wcol::kQuantity]) * num(row[wcol::kUnitPrice]));
        row[wcol::kDealerMargin] = shortText(static_cast<float>(num(row[wcol::kDealerMargin]) + value));
    }
}

void fillZeros(std::vector<std::string>& row) {
    row[wcol::kDiscountAmount] = "0";
    row[wcol::kVatAmount] = "0";
    row[wcol::kGross] = formatNumber(num(row[wcol::kQuantity]) * num(row[wcol::kUnitPrice]), "#0.0000");
    for (std::size_t c = wcol::kDiscountRate1; c <= wcol::kKind; ++c) row[c] = "0";
}

}  // namespace

Status workingLine(const BifLine& line, double dealerPrice, const Units& units, const TaxOptions& tax,
                   std::vector<std::string>& row) {
    LineNumbers n;
    if (Status s = numbersOf(line, n); !s) return s;
    row.assign(wcol::kCount, std::string());
    row[wcol::kProductCode] = line.productCode;
    row[wcol::kProductName] = line.productName;
    float q = parseSingle(formatNumber(n.quantity, "#0.00")).value_or(0);
    if (q >= kPacksPerCarton) {
        q = q / kPacksPerCarton;
        row[wcol::kQuantity] = shortText(q);
        const float p = parseSingle(formatNumber(n.unitPrice, "#0.00000000")).value_or(0);
        const float cartonPrice = p * kPacksPerCarton;
        row[wcol::kUnitPrice] = shortText(cartonPrice);
        row[wcol::kAmount] = row[wcol::kUnitPrice];
        row[wcol::kUnit] = units.carton;
        row[wcol::kDealerValue] = shortText(dealerPrice * 10 * static_cast<double>(q));
    } else {
        row[wcol::kQuantity] = formatNumber(n.quantity, "#0.00");
        row[wcol::kUnitPrice] = formatNumber(n.unitPrice, "#0.0000");
        row[wcol::kAmount] = formatNumber(n.amount, "#0.0000");
        row[wcol::kUnit] = units.pack;
        row[wcol::kDealerValue] = shortText(dealerPrice * num(row[wcol::kQuantity]));
    }
    fillZeros(row);
    applyTaxOptions(row, tax, false);
    return Status::ok();
}

Status returnWorkingLine(const std::string& code, const std::string& name, const std::string& quantity,
                         const std::string& unitPrice, double dealerPrice, const Units& units,
                         const TaxOptions& tax, std::vector<std::string>& row) {
    double q = 0, p = 0;
    if (Status s = numberField(quantity, "Miktar", q); !s) return s;
    if (Status s = numberField(unitPrice, "Birim Fiyat", p); !s) return s;
    row.assign(wcol::kCount, std::string());
    row[wcol::kProductCode] = code;
    row[wcol::kProductName] = name;
    row[wcol::kQuantity] = quantity;
    row[wcol::kUnitPrice] = unitPrice;
    row[wcol::kUnit] = units.pack;
    row[wcol::kDealerValue] = shortText(dealerPrice * q);
    fillZeros(row);
    row[wcol::kDealerMargin] = "0";
    row[wcol::kMarginVat] = "0";
    applyTaxOptions(row, tax, true);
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
