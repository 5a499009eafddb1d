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
namespace wcol = working_line_column;

std::string dotted(const std::string& cell) { return replaceChar(cell, ',', '.'); }

std::string invoiceHeader(const std::vector<std::string>& row, const InvoiceDocumentSettings& s, const DateTime& now) {
    const bool einvoice = row[doc::kEInvoice] == kEInvoiceYes;
    const std::string& number = row[doc::kNumber];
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

std::string lineText(const ListModel& l3, std::size_t line, const std::string& number,
                     const InvoiceDocumentSettings& s) {
    const auto cell = [&](std::size_t c) { return l3.cell(line, c); };
    std::string text = lineTemplate().fill({
        {"<TYPE>0</TYPE>", cell(wcol::kKind) == "1" ? "<TYPE>4</TYPE>" : "<TYPE>0</TYPE>"},
        {"urun kodu", cell(wcol::kProductCode)},
        {"miktar", dotted(cell(wcol::kQuantity))},
        {"birfyt", dotted(cell(wcol::kUnitPrice))},
        {"indirim", dotted(cell(wcol::kDiscountAmount))},
        {"brfytmik", ""},
        {"birmfyat*mkt-ind", ""},
        {"Kdv", dotted(cell(wcol::kVatRate))},
        {"kd tutarı", ""},
        {"fatura no", number},
        {"personel kodu", ""},
        {"birim", cell(wcol::kUnit)},
        {"satkod", s.vatRate.sat},
        {"satkdkdv", s.vatRate.satkdv},
        {"sube depo kodu", s.company.dkod},
        {"kdvmuafiyetsatiryazi", s.exemptionLine},
        {"ekvergitutari", dotted(cell(wcol::kDealerMargin))},
        {"ekvergiorani", s.tax.ekvrg ? kLineVatFraction : "0"},
    });
    for (std::size_t k = 0; k < wcol::kDiscountRates; ++k) {
        const std::string& rate = cell(wcol::kDiscountRate1 + k);
        if (parseNumber(rate).value_or(0) <= 0) continue;
        text += "\r\n";
        lineDiscountTemplate().fillInto(text, {{"iyuzdesi", dotted(rate)},
                                               {"indirim", ""},
                                               {"fatura no", number},
                                               {"muhindkod", s.vatRate.ind},
                                               {"sube depo kodu", s.company.dkod}});
    }
    return text;
}

float grossSum(const ListModel& l3) {
    float sum = 0;
    for (std::size_t line = 0; line < l3.rowCount(); ++line)
        sum = static_cast<float>(sum + parseNumber(l3.cell(line, wcol::kQuantity)).value_or(0) *
                                           parseNumber(l3.cell(line, wcol::kUnitPrice)).value_or(0));
    return sum;
}

}  // namespace

std::string invoiceCollectionTag(const std::string& invoiceType) {
    const std::string kind = invoiceType.substr(0, 2);
    return kind == "20" || kind == "40" ? "PURCHASE_INVOICES" : "SALES_INVOICES";
}

std::string invoiceDiscountRate(double discountTotal, float grossSum, const TaxOptions& tax) {
    if (grossSum == 0) return "0";
    const double g = grossSum;
    const double rate =
        (tax.kdvuygula && !tax.ekvergikdv) ? discountTotal / kLineVatDivisor / g * 100 : discountTotal / g * 100;
    return dotted(formatNumber(rate, "#0.00000000"));
}

void appendInvoiceText(std::string& out, const std::vector<std::string>& row, const ListModel& l3,
                       const InvoiceDocumentSettings& s, const DateTime& now) {
    out += invoiceHeader(row, s, now);
    for (std::size_t line = 0; line < l3.rowCount(); ++line) {
        out += ' ';
        out += lineText(l3, line, row[doc::kNumber], s);
    }
    const double discountTotal = parseNumber(row[doc::kDiscountTotal]).value_or(0);
    if (discountTotal > 0)
        invoiceDiscountTemplate().fillInto(out, {{"iyuzdesi", invoiceDiscountRate(discountTotal, grossSum(l3), s.tax)},
                                                 {"indirim", ""},
                                                 {"fatura no", row[doc::kNumber]},
                                                 {"muhindkod", ""},
                                                 {"sube depo kodu", ""}});
    out += kInvoiceEnd;
}

Status writeInvoiceDocument(const std::string& path, const ListModel& l1, ListModel& l3,
                            const InvoiceDocumentSettings& settings, const LineLoader& loadLines, const Clock& clock,
                            ProgressRun& progress) {
    const std::string tag = invoiceCollectionTag(settings.invoiceType);
    XmlDocumentWriter writer(path, DocumentStyle::BlankSeparated, WriteForm::W1);
    if (Status s = writer.begin(xmlHeader(tag)); !s) return s;
    std::string text;
    std::vector<std::string> row(doc::kCount);
    long long k = 0;
    for (std::size_t r = 0; r < l1.rowCount(); ++r) {
        if (!l1.isChecked(r)) continue;
        progress.step(++k);
        for (std::size_t c = 0; c < row.size(); ++c) row[c] = l1.cell(r, c);
        if (Status s = loadLines(row[doc::kNumber], l3); !s) return s;
        text.clear();
        appendInvoiceText(text, row, l3, settings, clock.now());
        if (Status s = writer.addRecord(text); !s) return s;
    }
    return writer.finish("</" + tag + ">");
}

}  // namespace kavrel
