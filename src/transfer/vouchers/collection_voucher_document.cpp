#include "transfer/vouchers/collection_voucher_document.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <vector>

#include "common/date_text.h"
#include "common/text_helpers.h"
#include "common/xml_document.h"
#include "common/xml_template.h"

namespace kavrel {
namespace {

const XmlTemplate& voucherTemplate() {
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
        "    <MASTER_TITLE>cariunvan</MASTER_TITLE>\r\n"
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
        "      </TRANSACTION>\r\n"
        "    </ATTACHMENT_ARP>\r\n"
        "  </SD_TRANSACTION>",
        {{"saat"}, {"dakika"}, {"saniye"}, {"yil"}, {"ay"}, {"tarih"}, {"kasakodu"}, {"kasaislemno"},
         {"cariunvan"}, {"tutar"}, {"carikod"}, {"islemno"}, {"makbuzno"}});
    return t;
}

bool digitsOnly(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

int toInt(std::string_view s) {
    int value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

std::string twoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

std::vector<std::string> recordValues(const ListModel& rows, std::size_t i, const DateTime& date,
                                      const std::string& kasaKodu, const Clock& clock) {
    namespace col = collection_column;
    const DateTime now = clock.now();
    return {std::to_string(now.hour), std::to_string(now.minute), std::to_string(now.second),
            std::to_string(date.year), twoDigits(date.month), dottedDate(date), kasaKodu,
            rows.cell(i, col::kCashTransaction), rows.cell(i, col::kTitle), tutarnoktasil(rows.cell(i, col::kAmount)),
            rows.cell(i, col::kCustomerCode), rows.cell(i, col::kTransaction), ""};
}

}  // namespace

std::optional<DateTime> collectionDate(std::string_view dotted) {
    const auto first = dotted.find('.');
    const auto second = first == std::string_view::npos ? first : dotted.find('.', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto day = dotted.substr(0, first), month = dotted.substr(first + 1, second - first - 1),
               year = dotted.substr(second + 1);
    if (!digitsOnly(day) || !digitsOnly(month) || !digitsOnly(year) || day.size() > 2 || month.size() > 2 ||
        (year.size() != 2 && year.size() != 4))
        return std::nullopt;
    DateTime d;
    d.day = toInt(day);
    d.month = toInt(month);
    d.year = toInt(year);
    if (year.size() == 2) d.year += d.year < 30 ? 2000 : 1900;
    using namespace std::chrono;
    const year_month_day ymd{std::chrono::year(d.year), std::chrono::month(static_cast<unsigned>(d.month)),
                             std::chrono::day(static_cast<unsigned>(d.day))};
    if (!ymd.ok()) return std::nullopt;
    return d;
}

Status writeCollectionVouchers(const std::string& path, const ListModel& rows, const std::string& kasaKodu,
                               const Clock& clock, ProgressRun& progress) {
    XmlDocumentWriter writer(path, DocumentStyle::RunningText, WriteForm::W2);
    if (Status s = writer.begin(xmlHeader("SD_TRANSACTIONS")); !s) return s;
    std::string record;
    for (std::size_t i = 0; i < rows.rowCount(); ++i) {
        if (!rows.isChecked(i)) continue;
        progress.step(static_cast<long long>(i + 1));
        const std::string& dateText = rows.cell(i, collection_column::kDate);
        const auto date = collectionDate(dateText);
        if (!date) {
            return Status::fail(rows.cell(i, collection_column::kNumber) + " numaralı satırın tarihi (\"" + dateText +
                                "\") geçerli bir gün.ay.yıl tarihi değil");
        }
        record.clear();
        voucherTemplate().fillInto(record, recordValues(rows, i, *date, kasaKodu, clock));
        if (Status s = writer.addRecord(record); !s) return s;
    }
    return writer.finish(xmlFooter("SD_TRANSACTIONS"));
}

}  // namespace kavrel
