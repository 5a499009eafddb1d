/*
 * Turns a CashCollection into the text of one Logo SD_TRANSACTION record. Two templates are built
 * from the same text at program start, one with a SALESMAN_CODE element and one without. Each
 * record picks between them by whether the collection carries a salesperson. Both take the same
 * fourteen words, and the one without the line is given "satiselemani" as a third argument,
 * matching a text that lacks that word. The dates come from the collection's day, while the
 * creation hour, minute and second come from `now`.
 */
#include "transfer/cash/cash_collection_record.h"

#include <array>
#include <cstdio>

#include "common/date_text.h"
#include "common/xml_template.h"

namespace kavrel {
namespace {

// Several words stand in more than one element: tutar in seven, tarih in five, and saat and dakika
// in two each. The std::string start lets the optional salesperson line be joined with +. When it
// is left out, the closing TRANSACTION tag follows ORGLOGOID directly.
std::string recordText(bool withSalesman) {
    return std::string(
               "  <SD_TRANSACTION DBOP=\"INS\" >\r\n"
               "    <TYPE>11</TYPE>\r\n"
               "    <SD_CODE>kasakodu</SD_CODE>\r\n"
               "    <SD_CODE_CROSS></SD_CODE_CROSS>\r\n"
               "    <SD_NUMBER_CROSS></SD_NUMBER_CROSS>\r\n"
               "    <CROSS_DATA_REFERENCE>3</CROSS_DATA_REFERENCE>\r\n"
               "    <DATE>tarih</DATE>\r\n"
               "    <HOUR>saat</HOUR>\r\n"
               "    <MINUTE>dakika</MINUTE>\r\n"
               "    <NUMBER>kasaislemno</NUMBER>\r\n"
               "    <MASTER_TITLE>islemaciklamasi</MASTER_TITLE>\r\n"
               "    <AMOUNT>tutar</AMOUNT>\r\n"
               "    <RC_XRATE>1</RC_XRATE>\r\n"
               "    <RC_AMOUNT>tutar</RC_AMOUNT>\r\n"
               "    <TC_XRATE>1</TC_XRATE>\r\n"
               "    <TC_AMOUNT>tutar</TC_AMOUNT>\r\n"
               "    <CREATED_BY>1</CREATED_BY>\r\n"
               "    <DATE_CREATED>tarih</DATE_CREATED>\r\n"
               "    <HOUR_CREATED>saat</HOUR_CREATED>\r\n"
               "    <MIN_CREATED>dakika</MIN_CREATED>\r\n"
               "    <SEC_CREATED>saniye</SEC_CREATED>\r\n"
               "    <DATA_REFERENCE>2</DATA_REFERENCE>\r\n"
               "    <ATTACHMENT_ARP>\r\n"
               "      <TRANSACTION>\r\n"
               "        <ARP_CODE>carikod</ARP_CODE>\r\n"
               "        <TRANNO>islemno</TRANNO>\r\n"
               "        <DOC_NUMBER>makbuzno</DOC_NUMBER>\r\n"
               "        <CREDIT>tutar</CREDIT>\r\n"
               "        <TC_XRATE>1</TC_XRATE>\r\n"
               "        <TC_AMOUNT>tutar</TC_AMOUNT>\r\n"
               "        <RC_XRATE>1</RC_XRATE>\r\n"
               "        <RC_AMOUNT>tutar</RC_AMOUNT>\r\n"
               "        <PAYMENT_LIST>\r\n"
               "          <PAYMENT>\r\n"
               "            <DATE>tarih</DATE>\r\n"
               "            <MODULENR>10</MODULENR>\r\n"
               "            <SIGN>1</SIGN>\r\n"
               "            <TRCODE>1</TRCODE>\r\n"
               "            <TOTAL>tutar</TOTAL>\r\n"
               "            <PROCDATE>tarih</PROCDATE>\r\n"
               "            <TRRATE>1</TRRATE>\r\n"
               "            <REPORTRATE>1</REPORTRATE>\r\n"
               "            <DATA_REFERENCE>0</DATA_REFERENCE>\r\n"
               "            <DISCOUNT_DUEDATE>tarih</DISCOUNT_DUEDATE>\r\n"
               "            <PAY_NO>1</PAY_NO>\r\n"
               "            <DISCTRLIST>\r\n"
               "            </DISCTRLIST>\r\n"
               "            <DISCTRDELLIST>0</DISCTRDELLIST>\r\n"
               "          </PAYMENT>\r\n"
               "        </PAYMENT_LIST>\r\n"
               "        <MONTH>ay</MONTH>\r\n"
               "        <YEAR>yil</YEAR>\r\n"
               "        <AFFECT_RISK>0</AFFECT_RISK>\r\n"
               "        <ORGLOGOID></ORGLOGOID>\r\n") +
           (withSalesman ? "        <SALESMAN_CODE>satiselemani</SALESMAN_CODE>\r\n" : "") +
           "      </TRANSACTION>\r\n"
           "    </ATTACHMENT_ARP>\r\n"
           "  </SD_TRANSACTION>";
}

// These are the fourteen words both templates are built with, and appendCashCollectionRecord
// passes a value for each of them.
constexpr std::array<TemplateWord, 14> kRecordWords = {{
    {"saat"},
    {"dakika"},
    {"saniye"},
    {"yil"},
    {"ay"},
    {"tarih"},
    {"kasakodu"},
    {"kasaislemno"},
    {"islemaciklamasi"},
    {"tutar"},
    {"carikod"},
    {"islemno"},
    {"makbuzno"},
    {"satiselemani"},
}};
using RecordTemplate = NamedTemplate<kRecordWords>;

// Built when the program starts, so a fault in a template stops it there. The
// record of a workbook collection has no salesperson line.
const RecordTemplate kWithoutSalesmanLine("kasa tahsilatı", recordText(false), {"satiselemani"});
// Only this template's text contains the SALESMAN_CODE element and its satiselemani word.
const RecordTemplate kWithSalesmanLine("fatura kasa tahsilatı", recordText(true));

// Returns one of the two templates built at start-up; nothing is built per call.
const RecordTemplate& recordTemplate(bool withSalesman) {
    return withSalesman ? kWithSalesmanLine : kWithoutSalesmanLine;
}

// Zero-pads to at least two digits, so month 3 gives "03" and 12 gives "12". The 16-byte buffer
// holds any int.
std::string twoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

}  // namespace

// The template is chosen only by whether satisElemani is set. yil is the plain year, ay the
// two-digit month and tarih the dotted date, all from c.day. Without a salesperson, satiselemani
// gets an empty view, and the chosen template's text has no place for it.
void appendCashCollectionRecord(std::string& out, const CashCollection& c, const DateTime& now) {
    recordTemplate(c.satisElemani.has_value())
        .fillInto(out, {{"saat", std::to_string(now.hour)},
                        {"dakika", std::to_string(now.minute)},
                        {"saniye", std::to_string(now.second)},
                        {"yil", std::to_string(c.day.year)},
                        {"ay", twoDigits(c.day.month)},
                        {"tarih", dottedDate(c.day)},
                        {"kasakodu", c.kasaKodu},
                        {"kasaislemno", c.kasaIslemNo},
                        {"islemaciklamasi", c.baslik},
                        {"tutar", c.tutar},
                        {"carikod", c.cariKod},
                        {"islemno", c.islemNo},
                        {"makbuzno", c.makbuzNo},
                        {"satiselemani", c.satisElemani ? std::string_view(*c.satisElemani) : std::string_view()}});
}

}  // namespace kavrel
