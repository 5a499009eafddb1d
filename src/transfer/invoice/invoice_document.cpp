/*
 * Turns the ticked rows of the invoice list and their working lines into a Logo XML import
 * document. writeInvoiceDocument walks l1 and copies each ticked row into one reused row. It loads
 * that invoice's lines through the given loader and has appendInvoiceText fill the header, line
 * and discount templates. The templates are filled by replacing placeholder texts with values. The
 * records are written inside a collection tag that depends on the invoice type. The header totals
 * are left at "0", figures are written with '.' as the separator, and the first failing load or
 * write ends the run with its status.
 */
#include "transfer/invoice/invoice_document.h"

#include "common/date_text.h"
#include "common/number_text.h"
#include "common/text_helpers.h"
#include "common/xml_document.h"
#include "transfer/invoice/einvoice_directory.h"
#include "transfer/invoice/invoice_columns.h"
#include "transfer/invoice/invoice_templates.h"

namespace kavrel {
namespace {

namespace doc = invoice_column;

// Cells use ',' as the decimal separator and the document needs '.'; for example "12,5" becomes
// "12.5".
std::string dotted(const std::string& cell) { return replaceChar(cell, ',', '.'); }

std::string invoiceHeader(const std::vector<std::string>& row, const InvoiceDocumentSettings& s, const DateTime& now) {
    // Only a cell equal to kEInvoiceYes adds the three e-invoice elements; otherwise their
    // placeholders are replaced by nothing.
    const bool einvoice = row[doc::kEInvoice] == kEInvoiceYes;
    const std::string& number = row[doc::kNumber];
    // The first pair replaces the whole type element, giving type 3 in return mode and type 8
    // otherwise.
    return invoiceTemplate().fill({
        {"<TYPE>8</TYPE>", s.returnMode ? "<TYPE>3</TYPE>" : "<TYPE>8</TYPE>"},
        {"cari kod", row[doc::kCustomerCode]},
        {"faturano", number},
        {"fatura no", number},
        {"belgeno", row[doc::kDocumentNumber]},
        {"belge tarihi", row[doc::kDate]},
        {"duzenleme tarihi", row[doc::kDate]},
        {"acknotu", ""},
        {"personel kodu", ""},
        // Logo computes the totals from the lines.
        {"toplam tutar", "0"},
        {"toplam indirimler", "0"},
        {"toplam kdv", "0"},
        {"genel toplam", "0"},
        {"indirimli top tutar", "0"},
        {"fatozkod", s.specialCode},
        {"olusturma tarihi", dottedDate(now)},
        {"olusturma saati", std::to_string(now.hour)},
        {"olusturma dakika", std::to_string(now.minute)},
        {"olusturma saniye", std::to_string(now.second)},
        {"odeme planı kodu", s.paymentPlan},
        {"sube alıcılar hesabı", s.company.alkod},
        {"sube depo kodu", s.company.dkod},
        {"genel kdv", s.generalVat},
        {"<efatura>", einvoice ? "<EINVOICE>1</EINVOICE>" : ""},
        {"<edurationtipi>", einvoice ? "<EDURATION_TYPE>0</EDURATION_TYPE>" : ""},
        {"<profileid>", einvoice ? "<PROFILE_ID>1</PROFILE_ID>" : ""},
        {"<esatatus>", ""},
        {"kdvmuafiyetgenelyazi", s.exemptionGeneral},
    });
}

// Appends one line record and then one discount record for each usable discount rate of the line.
void appendLineText(std::string& text, const WorkingLine& line, const std::string& number,
                    const InvoiceDocumentSettings& s) {
    // Each figure's text is a view into its own buffer, and all three views are used in the same
    // fill call, so they cannot share one buffer.
    Figure::Buffer quantity, unitPrice, dealerMargin;
    lineTemplate().fillInto(text, {
                                      {"<TYPE>0</TYPE>", line.kind == "1" ? "<TYPE>4</TYPE>" : "<TYPE>0</TYPE>"},
                                      {"urun kodu", line.productCode},
                                      {"miktar", line.quantity.text('.', quantity)},
                                      {"birfyt", line.unitPrice.text('.', unitPrice)},
                                      {"indirim", dotted(line.discountAmount)},
                                      {"brfytmik", ""},
                                      {"birmfyat*mkt-ind", ""},
                                      {"Kdv", dotted(line.vatRate)},
                                      {"kd tutarı", ""},
                                      {"fatura no", number},
                                      {"personel kodu", ""},
                                      {"birim", line.unit},
                                      {"satkod", s.vatRate.sat},
                                      {"satkdkdv", s.vatRate.satkdv},
                                      {"sube depo kodu", s.company.dkod},
                                      {"kdvmuafiyetsatiryazi", s.exemptionLine},
                                      {"ekvergitutari", line.dealerMargin.text('.', dealerMargin)},
                                      {"ekvergiorani", s.tax.ekvrg ? kLineVatFraction : "0"},
                                  });
    for (const std::string& rate : line.discountRates) {
        // "0" is skipped without parsing. Any other rate that is zero, negative or not a number is
        // skipped by the next check, because value_or(0) turns a failed parse into zero.
        if (rate == "0") continue;
        if (parseNumber(rate).value_or(0) <= 0) continue;
        // Each discount record starts on a new CRLF-separated line after the text before it.
        text += "\r\n";
        lineDiscountTemplate().fillInto(text, {{"iyuzdesi", dotted(rate)},
                                               {"indirim", ""},
                                               {"fatura no", number},
                                               {"muhindkod", s.vatRate.ind},
                                               {"sube depo kodu", s.company.dkod}});
    }
}

// From the texts of the figures, in single precision as the rate was always worked out.
float grossSum(const std::vector<WorkingLine>& lines) {
    // The sum is cast back to float after each line, and each product uses the values the figures'
    // texts give.
    float sum = 0;
    for (const WorkingLine& line : lines)
        sum = static_cast<float>(sum + line.quantity.number() * line.unitPrice.number());
    return sum;
}

}  // namespace

std::string invoiceCollectionTag(const std::string& invoiceType) {
    // A type shorter than two characters is compared as it stands; for example "2" gives
    // SALES_INVOICES.
    const std::string kind = invoiceType.substr(0, 2);
    return kind == "20" || kind == "40" ? "PURCHASE_INVOICES" : "SALES_INVOICES";
}

std::string invoiceDiscountRate(double discountTotal, float grossSum, const TaxOptions& tax) {
    // A zero gross sum returns before the division.
    if (grossSum == 0) return "0";
    const double g = grossSum;
    // With kdvuygula and no ekvergikdv, the discount total is first divided by kLineVatDivisor.
    // For example, without kdvuygula, a discount of 10 against a gross sum of 200 gives 5, written
    // as "5.00000000".
    const double rate =
        (tax.kdvuygula && !tax.ekvergikdv) ? discountTotal / kLineVatDivisor / g * 100 : discountTotal / g * 100;
    return dotted(formatNumber(rate, "#0.00000000"));
}

void appendInvoiceText(std::string& out, const std::vector<std::string>& row, const std::vector<WorkingLine>& lines,
                       const InvoiceDocumentSettings& s, const DateTime& now) {
    out += invoiceHeader(row, s, now);
    for (const WorkingLine& line : lines) {
        // A single space separates each line record from the text before it.
        out += ' ';
        appendLineText(out, line, row[doc::kNumber], s);
    }
    // An unparsable or non-positive discount total adds no invoice discount record.
    const double discountTotal = parseNumber(row[doc::kDiscountTotal]).value_or(0);
    if (discountTotal > 0)
        invoiceDiscountTemplate().fillInto(out,
                                           {{"iyuzdesi", invoiceDiscountRate(discountTotal, grossSum(lines), s.tax)},
                                            {"indirim", ""},
                                            {"fatura no", row[doc::kNumber]},
                                            {"muhindkod", ""},
                                            {"sube depo kodu", ""}});
    out += kInvoiceEnd;
}

Status writeInvoiceDocument(const std::string& path, const ListModel& l1, std::vector<WorkingLine>& lines,
                            const InvoiceDocumentSettings& settings, const LineLoader& loadLines, const Clock& clock,
                            ProgressRun& progress) {
    // The tag is worked out once and used both to open and to close the document.
    const std::string tag = invoiceCollectionTag(settings.invoiceType);
    XmlDocumentWriter writer(path, DocumentStyle::BlankSeparated, WriteForm::W1);
    if (Status s = writer.begin(xmlHeader(tag)); !s) return s;
    std::string text;
    // Sized once to kCount and overwritten cell by cell for each ticked row.
    std::vector<std::string> row(doc::kCount);
    long long k = 0;
    for (std::size_t r = 0; r < l1.rowCount(); ++r) {
        if (!l1.isChecked(r)) continue;
        // Progress counts only the ticked rows, starting from 1.
        progress.step(++k);
        for (std::size_t c = 0; c < row.size(); ++c) row[c] = l1.cell(r, c);
        // The caller's vector is refilled for each invoice, keyed by the number cell that the line
        // loaders look up.
        if (Status s = loadLines(row[doc::kNumber], lines); !s) return s;
        text.clear();
        // clock.now() is read per invoice, so each record carries its own creation time.
        appendInvoiceText(text, row, lines, settings, clock.now());
        if (Status s = writer.addRecord(text); !s) return s;
    }
    return writer.finish("</" + tag + ">");
}

}  // namespace kavrel
