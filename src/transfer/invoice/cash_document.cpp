/*
 * Produces the cash-register collection document that sits beside an invoice document.
 * kasaNakitYolu derives its path, and collectedInCash picks the rows of the invoice list l1 that
 * become collections. checkCashCollections validates their dates before anything is written.
 * writeCashCollections then turns each picked row, in list order, into one record through
 * appendCashCollectionRecord. The check and the writer use the same row test and the same date
 * parse, so a list that passes the check also passes the writer's date step.
 */
#include "transfer/invoice/cash_document.h"

#include "common/date_text.h"
#include "common/text_helpers.h"
#include "common/xml_document.h"
#include "transfer/cash/cash_collection_record.h"
#include "transfer/invoice/invoice_columns.h"

namespace kavrel {
namespace {

namespace doc = invoice_column;

constexpr std::string_view kCashSuffix = "-KASANAKIT.xml";

Status unreadableDate(const ListModel& l1, std::size_t row) {
    return Status::fail("Fatura tarihi okunamadı: fatura " + l1.cell(row, doc::kNumber) + ", Fatura Tarihi: \"" +
                        l1.cell(row, doc::kDate) + "\"");
}
}  // namespace

std::string kasaNakitYolu(const std::string& invoicePath) {
    std::string path = invoicePath;
    // Lowercasing covers only A-Z. So "Fatura.XML" gives "Fatura-KASANAKIT.xml", while
    // "Fatura.txt" gives "Fatura.txt-KASANAKIT.xml".
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (path.size() >= 4) {
        std::string ending = path.substr(path.size() - 4);
        for (char& c : ending) c = lower(c);
        if (ending == ".xml") path.resize(path.size() - 4);
    }
    return path + std::string(kCashSuffix);
}

bool collectedInCash(const ListModel& l1, std::size_t row) {
    // Only the exact text "100" counts once blanks are trimmed; "100,00" or "100.0" produce no
    // collection.
    return l1.isChecked(row) && trimBlanks(l1.cell(row, doc::kCollectionRate)) == "100";
}

Status checkCashCollections(const ListModel& l1) {
    for (std::size_t row = 0; row < l1.rowCount(); ++row)
        if (collectedInCash(l1, row) && !parseDottedDate(l1.cell(row, doc::kDate))) return unreadableDate(l1, row);
    return Status::ok();
}

Status writeCashCollections(const std::string& path, const ListModel& l1, const Clock& clock) {
    XmlDocumentWriter writer(path, DocumentStyle::RunningText, WriteForm::W2);
    if (Status s = writer.begin(xmlHeader("SD_TRANSACTIONS")); !s) return s;
    std::string record;
    for (std::size_t row = 0; row < l1.rowCount(); ++row) {
        if (!collectedInCash(l1, row)) continue;
        const auto day = parseDottedDate(l1.cell(row, doc::kDate));
        if (!day) return unreadableDate(l1, row);  // nothing is in place until finish()
        CashCollection collection;
        collection.day = *day;
        collection.kasaKodu = trimBlanks(l1.cell(row, doc::kCashRegister));
        collection.kasaIslemNo = l1.cell(row, doc::kCashTransaction);
        collection.baslik = l1.cell(row, doc::kNumber) + " Nolu Fatura Tahsilatı";
        collection.tutar = tutarnoktasil(l1.cell(row, doc::kCollectionAmount));
        collection.cariKod = l1.cell(row, doc::kCustomerCode);
        collection.islemNo = l1.cell(row, doc::kTransaction);
        collection.makbuzNo = l1.cell(row, doc::kNumber);
        collection.satisElemani = trimBlanks(l1.cell(row, doc::kSalesperson));
        record.clear();
        // The buffer is cleared for each row so that addRecord gets only the current collection.
        // clock.now() is read anew for every record.
        appendCashCollectionRecord(record, collection, clock.now());
        if (Status s = writer.addRecord(record); !s) return s;
    }
    return writer.finish(xmlFooter("SD_TRANSACTIONS"));
}

}  // namespace kavrel
