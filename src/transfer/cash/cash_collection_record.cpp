#include "transfer/cash/cash_collection_record.h"

#include <cstdio>

#include "common/date_text.h"
#include "common/xml_template.h"

namespace kavrel {
namespace {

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

const XmlTemplate& recordTemplate(bool withSalesman) {
    static const std::vector<XmlTemplate::Placeholder> placeholders = {
        {"saat"}, {"dakika"}, {"saniye"}, {"yil"}, {"ay"}, {"tarih"}, {"kasakodu"}, {"kasaislemno"},
        {"islemaciklamasi"}, {"tutar"}, {"carikod"}, {"islemno"}, {"makbuzno"}, {"satiselemani"}};
    static const XmlTemplate withoutSalesmanLine(recordText(false), placeholders);
    static const XmlTemplate withSalesmanLine(recordText(true), placeholders);
    return withSalesman ? withSalesmanLine : withoutSalesmanLine;
}

std::string twoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

}  // namespace

void appendCashCollectionRecord(std::string& out, const CashCollection& c, const DateTime& now) {
    recordTemplate(c.satisElemani.has_value())
        .fillInto(out, {std::to_string(now.hour), std::to_string(now.minute), std::to_string(now.second),
                        std::to_string(c.day.year), twoDigits(c.day.month), dottedDate(c.day), c.kasaKodu,
                        c.kasaIslemNo, c.baslik, c.tutar, c.cariKod, c.islemNo, c.makbuzNo,
                        c.satisElemani.value_or("")});
}

}  // namespace kavrel
