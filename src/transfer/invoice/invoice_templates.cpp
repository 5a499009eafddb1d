/*
 * Holds the four record texts of an invoice document as static template objects, each built from a
 * name and an XML text whose placeholder words are listed beside its type. The accessors return
 * references to these objects, so every caller shares one instance of each. The invoice text stops
 * inside an opened TRANSACTIONS element: product line records and discount records follow it, and
 * kInvoiceEnd closes both. The line discount and the invoice discount come from one text that
 * differs only in its DETAIL_LEVEL element.
 */
#include "transfer/invoice/invoice_templates.h"

namespace kavrel {

namespace {

// Built when the program starts, so a fault in a template stops it there.
const InvoiceTemplate kInvoice("fatura (xl1)",
                               "<INVOICE DBOP=\"INS\" >\r\n"
                               "    <TYPE>8</TYPE>\r\n"
                               "    <NUMBER>faturano</NUMBER>\r\n"
                               "    <DATE>belge tarihi</DATE>\r\n"
                               "    <DOC_DATE>duzenleme tarihi</DOC_DATE>\r\n"
                               "    <TIME>355472194</TIME>\r\n"
                               "    <AUXIL_CODE>fatozkod</AUXIL_CODE>\r\n"
                               "    <DOC_NUMBER>belgeno</DOC_NUMBER>\r\n"
                               "    <ARP_CODE>cari kod</ARP_CODE>\r\n"
                               "    <GL_CODE>sube alıcılar hesabı</GL_CODE>\r\n"
                               "    <SOURCE_WH>sube depo kodu</SOURCE_WH>\r\n"
                               "    <SOURCE_COST_GRP>sube depo kodu</SOURCE_COST_GRP>\r\n"
                               "    <POST_FLAGS>247</POST_FLAGS>\r\n"
                               "    <VAT_RATE>genel kdv</VAT_RATE>\r\n"
                               "    <ADD_DISCOUNTS>0</ADD_DISCOUNTS>\r\n"
                               "    <TOTAL_DISCOUNTS>toplam indirimler</TOTAL_DISCOUNTS>\r\n"
                               "    <TOTAL_DISCOUNTED>indirimli top tutar</TOTAL_DISCOUNTED>\r\n"
                               "    <TOTAL_VAT>toplam kdv</TOTAL_VAT>\r\n"
                               "    <TOTAL_GROSS>toplam tutar</TOTAL_GROSS>\r\n"
                               "    <TOTAL_NET>genel toplam</TOTAL_NET>\r\n"
                               "    <NOTES1>acknotu</NOTES1>\r\n"
                               "    <PAYMENT_CODE>odeme planı kodu</PAYMENT_CODE>\r\n"
                               "    <CREATED_BY>1</CREATED_BY>\r\n"
                               "    <DATE_CREATED>olusturma tarihi</DATE_CREATED>\r\n"
                               "    <HOUR_CREATED>olusturma saati</HOUR_CREATED>\r\n"
                               "    <MIN_CREATED>olusturma dakika</MIN_CREATED>\r\n"
                               "    <SEC_CREATED>olusturma saniye</SEC_CREATED>\r\n"
                               "    <SALESMAN_CODE>personel kodu</SALESMAN_CODE>\r\n"
                               "    <CURRSEL_TOTALS>1</CURRSEL_TOTALS>\r\n"
                               "    <TRADING_GRP></TRADING_GRP>\r\n"
                               "    <efatura>\r\n"
                               "    <VATEXCEPT_REASON>kdvmuafiyetgenelyazi</VATEXCEPT_REASON>\r\n"
                               "    <edurationtipi>\r\n"
                               "    <profileid>\r\n"
                               "    <esatatus>\r\n"
                               "    <DISPATCHES>\r\n"
                               "      <DISPATCH>\r\n"
                               "        <TYPE>8</TYPE>\r\n"
                               "        <NUMBER>fatura no</NUMBER>\r\n"
                               "        <DATE>belge tarihi</DATE>\r\n"
                               "        <TIME>355472194</TIME>\r\n"
                               "        <DOC_NUMBER>belgeno</DOC_NUMBER>\r\n"
                               "        <INVOICE_NUMBER>fatura no</INVOICE_NUMBER>\r\n"
                               "        <AUXIL_CODE>fatozkod</AUXIL_CODE>\r\n"
                               "        <ARP_CODE>cari kod</ARP_CODE>\r\n"
                               "        <GL_CODE></GL_CODE>\r\n"
                               "        <SOURCE_WH>sube depo kodu</SOURCE_WH>\r\n"
                               "        <SOURCE_COST_GRP>sube depo kodu</SOURCE_COST_GRP>\r\n"
                               "        <INVOICED>1</INVOICED>\r\n"
                               "        <ADD_DISCOUNTS>0</ADD_DISCOUNTS>\r\n"
                               "        <TOTAL_DISCOUNTS>toplam indirimler</TOTAL_DISCOUNTS>\r\n"
                               "        <TOTAL_DISCOUNTED>indirimli top tutar</TOTAL_DISCOUNTED>\r\n"
                               "        <TOTAL_VAT>toplam kdv</TOTAL_VAT>\r\n"
                               "        <TOTAL_GROSS>toplam tutar</TOTAL_GROSS>\r\n"
                               "        <TOTAL_NET>genel toplam</TOTAL_NET>\r\n"
                               "        <PAYMENT_CODE>odeme planı kodu</PAYMENT_CODE>\r\n"
                               "        <CREATED_BY>1</CREATED_BY>\r\n"
                               "        <DATE_CREATED>olusturma tarihi</DATE_CREATED>\r\n"
                               "        <HOUR_CREATED>olusturma saati</HOUR_CREATED>\r\n"
                               "        <MIN_CREATED>olusturma dakika</MIN_CREATED>\r\n"
                               "        <SEC_CREATED>olusturma saniye</SEC_CREATED>\r\n"
                               "        <SALESMANCODE>personel kodu</SALESMANCODE>\r\n"
                               "        <CURRSEL_TOTALS>1</CURRSEL_TOTALS>\r\n"
                               "        <ORIG_NUMBER>fatura no</ORIG_NUMBER>\r\n"
                               "      </DISPATCH>\r\n"
                               "    </DISPATCHES>\r\n"
                               "    <TRANSACTIONS>\r\n");

// The product line record. The whole "<TYPE>0</TYPE>" element is itself a word that takes
// ready-made XML. "birmfyat*mkt-ind" is one placeholder word, not an expression, and it stands in
// both VAT_BASE and TOTAL_NET. "indirim" and "sube depo kodu" each stand in two elements.
// DISCOUNT_RATE, DETAILS and DETAIL_LEVEL are written empty, and ADD_TAX_AMOUNT is a fixed 0.
const LineTemplate kLine("fatura satırı (xl2)",
                         "<TRANSACTION>\r\n"
                         "        <TYPE>0</TYPE>\r\n"
                         "        <MASTER_CODE>urun kodu</MASTER_CODE>\r\n"
                         "        <SOURCEINDEX>sube depo kodu</SOURCEINDEX>\r\n"
                         "        <SOURCECOSTGRP>sube depo kodu</SOURCECOSTGRP>\r\n"
                         "        <GL_CODE1>satkod</GL_CODE1>\r\n"
                         "        <GL_CODE2>satkdkdv</GL_CODE2>\r\n"
                         "        <QUANTITY>miktar</QUANTITY>\r\n"
                         "        <PRICE>birfyt</PRICE>\r\n"
                         "        <TOTAL>brfytmik</TOTAL>\r\n"
                         "        <DISCOUNT_RATE></DISCOUNT_RATE>\r\n"
                         "        <COST_DISTR>indirim</COST_DISTR>\r\n"
                         "        <DISCOUNT_DISTR>indirim</DISCOUNT_DISTR>\r\n"
                         "        <UNIT_CODE>birim</UNIT_CODE>\r\n"
                         "        <VAT_RATE>Kdv</VAT_RATE>\r\n"
                         "        <VAT_AMOUNT>kd tutarı</VAT_AMOUNT>\r\n"
                         "        <VAT_BASE>birmfyat*mkt-ind</VAT_BASE>\r\n"
                         "        <BILLED>1</BILLED>\r\n"
                         "        <RET_COST_TYPE>1</RET_COST_TYPE>\r\n"
                         "        <TOTAL_NET>birmfyat*mkt-ind</TOTAL_NET>\r\n"
                         "        <DISPATCH_NUMBER>fatura no</DISPATCH_NUMBER>\r\n"
                         "        <ADD_TAX_RATE>ekvergiorani</ADD_TAX_RATE>\r\n"
                         "        <ADD_TAX_AMOUNT>0</ADD_TAX_AMOUNT>\r\n"
                         "        <ADD_TAX_VAT_MATRAH>ekvergitutari</ADD_TAX_VAT_MATRAH>\r\n"
                         "        <DETAILS></DETAILS>\r\n"
                         "        <EDT_CURR>1</EDT_CURR>\r\n"
                         "        <SALEMANCODE>personel kodu</SALEMANCODE>\r\n"
                         "        <DETAIL_LEVEL></DETAIL_LEVEL>\r\n"
                         "        <VATEXCEPT_REASON>kdvmuafiyetsatiryazi</VATEXCEPT_REASON>\r\n"
                         "      </TRANSACTION>\r\n");

// Builds the text shared by both discount records. The only difference is a DETAIL_LEVEL of 1
// placed right after MASTER_CODE for the invoice-level discount. The first literals are wrapped in
// std::string so that each + appends. Without the wrap, adding the const char* from the
// conditional to a literal would not compile. The literals after it are joined by the compiler
// into one.
std::string discountText(bool invoiceLevel) {
    return std::string(
               "\t <TRANSACTION>\r\n"
               "        <TYPE>2</TYPE>\r\n"
               "        <MASTER_CODE></MASTER_CODE>\r\n") +
           (invoiceLevel ? "        <DETAIL_LEVEL>1</DETAIL_LEVEL>\r\n" : "") +
           "        <SOURCEINDEX>sube depo kodu</SOURCEINDEX>\r\n"
           "        <SOURCECOSTGRP>sube depo kodu</SOURCECOSTGRP>\r\n"
           "        <ORDER_REFERENCE>0</ORDER_REFERENCE>\r\n"
           "        <GL_CODE1>muhindkod</GL_CODE1>\r\n"
           "        <QUANTITY>0</QUANTITY>\r\n"
           "        <TOTAL>indirim</TOTAL>\r\n"
           "        <RC_XRATE>1</RC_XRATE>\r\n"
           "        <DISCOUNT_RATE>iyuzdesi</DISCOUNT_RATE>\r\n"
           "        <UNIT_CODE></UNIT_CODE>\r\n"
           "        <UNIT_CONV1>0</UNIT_CONV1>\r\n"
           "        <UNIT_CONV2>0</UNIT_CONV2>\r\n"
           "        <BILLED>1</BILLED>\r\n"
           "        <DISPATCH_NUMBER>fatura no</DISPATCH_NUMBER>\r\n"
           " </TRANSACTION>\r\n";
}

// Built at static initialisation from discountText. Both carry all five words of kDiscountWords,
// whichever level they are. Being ordinary namespace-scope objects, they must not be reached
// through the accessors from static initialisers in other files, whose order relative to these is
// unspecified.
const DiscountTemplate kLineDiscount("satır indirimi (xl3)", discountText(false));
const DiscountTemplate kInvoiceDiscount("fatura indirimi (xl4)", discountText(true));

}  // namespace

// In the invoice record, NUMBER takes the word "faturano", while the dispatch's NUMBER,
// INVOICE_NUMBER and ORIG_NUMBER take the separate word "fatura no". The bare "<efatura>",
// "<edurationtipi>", "<profileid>" and "<esatatus>" lines are words that take ready-made XML.
// TRADING_GRP and the dispatch's GL_CODE are left empty.
const InvoiceTemplate& invoiceTemplate() { return kInvoice; }

// Goes inside the TRANSACTIONS element that the invoice record leaves open, one record per product
// line.
const LineTemplate& lineTemplate() { return kLine; }

// xl3: the discount text without DETAIL_LEVEL.
const DiscountTemplate& lineDiscountTemplate() { return kLineDiscount; }

// xl4: the same text with DETAIL_LEVEL 1, the only element that tells it from xl3.
const DiscountTemplate& invoiceDiscountTemplate() { return kInvoiceDiscount; }

}  // namespace kavrel
