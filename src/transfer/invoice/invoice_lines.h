#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/list_model.h"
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

// One working line of an invoice: what the writer makes a line record of,
// and what l3 shows. Every figure is held as the text the line computations
// left it in, the text the document carries (see applyTaxOptions); the
// writer only turns "," into ".".
struct WorkingLine {
    static constexpr std::size_t kDiscounts = 9;

    std::string productCode;
    std::string productName;
    std::string quantity;   // in the unit of `unit`
    std::string unitPrice;  // after the tax adjustments
    std::string vatRate;    // "18" or "0"
    std::string amount;     // pack lines: the file's amount; carton lines: the carton price; returns: empty
    std::string discountAmount = "0";
    std::string vatAmount = "0";
    std::string gross;  // quantity x unit price before the tax adjustments, #0.0000
    std::string unit;   // Logo unit code
    std::array<std::string, kDiscounts> discountRates = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    std::string kind = "0";  // "1" would make a line record of type 4
    std::string dealerValue;   // dealer price x packs
    std::string dealerMargin;  // the additional-tax base
    std::string marginVat;     // the VAT on the margin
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
                         const std::string& unitPrice, double dealerPrice, const Units& units,
                         const TaxOptions& tax, WorkingLine& out);

// One "@6" line as a row of l2, with the dealer's sale value, margin and the
// VAT on it; the tax boxes play no part.
Status displayLine(const BifLine& line, double dealerPrice, const Units& units, std::vector<std::string>& row);

}  // namespace kavrel
