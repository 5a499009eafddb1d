#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The columns of the invoice screen's lists, named once. Every reader, line
// loader and writer addresses the lists through these names; the headers the
// lists are built with come from the same place.

namespace kavrel {

// l1, the invoice list: one row per invoice (distributor file) or return
// document (return report).
namespace invoice_column {
inline constexpr std::size_t kCustomerCode = 0;
inline constexpr std::size_t kCustomerName = 1;
inline constexpr std::size_t kNumber = 2;          // the key by which the line loaders find the lines
inline constexpr std::size_t kDocumentNumber = 3;  // empty for distributor invoices
inline constexpr std::size_t kDate = 4;            // dd.mm.yyyy
inline constexpr std::size_t kSalesperson = 5;     // Logo salesperson code matched to kSupplierSalesperson
inline constexpr std::size_t kSupplierSalesperson = 6;
inline constexpr std::size_t kPaymentType = 7;  // always empty
inline constexpr std::size_t kTotal = 8;
inline constexpr std::size_t kDiscountTotal = 9;
inline constexpr std::size_t kVatTotal = 10;  // display only
inline constexpr std::size_t kGrandTotal = 11;
inline constexpr std::size_t kEInvoice = 12;        // kEInvoiceYes or empty
inline constexpr std::size_t kCollectionRate = 13;  // "100", a rate in #0.0000, or empty
inline constexpr std::size_t kCollectionAmount = 14;
inline constexpr std::size_t kTransaction = 15;      // "NT" + six digits
inline constexpr std::size_t kCashTransaction = 16;  // "KN" + six digits
inline constexpr std::size_t kCashRegister = 17;
inline constexpr std::size_t kCount = 18;
}  // namespace invoice_column

// l3, the working lines of one invoice, which the invoice writer reads.
namespace working_line_column {
inline constexpr std::size_t kProductCode = 0;
inline constexpr std::size_t kProductName = 1;
inline constexpr std::size_t kQuantity = 2;   // in the unit of kUnit
inline constexpr std::size_t kUnitPrice = 3;  // after the tax adjustments
inline constexpr std::size_t kVatRate = 4;    // "18" or "0"
inline constexpr std::size_t kAmount = 5;
inline constexpr std::size_t kDiscountAmount = 6;  // always "0"
inline constexpr std::size_t kVatAmount = 7;       // always "0"
inline constexpr std::size_t kGross = 8;           // quantity x unit price before the tax adjustments
inline constexpr std::size_t kUnit = 9;            // Logo unit code
inline constexpr std::size_t kDiscountRate1 = 10;  // discount rates 1 to 9 follow each other, always "0"
inline constexpr std::size_t kDiscountRates = 9;
inline constexpr std::size_t kUnusedZero1 = 19;  // 19 to 27 always "0"
inline constexpr std::size_t kUnusedZero9 = 27;
inline constexpr std::size_t kKind = 28;          // "1" makes a line of type 4; always "0"
inline constexpr std::size_t kDealerValue = 29;   // dealer price x packs
inline constexpr std::size_t kDealerMargin = 30;  // the additional-tax base
inline constexpr std::size_t kMarginVat = 31;
inline constexpr std::size_t kSpare = 32;  // stays empty
inline constexpr std::size_t kCount = 33;
}  // namespace working_line_column

// l2, the line display of the clicked invoice.
namespace line_display_column {
inline constexpr std::size_t kProductCode = 0;
inline constexpr std::size_t kProductName = 1;
inline constexpr std::size_t kQuantity = 2;
inline constexpr std::size_t kUnitPrice = 3;
inline constexpr std::size_t kVatRate = 4;
inline constexpr std::size_t kAmount = 5;  // with the unit in brackets
inline constexpr std::size_t kDiscountAmount = 6;
inline constexpr std::size_t kVatAmount = 7;
inline constexpr std::size_t kTotal = 8;
inline constexpr std::size_t kDiscount1 = 9;  // pairs "ind1%", "ind1" ... "ind9%", "ind9" up to 26
inline constexpr std::size_t kDealerValue = 27;
inline constexpr std::size_t kDealerMargin = 28;
inline constexpr std::size_t kMarginVat = 29;
inline constexpr std::size_t kCount = 30;
}  // namespace line_display_column

// iadekalemi, the lines of every return document of one report, as rows
// (returnLineRow; the screen keeps them as ReturnLine).
namespace return_line_column {
inline constexpr std::size_t kDocument = 0;  // the document's invoice_column::kNumber
inline constexpr std::size_t kProductCode = 1;
inline constexpr std::size_t kDescription = 2;
inline constexpr std::size_t kQuantity = 3;
inline constexpr std::size_t kUnitPrice = 4;  // #.0000
inline constexpr std::size_t kAmount = 5;
inline constexpr std::size_t kCount = 8;  // 6 and 7 stay empty
}  // namespace return_line_column

// lbrm, the unit map: one row per row of table birim.
namespace unit_map_column {
inline constexpr std::size_t kName = 0;      // kaskod: "KARTON", "PAKET"
inline constexpr std::size_t kLogoCode = 1;  // firma: the Logo unit code
}  // namespace unit_map_column

// persl, the salesperson map: one row per row of table per.
namespace salesperson_map_column {
inline constexpr std::size_t kLogoCode = 0;      // kod
inline constexpr std::size_t kSupplierCode = 1;  // per
}  // namespace salesperson_map_column

std::vector<std::string> invoiceListHeaders();
std::vector<std::string> workingLineHeaders();
std::vector<std::string> lineDisplayHeaders();
std::vector<std::string> unitMapHeaders();
std::vector<std::string> salespersonMapHeaders();

}  // namespace kavrel
