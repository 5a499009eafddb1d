/*
 * Builds the working lines that the invoice writer reads, and the l2 display rows, from a
 * distributor line or from the fields of a return line. A quantity of ten or more is turned into
 * cartons by dividing it by the packs per carton and multiplying the price. Smaller quantities
 * stay in packs with fixed decimal patterns. A Figure keeps a value together with the form its
 * text takes, and number() returns the value of that text and caches it. applyTaxOptions then
 * adjusts the price, VAT rate and margins for the chosen tax options. displayLine does the same
 * arithmetic on text cells instead of Figures.
 */
#include "transfer/invoice/invoice_lines.h"

#include "common/number_text.h"
#include "transfer/invoice/invoice_columns.h"

namespace kavrel {
namespace {

namespace wcol = working_line_column;
namespace dcol = line_display_column;

// Ten packs per carton; the dealer values in the carton branches multiply by a literal 10.
constexpr float kPacksPerCarton = 10;

constexpr NumberPattern kTwoDecimals("#0.00");
constexpr NumberPattern kFourDecimals("#0.0000");
constexpr NumberPattern kEightDecimals("#0.00000000");

// Cells of the line display always hold numbers. The computations read
// them back from their text on purpose, see applyTaxOptions.
double num(const std::string& cell) { return parseNumber(cell).value_or(0); }

// A field that does not parse gives a failing status that names the field and quotes its text, and
// value is left as it was.
Status numberField(const std::string& field, const char* what, double& value) {
    const auto parsed = parseNumber(field);
    if (!parsed) return Status::fail(std::string(what) + ": \"" + field + "\"");
    value = *parsed;
    return Status::ok();
}

struct LineNumbers {
    double quantity = 0, unitPrice = 0, amount = 0;
};

// Stops at the first field that does not parse.
Status numbersOf(const BifLine& line, LineNumbers& n) {
    if (Status s = numberField(line.quantity, "Miktar", n.quantity); !s) return s;
    if (Status s = numberField(line.unitPrice, "Birim Fiyat", n.unitPrice); !s) return s;
    return numberField(line.amount, "Tutar", n.amount);
}

// Steps shared by both loaders once quantity, price, dealer sale value and
// the gross value are in place.
//
// Every step starts from the value of the text of the figures the step
// before made (Figure::number), never from the number it computed: a figure
// is the short text of a single or double value (7 or 15 significant digits)
// or a pattern's text, and the documents carry the figures that rounding to
// text gives at each step. Reading the numbers once would change the last
// digits of prices in the written documents.
void applyTaxOptions(WorkingLine& line, const TaxOptions& tax, bool roundVatFreePrice) {
    if (tax.ekvrg) {
        // The margin is the dealer value minus the gross; for example, a dealer value of 120
        // against a gross of 100 gives a margin of 20.
        line.dealerMargin = Figure::shortOf(line.dealerValue.number() - line.gross.number());
        line.marginVat = Figure::shortOf(line.dealerMargin.number() * kLineVatPercent / 100);
        // A line of no quantity cannot carry a margin per unit; its price stays.
        const double quantity = line.quantity.number();
        const float perUnit = quantity == 0 ? 0.0f : static_cast<float>(line.marginVat.number() / quantity);
        // The margin VAT per unit is taken off the unit price in single precision.
        line.unitPrice = Figure::shortOf(static_cast<float>(line.unitPrice.number() - perUnit));
    } else {
        // Without ekvrg, the rate and both margin figures become "0" text figures.
        line.vatRate = "0";
        line.dealerMargin = "0";
        line.marginVat = "0";
    }
    // Runs after the ekvrg step, so the VAT is removed from the price that step has already
    // lowered.
    if (tax.kdvuygula) {
        line.vatRate = kLineVatText;
        const double vatFree = line.unitPrice.number() / kLineVatDivisor;
        // Return lines round the VAT-free price to four decimals; distributor lines keep its short
        // text.
        line.unitPrice = roundVatFreePrice ? Figure::fixed(vatFree, kFourDecimals) : Figure::shortOf(vatFree);
    } else {
        line.vatRate = "0";
    }
    // Runs last, so it overrides the rate set by kdvuygula. It adds quantity times the final unit
    // price to the margin.
    if (tax.ekvergikdv) {
        line.vatRate = "0";
        const auto value = static_cast<float>(line.quantity.number() * line.unitPrice.number());
        line.dealerMargin = Figure::shortOf(static_cast<float>(line.dealerMargin.number() + value));
    }
}

// Must run before applyTaxOptions, because the ekvrg step reads the gross it sets here.
void fillZeros(WorkingLine& line) {
    line.discountAmount = "0";
    line.vatAmount = "0";
    // The gross uses the unit price before any tax adjustment.
    line.gross = Figure::fixed(line.quantity.number() * line.unitPrice.number(), kFourDecimals);
    line.discountRates.fill("0");
    line.kind = "0";
}

}  // namespace

Figure::Figure(std::string text) : text_(std::move(text)) {}

Figure Figure::shortOf(double value) {
    Figure f;
    f.value_ = value;
    f.form_ = Form::Short;
    return f;
}

Figure Figure::shortOf(float value) {
    Figure f;
    f.value_ = value;
    f.form_ = Form::ShortSingle;
    return f;
}

Figure Figure::fixed(double value, NumberPattern pattern) {
    Figure f;
    f.value_ = value;
    f.form_ = Form::Fixed;
    f.pattern_ = pattern;
    return f;
}

// The value is computed once per figure and kept in mutable members. Text is parsed, and a failed
// parse gives 0; the short forms give the value that their short text would read back as; Fixed
// gives the value rounded to its pattern.
double Figure::number() const {
    if (numberKnown_) return number_;
    switch (form_) {
        case Form::Text:
            number_ = num(text_);
            break;
        case Form::Short:
            number_ = shortValue(value_);
            break;
        case Form::ShortSingle:
            // The value is stored as a double but is cast back to float, so it matches the
            // single-precision text.
            number_ = shortValue(static_cast<float>(value_));
            break;
        case Form::Fixed:
            number_ = roundedNumber(value_, pattern_);
            break;
    }
    numberKnown_ = true;
    return number_;
}

// The ',' separator matches the cells of the lists.
std::string Figure::text() const {
    Buffer buffer;
    return std::string(text(',', buffer));
}

// The returned view points into buffer or into text_, so it holds only while both of them live.
std::string_view Figure::text(char separator, Buffer& buffer) const {
    switch (form_) {
        case Form::Short:
            return {buffer.chars, writeShortText(buffer.chars, value_, separator)};
        case Form::ShortSingle:
            return {buffer.chars, writeShortText(buffer.chars, static_cast<float>(value_), separator)};
        case Form::Fixed:
            return {buffer.chars, writeNumber(buffer.chars, value_, pattern_, separator)};
        case Form::Text:
            break;
    }
    // A text figure is returned as it is unless its commas must change; for example "12,5" with
    // '.' is copied into buffer.large as "12.5".
    if (separator == ',' || text_.find(',') == std::string::npos) return text_;
    buffer.large = text_;
    for (char& c : buffer.large)
        if (c == ',') c = separator;
    return buffer.large;
}

std::vector<std::string> workingLineRow(const WorkingLine& line) {
    std::vector<std::string> row(wcol::kCount);
    row[wcol::kProductCode] = line.productCode;
    row[wcol::kProductName] = line.productName;
    row[wcol::kQuantity] = line.quantity.text();
    row[wcol::kUnitPrice] = line.unitPrice.text();
    row[wcol::kVatRate] = line.vatRate;
    row[wcol::kAmount] = line.amount.text();
    row[wcol::kDiscountAmount] = line.discountAmount;
    row[wcol::kVatAmount] = line.vatAmount;
    row[wcol::kGross] = line.gross.text();
    row[wcol::kUnit] = line.unit;
    for (std::size_t k = 0; k < WorkingLine::kDiscounts; ++k) row[wcol::kDiscountRate1 + k] = line.discountRates[k];
    // Columns 19 to 27 are always "0"; kSpare keeps the empty string the row was made with.
    for (std::size_t c = wcol::kUnusedZero1; c <= wcol::kUnusedZero9; ++c) row[c] = "0";
    row[wcol::kKind] = line.kind;
    row[wcol::kDealerValue] = line.dealerValue.text();
    row[wcol::kDealerMargin] = line.dealerMargin.text();
    row[wcol::kMarginVat] = line.marginVat.text();
    return row;
}

Status workingLine(const BifLine& line, double dealerPrice, const Units& units, const TaxOptions& tax,
                   WorkingLine& out) {
    LineNumbers n;
    if (Status s = numbersOf(line, n); !s) return s;
    out = WorkingLine{};
    out.productCode = line.productCode;
    out.productName = line.productName;
    // The quantity is rounded to two decimals in single precision before the carton test. For
    // example, 25 packs become 2.5 cartons at ten times the pack price, with a dealer value of
    // dealerPrice × 10 × 2.5.
    float q = roundedSingle(n.quantity, kTwoDecimals);
    if (q >= kPacksPerCarton) {
        q = q / kPacksPerCarton;
        out.quantity = Figure::shortOf(q);
        const float p = roundedSingle(n.unitPrice, kEightDecimals);
        const float cartonPrice = p * kPacksPerCarton;
        out.unitPrice = Figure::shortOf(cartonPrice);
        // The amount takes the same figure as the carton unit price.
        out.amount = out.unitPrice;
        out.unit = units.carton;
        out.dealerValue = Figure::shortOf(dealerPrice * 10 * static_cast<double>(q));
    } else {
        out.quantity = Figure::fixed(n.quantity, kTwoDecimals);
        out.unitPrice = Figure::fixed(n.unitPrice, kFourDecimals);
        out.amount = Figure::fixed(n.amount, kFourDecimals);
        out.unit = units.pack;
        // The dealer value reads the quantity through its two-decimal text.
        out.dealerValue = Figure::shortOf(dealerPrice * out.quantity.number());
    }
    // Zeros and the gross come first, then the tax steps, without rounding the VAT-free price.
    fillZeros(out);
    applyTaxOptions(out, tax, false);
    return Status::ok();
}

// Return lines always use the pack unit and never the carton conversion.
Status returnWorkingLine(const std::string& code, const std::string& name, const std::string& quantity,
                         const std::string& unitPrice, double dealerPrice, const Units& units, const TaxOptions& tax,
                         WorkingLine& out) {
    double q = 0, p = 0;
    // The numbers are parsed to check the fields and to compute the dealer value. The quantity and
    // price figures keep the given texts, so the document carries those texts unchanged unless a
    // tax step replaces them.
    if (Status s = numberField(quantity, "Miktar", q); !s) return s;
    if (Status s = numberField(unitPrice, "Birim Fiyat", p); !s) return s;
    out = WorkingLine{};
    out.productCode = code;
    out.productName = name;
    out.quantity = quantity;
    out.unitPrice = unitPrice;
    out.unit = units.pack;
    out.dealerValue = Figure::shortOf(dealerPrice * q);
    fillZeros(out);
    // The margins start as "0" text figures before the tax steps, which round the VAT-free price
    // to four decimals.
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
    // The quantity is parsed back from its two-decimal text as a float before the carton test, as
    // in workingLine.
    const float q = parseSingle(formatNumber(n.quantity, "#.00")).value_or(0);
    if (q >= kPacksPerCarton) {
        row[dcol::kQuantity] = shortText(q / kPacksPerCarton);
        // The carton price here starts from a four-decimal price text, where workingLine rounds
        // the price to eight decimals.
        const float p = parseSingle(formatNumber(n.unitPrice, "#.0000")).value_or(0);
        row[dcol::kUnitPrice] = shortText(p * kPacksPerCarton);
        // The amount cell shows the unit price followed by the unit name in brackets, after two
        // spaces.
        row[dcol::kAmount] = row[dcol::kUnitPrice] + "  (" + units.carton + ")";
        row[dcol::kDealerValue] = shortText(dealerPrice * 10 * static_cast<double>(q / kPacksPerCarton));
    } else {
        row[dcol::kQuantity] = formatNumber(n.quantity, "#.00");
        row[dcol::kUnitPrice] = formatNumber(n.unitPrice, "#.0000");
        row[dcol::kAmount] = formatNumber(n.amount, "#.0000") + "  (" + units.pack + ")";
        row[dcol::kDealerValue] = shortText(dealerPrice * num(row[dcol::kQuantity]));
    }
    // The display always shows kLineVatText and always computes the margin and margin VAT,
    // whatever the tax options.
    row[dcol::kVatRate] = kLineVatText;
    row[dcol::kDiscountAmount] = "0";
    row[dcol::kVatAmount] = "0";
    // The total, margin and margin VAT are each read back from the text cells written before them.
    row[dcol::kTotal] = formatNumber(num(row[dcol::kUnitPrice]) * num(row[dcol::kQuantity]), "#.0000");
    row[dcol::kDealerMargin] = formatNumber(num(row[dcol::kDealerValue]) - num(row[dcol::kTotal]), "#0.000000");
    row[dcol::kMarginVat] = formatNumber(num(row[dcol::kDealerMargin]) * kLineVatPercent / 100, "#0.000000");
    return Status::ok();
}

}  // namespace kavrel
