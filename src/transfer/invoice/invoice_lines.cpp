#include "transfer/invoice/invoice_lines.h"

#include "common/number_text.h"

namespace kavrel {
namespace {

constexpr std::size_t kWorkingColumns = 33;
constexpr std::size_t kDisplayColumns = 30;
constexpr float kPacksPerCarton = 10;

// Cells this module wrote itself always hold numbers.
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

// Steps shared by both loaders once quantity (2), price (3), dealer sale
// value (29) and the gross value (8) are in place.
void applyTaxOptions(std::vector<std::string>& row, const TaxOptions& tax, bool roundVatFreePrice) {
    if (tax.ekvrg) {
        row[30] = shortText(num(row[29]) - num(row[8]));
        row[31] = shortText(num(row[30]) * 18 / 100);
        // A line of no quantity cannot carry a margin per unit; its price stays.
        const double quantity = num(row[2]);
        const float perUnit = quantity == 0 ? 0.0f : static_cast<float>(num(row[31]) / quantity);
        row[3] = shortText(static_cast<float>(num(row[3]) - perUnit));
    } else {
        row[4] = "0";
        row[30] = "0";
        row[31] = "0";
    }
    if (tax.kdvuygula) {
        row[4] = "18";
        const double vatFree = num(row[3]) / 1.18;
        row[3] = roundVatFreePrice ? formatNumber(vatFree, "#0.0000") : shortText(vatFree);
    } else {
        row[4] = "0";
    }
    if (tax.ekvergikdv) {
        row[4] = "0";
        const auto value = static_cast<float>(num(row[2]) * num(row[3]));
        row[30] = shortText(static_cast<float>(num(row[30]) + value));
    }
}

void fillZeros(std::vector<std::string>& row) {
    row[6] = "0";
    row[7] = "0";
    row[8] = formatNumber(num(row[2]) * num(row[3]), "#0.0000");
    for (std::size_t c = 10; c <= 28; ++c) row[c] = "0";
}

}  // namespace

std::vector<std::string> workingLineHeaders() {
    std::vector<std::string> h = {"Ürün Kodu", "Ürün Adı", "Miktar", "Birim Fiyat", "Kdv %", "Tutar",
                                  "İndirimTutarı", "Kdv Tutarı", "Toplam", "Birim"};
    h.resize(kWorkingColumns);
    h[28] = "tipi";
    return h;
}

std::vector<std::string> lineDisplayHeaders() {
    std::vector<std::string> h = {"Ürün Kodu", "Ürün Adı", "Miktar", "Birim Fiyat", "Kdv %",
                                  "Tutar", "İndirimTutarı", "Kdv Tutarı", "Toplam"};
    for (int k = 1; k <= 9; ++k) {
        h.push_back("ind" + std::to_string(k) + "%");
        h.push_back("ind" + std::to_string(k));
    }
    h.insert(h.end(), {"Bayi Satış Fiyatı", "Bayi Karı", "Ek Kdv Tutarı"});
    return h;
}

Status workingLine(const BifLine& line, double dealerPrice, const Units& units, const TaxOptions& tax,
                   std::vector<std::string>& row) {
    LineNumbers n;
    if (Status s = numbersOf(line, n); !s) return s;
    row.assign(kWorkingColumns, std::string());
    row[0] = line.productCode;
    row[1] = line.productName;
    float q = parseSingle(formatNumber(n.quantity, "#0.00")).value_or(0);
    if (q >= kPacksPerCarton) {
        q = q / kPacksPerCarton;
        row[2] = shortText(q);
        const float p = parseSingle(formatNumber(n.unitPrice, "#0.00000000")).value_or(0);
        const float cartonPrice = p * kPacksPerCarton;
        row[3] = shortText(cartonPrice);
        row[5] = row[3];
        row[9] = units.carton;
        row[29] = shortText(dealerPrice * 10 * static_cast<double>(q));
    } else {
        row[2] = formatNumber(n.quantity, "#0.00");
        row[3] = formatNumber(n.unitPrice, "#0.0000");
        row[5] = formatNumber(n.amount, "#0.0000");
        row[9] = units.pack;
        row[29] = shortText(dealerPrice * num(row[2]));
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
    row.assign(kWorkingColumns, std::string());
    row[0] = code;
    row[1] = name;
    row[2] = quantity;
    row[3] = unitPrice;
    row[9] = units.pack;
    row[29] = shortText(dealerPrice * q);
    fillZeros(row);
    row[30] = "0";
    row[31] = "0";
    applyTaxOptions(row, tax, true);
    return Status::ok();
}

Status displayLine(const BifLine& line, double dealerPrice, const Units& units, std::vector<std::string>& row) {
    LineNumbers n;
    if (Status s = numbersOf(line, n); !s) return s;
    row.assign(kDisplayColumns, std::string());
    row[0] = line.productCode;
    row[1] = line.productName;
    const float q = parseSingle(formatNumber(n.quantity, "#.00")).value_or(0);
    if (q >= kPacksPerCarton) {
        row[2] = shortText(q / kPacksPerCarton);
        const float p = parseSingle(formatNumber(n.unitPrice, "#.0000")).value_or(0);
        row[3] = shortText(p * kPacksPerCarton);
        row[5] = row[3] + "  (" + units.carton + ")";
        row[27] = shortText(dealerPrice * 10 * static_cast<double>(q / kPacksPerCarton));
    } else {
        row[2] = formatNumber(n.quantity, "#.00");
        row[3] = formatNumber(n.unitPrice, "#.0000");
        row[5] = formatNumber(n.amount, "#.0000") + "  (" + units.pack + ")";
        row[27] = shortText(dealerPrice * num(row[2]));
    }
    row[4] = "18";
    row[6] = "0";
    row[7] = "0";
    row[8] = formatNumber(num(row[3]) * num(row[2]), "#.0000");
    row[28] = formatNumber(num(row[27]) - num(row[8]), "#0.000000");
    row[29] = formatNumber(num(row[28]) * 18 / 100, "#0.000000");
    return Status::ok();
}

}  // namespace kavrel
