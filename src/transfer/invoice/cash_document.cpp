#include "transfer/invoice/cash_document.h"

#include <cstdio>

#include "common/text_helpers.h"
#include "common/xml_document.h"
#include "common/xml_template.h"

namespace kavrel {
namespace {

constexpr std::string_view kCashSuffix = "-KASANAKIT.xml";

const XmlTemplate& cashTemplate() {
    static const XmlTemplate t(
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
        "        <ORGLOGOID></ORGLOGOID>\r\n"
        "        <SALESMAN_CODE>satiselemani</SALESMAN_CODE>\r\n"
        "      </TRANSACTION>\r\n"
        "    </ATTACHMENT_ARP>\r\n"
        "  </SD_TRANSACTION>",
        {{"saat"}, {"dakika"}, {"saniye"}, {"yil"}, {"ay"}, {"tarih"}, {"kasakodu"}, {"kasaislemno"},
         {"islemaciklamasi"}, {"tutar"}, {"carikod"}, {"islemno"}, {"makbuzno"}, {"satiselemani"}});
    return t;
}

struct InvoiceDate {
    int day = 0, month = 0, year = 0;
};

bool digits(std::string_view text, std::size_t minCount, std::size_t maxCount, int& value) {
    if (text.size() < minCount || text.size() > maxCount) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// dd.mm.yyyy (day and month of one or two digits), a date of the calendar.
bool readDate(std::string_view text, InvoiceDate& date) {
    const auto first = text.find('.');
    const auto second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos) return false;
    if (!digits(text.substr(0, first), 1, 2, date.day) ||
        !digits(text.substr(first + 1, second - first - 1), 1, 2, date.month) ||
        !digits(text.substr(second + 1), 4, 4, date.year) || date.month < 1 || date.month > 12 || date.day < 1)
        return false;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    return date.day <= (date.month == 2 && !leap ? 28 : kDays[date.month - 1]);
}

std::string twoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

}  // namespace

std::string kasaNakitYolu(const std::string& invoicePath) {
    std::string path = invoicePath;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (path.size() >= 4) {
        std::string ending = path.substr(path.size() - 4);
        for (char& c : ending) c = lower(c);
        if (ending == ".xml") path.resize(path.size() - 4);
    }
    return path + std::string(kCashSuffix);
}

bool collectedInCash(const ListModel& l1, std::size_t row) {
    return l1.isChecked(row) && trimBlanks(l1.cell(row, 13)) == "100";
}

Status checkCashCollections(const ListModel& l1) {
    InvoiceDate date;
    for (std::size_t row = 0; row < l1.rowCount(); ++row)
        if (collectedInCash(l1, row) && !readDate(l1.cell(row, 4), date))
            return Status::fail("Fatura tarihi okunamadı: fatura " + l1.cell(row, 2) + ", Fatura Tarihi: \"" +
                                l1.cell(row, 4) + "\"");
    return Status::ok();
}

Status writeCashCollections(const std::string& path, const ListModel& l1, const Clock& clock) {
    if (Status s = checkCashCollections(l1); !s) return s;
    XmlDocumentWriter writer(path, DocumentStyle::RunningText, WriteForm::W2);
    if (Status s = writer.begin(xmlHeader("SD_TRANSACTIONS")); !s) return s;
    std::string record;
    for (std::size_t row = 0; row < l1.rowCount(); ++row) {
        if (!collectedInCash(l1, row)) continue;
        InvoiceDate date;
        readDate(l1.cell(row, 4), date);
        const DateTime now = clock.now();
        const std::string amount = tutarnoktasil(l1.cell(row, 14));
        record.clear();
        cashTemplate().fillInto(
            record, {std::to_string(now.hour), std::to_string(now.minute), std::to_string(now.second),
                     std::to_string(date.year), twoDigits(date.month),
                     twoDigits(date.day) + "." + twoDigits(date.month) + "." + std::to_string(date.year),
                     trimBlanks(l1.cell(row, 17)), l1.cell(row, 16), l1.cell(row, 2) + " Nolu Fatura Tahsilatı",
                     amount, l1.cell(row, 0), l1.cell(row, 15), l1.cell(row, 2), trimBlanks(l1.cell(row, 5))});
        if (Status s = writer.addRecord(record); !s) return s;
    }
    return writer.finish(xmlFooter("SD_TRANSACTIONS"));
}

}  // namespace kavrel
