/*
 * Defines the columns of the customer list and writes that list as an AR_APS document of Logo
 * current-account cards. Each row fills a fixed AR_AP template through its seven words: creation
 * date and time from the clock, code and title from the row, and one data reference shared by all
 * cards. The records go to an XmlDocumentWriter between the AR_APS header and footer. The status
 * of the first failing step is returned, and the rows after it are not written.
 */
#include "transfer/cards/customer_card_document.h"

#include <array>

#include "common/date_text.h"
#include "common/xml_document.h"
#include "common/xml_template.h"

namespace kavrel {
namespace {

// Every customer gets this data reference in Logo.
constexpr const char* kDataReference = "1059";

// Each word stands literally in the card text below and is what fillInto replaces with the value
// given under the same name.
constexpr std::array<TemplateWord, 7> kCardWords = {{
    {"tarih"},
    {"saat"},
    {"dakika"},
    {"saniye"},
    {"carikod"},
    {"unvan"},
    {"caridataref"},
}};

// Built when the program starts, so a fault in the template stops it there.
const NamedTemplate<kCardWords> kCard("cari kartı",
                                      "  <AR_AP DBOP=\"INS\" >\r\n"
                                      "    <ACCOUNT_TYPE>3</ACCOUNT_TYPE>\r\n"
                                      "    <CODE>carikod</CODE>\r\n"
                                      "    <TITLE>unvan</TITLE>\r\n"
                                      "    <CORRESP_LANG>1</CORRESP_LANG>\r\n"
                                      "    <DATA_REFERENCE>caridataref</DATA_REFERENCE>\r\n"
                                      "    <CREATED_BY>1</CREATED_BY>\r\n"
                                      "    <DATE_CREATED>tarih</DATE_CREATED>\r\n"
                                      "    <HOUR_CREATED>saat</HOUR_CREATED>\r\n"
                                      "    <MIN_CREATED>dakika</MIN_CREATED>\r\n"
                                      "    <SEC_CREATED>saniye</SEC_CREATED>\r\n"
                                      "    <NOTES>\r\n"
                                      "    </NOTES>\r\n"
                                      "    <RISKFACT_CHQ>1</RISKFACT_CHQ>\r\n"
                                      "    <RISKFACT_PROMNT>1</RISKFACT_PROMNT>\r\n"
                                      "    <CL_ORD_FREQ>1</CL_ORD_FREQ>\r\n"
                                      "    <INVOICE_PRNT_CNT>1</INVOICE_PRNT_CNT>\r\n"
                                      "    <GENIUSFLDSLIST>\r\n"
                                      "    </GENIUSFLDSLIST>\r\n"
                                      "    <DEFNFLDSLIST>\r\n"
                                      "    </DEFNFLDSLIST>\r\n"
                                      "    <ORGLOGOID></ORGLOGOID>\r\n"
                                      "    <PURCHBRWS>1</PURCHBRWS>\r\n"
                                      "    <SALESBRWS>1</SALESBRWS>\r\n"
                                      "    <IMPBRWS>1</IMPBRWS>\r\n"
                                      "    <EXPBRWS>1</EXPBRWS>\r\n"
                                      "    <FINBRWS>1</FINBRWS>\r\n"
                                      "    <RISK_TYPE1>1</RISK_TYPE1>\r\n"
                                      "    <RISK_TYPE2>1</RISK_TYPE2>\r\n"
                                      "    <RISK_TYPE3>1</RISK_TYPE3>\r\n"
                                      "    <CST_CEK_RISK_FACTOR>1</CST_CEK_RISK_FACTOR>\r\n"
                                      "    <CST_SENET_RISK_FACTOR>1</CST_SENET_RISK_FACTOR>\r\n"
                                      "  </AR_AP>");

}  // namespace

// Gives 17 headers: the code header is inserted at kCode = 0 in front of the 16 listed ones, so
// the title header lands at kTitle = 1, matching kCount.
std::vector<std::string> customerListHeaders() {
    std::vector<std::string> h = {"Ünvanı",         "Data Referans",
                                  "Çalışma Dönemi", "Vergi Dairesi",
                                  "Vergi No",       "Lisans Numarası",
                                  "İşyeri Tipi",    "Grup",
                                  "Sınıf",          "Durum",
                                  "Çeşit",          "Şehir",
                                  "İlçe",           "Fiyat Listesi Tipi",
                                  "Ödeme Şekli",    "Vade Şekli"};
    // The columns after the title are shown in this order and never filled.
    h.insert(h.begin() + customer_column::kCode, "Cari Kodu");
    // The insert above is only correct while the code is first and the title second, so the build
    // stops if either constant moves.
    static_assert(customer_column::kCode == 0 && customer_column::kTitle == 1);
    return h;
}

Status writeCustomerCards(const std::string& path, const ListModel& customers, const Clock& clock,
                          ProgressRun& progress) {
    XmlDocumentWriter writer(path, DocumentStyle::RecordArray, WriteForm::W1);
    // A failed header returns at once, before any record is written.
    if (Status s = writer.begin(xmlHeader("AR_APS")); !s) return s;
    std::string record;
    for (std::size_t i = 0; i < customers.rowCount(); ++i) {
        // Steps count rows from 1, so the last step equals the row count the caller gave the
        // ProgressRun.
        progress.step(static_cast<long long>(i + 1));
        // The clock is read once per record, so cards written on either side of a second boundary
        // carry different creation times.
        const DateTime now = clock.now();
        // fillInto appends, so the one buffer is emptied before each card and reused across rows.
        record.clear();
        kCard.fillInto(record, {{"tarih", dottedDate(now)},
                                {"saat", std::to_string(now.hour)},
                                {"dakika", std::to_string(now.minute)},
                                {"saniye", std::to_string(now.second)},
                                {"carikod", customers.cell(i, customer_column::kCode)},
                                {"unvan", customers.cell(i, customer_column::kTitle)},
                                {"caridataref", kDataReference}});
        // A failed record ends the document there, and neither the later rows nor the footer are
        // written.
        if (Status s = writer.addRecord(record); !s) return s;
    }
    // The footer is written only after every row has been added.
    return writer.finish(xmlFooter("AR_APS"));
}

}  // namespace kavrel
