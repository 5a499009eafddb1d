#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/list_model.h"
#include "common/number_text.h"
#include "common/status.h"
#include "transfer/invoice/bif_records.h"

namespace kavrel {

// The three tax boxes of the invoice screen, read for every line.
struct TaxOptions {
    bool ekvrg = false;       // "Ek Vergi Uygulansın": additional tax on the dealer margin
    bool kdvuygula = false;   // "Kdv Uygulansın": the price includes kLineVatPercent VAT
    bool ekvergikdv = false;  // "Kdv Ek Vergiye Eklensin ": the VAT goes into the additional-tax base
};

// Logo unit codes of the two unit names, looked up once per load.
struct Units {
    std::string carton;  // "KARTON"
    std::string pack;    // "PAKET"
};

// The VAT rate of the line computations. The distributor's files carry no
// rate: their prices include 18 % VAT and the dealer margin is taxed at 18 %,
// so these computations undo and add exactly that rate whatever "Kdv Oranı:"
// says (that drop-down only chooses the ledger accounts of the document).
inline constexpr int kLineVatPercent = 18;
// What a price with the VAT is divided by to take it out.
inline constexpr double kLineVatDivisor = (100.0 + kLineVatPercent) / 100;
static_assert(kLineVatDivisor == 1.18, "the documents' figures were always worked out with the double 1.18");
// The rate as the lists and documents write it: "18" and "0.18".
inline constexpr const char* kLineVatText = "18";
inline constexpr const char* kLineVatFraction = "0.18";
static_assert(kLineVatPercent == 18, "kLineVatText and kLineVatFraction spell the rate out");

// A figure of a working line: the value a line computation made and the form
// of its text (a pattern, the short text of a double or a float, or text as a
// file gave it). The text is made only when it is shown or written; number()
// is what reading that text back gives, which is what the next computation
// starts from (see applyTaxOptions).
class Figure {
public:
    // Room for a text made with another separator, on the stack for a number.
    struct Buffer {
        char chars[kNumberTextSize];
        std::string large;  // a file's text too long for chars
    };

    Figure() = default;
    Figure(std::string text);                                // NOLINT: text as given, kept as it is
    Figure(const char* text) : Figure(std::string(text)) {}  // NOLINT

    static Figure shortOf(double value);
    static Figure shortOf(float value);
    static Figure fixed(double value, NumberPattern pattern);

    // Worked out when first asked: most figures are only shown or written.
    double number() const;
    // The text with "," as the separator, as the lists show it.
    std::string text() const;
    // The text with `separator`; `buffer` holds it when it has to be made.
    std::string_view text(char separator, Buffer& buffer) const;

private:
    enum class Form : unsigned char { Text, Short, ShortSingle, Fixed };

    double value_ = 0;
    mutable double number_ = 0;
    mutable bool numberKnown_ = false;
    Form form_ = Form::Text;
    NumberPattern pattern_{""};
    std::string text_;
};

// One working line of an invoice: what the writer makes a line record of,
// and what l3 shows. Every figure keeps the form of the text the line
// computations left it in, the text the document carries.
struct WorkingLine {
    static constexpr std::size_t kDiscounts = 9;

    std::string productCode;
    std::string productName;
    Figure quantity;      // in the unit of `unit`
    Figure unitPrice;     // after the tax adjustments
    std::string vatRate;  // "18" or "0"
    Figure amount;        // pack lines: the file's amount; carton lines: the carton price; returns: empty
    std::string discountAmount = "0";
    std::string vatAmount = "0";
    Figure gross;      // quantity x unit price before the tax adjustments, #0.0000
    std::string unit;  // Logo unit code
    std::array<std::string, kDiscounts> discountRates = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    std::string kind = "0";  // "1" would make a line record of type 4
    Figure dealerValue;      // dealer price x packs
    Figure dealerMargin;     // the additional-tax base
    Figure marginVat;        // the VAT on the margin
};

// The line as a row of l3, in the columns of working_line_column.
std::vector<std::string> workingLineRow(const WorkingLine& line);

// One "@6" line as a working line: a quantity of 10 or more packs becomes
// cartons of 10 at ten times the pack price, then the tax options adjust the
// unit price and the additional-tax base. Fails, naming the field, when a
// numeric field is not a number; no row is made then.
Status workingLine(const BifLine& line, double dealerPrice, const Units& units, const TaxOptions& tax,
                   WorkingLine& out);

// One line of a return document as a working line: always in packs; with
// "Kdv Uygulansın" the price is rounded to four decimals.
Status returnWorkingLine(const std::string& code, const std::string& name, const std::string& quantity,
                         const std::string& unitPrice, double dealerPrice, const Units& units, const TaxOptions& tax,
                         WorkingLine& out);

// One "@6" line as a row of l2, with the dealer's sale value, margin and the
// VAT on it; the tax boxes play no part.
Status displayLine(const BifLine& line, double dealerPrice, const Units& units, std::vector<std::string>& row);

}  // namespace kavrel
