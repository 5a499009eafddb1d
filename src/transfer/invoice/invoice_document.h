#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/list_model.h"
#include "common/status.h"
#include "common/ui_port.h"
#include "transfer/invoice/invoice_lines.h"

namespace kavrel {

// The `muh` row chosen in "Kdv Oranı:".
struct VatRateRecord {
    std::string kdv, al, sat, ali, sati, alkdv, satkdv, alikdv, satikdv, ind;
};

// The `firma` row chosen in "Firma Seçimi:".
struct CompanyRecord {
    std::string frno, frkod, firma, kaskod, dkod, crkod, alkod, satkod;
};

// What the invoice writer reads from the invoice screen.
struct InvoiceDocumentSettings {
    bool returnMode = false;
    std::string invoiceType;  // fatbilgi; "20" and "40" are purchases
    std::string specialCode;  // c4
    std::string paymentPlan;  // odmplnkod
    std::string generalVat;   // kdyaz
    CompanyRecord company;
    VatRateRecord vatRate;
    std::string exemptionGeneral;  // kdvmuafiyetgenel
    std::string exemptionLine;     // kdvmuafiyetsatir
    TaxOptions tax;
};

// SALES_INVOICES, or PURCHASE_INVOICES when the type starts with "20" or "40".
std::string invoiceCollectionTag(const std::string& invoiceType);

// The rate of the invoice-level discount: the discount total against the
// gross sum of the lines, without VAT when the prices include it; "0" when
// the gross sum is zero.
std::string invoiceDiscountRate(double discountTotal, float grossSum, const TaxOptions& tax);

// Appends the text of one invoice: its header record, every working line with
// its line discounts, the invoice discount when the row holds a
// positive discount total, and the end of the invoice.
void appendInvoiceText(std::string& out, const std::vector<std::string>& row, const std::vector<WorkingLine>& lines,
                       const InvoiceDocumentSettings& settings, const DateTime& now);

// Loads the working lines of the invoice whose number is given.
using LineLoader = std::function<Status(const std::string& number, std::vector<WorkingLine>& lines)>;

// Writes the ticked rows of l1, in list order, as one Logo invoice document,
// loading the lines of each into `lines`; the target is replaced only when
// the whole document was written.
Status writeInvoiceDocument(const std::string& path, const ListModel& l1, std::vector<WorkingLine>& lines,
                            const InvoiceDocumentSettings& settings, const LineLoader& loadLines, const Clock& clock,
                            ProgressRun& progress);

}  // namespace kavrel
