/*
 * Defines the collection list's column headings and writes the list's ticked rows as one
 * SD_TRANSACTIONS XML document. For each ticked row, the date text is parsed and the row's cells,
 * together with the cash-register code, are copied into a CashCollection.
 * appendCashCollectionRecord turns that into one record text for the writer. The writer is begun
 * with the header and finished with the footer. A failing step returns its Status at once, and
 * finish is then not reached.
 */
#include "transfer/vouchers/collection_voucher_document.h"

#include "common/date_text.h"
#include "common/text_helpers.h"
#include "common/xml_document.h"
#include "transfer/cash/cash_collection_record.h"

namespace kavrel {

std::vector<std::string> collectionListHeaders() {
    namespace col = collection_column;
    // Headings are placed by the column constants, so moving a constant moves its heading with it.
    return columnHeaders(col::kCount, {{col::kNumber, "SIRA"},
                                       {col::kDate, "TARİH"},
                                       {col::kCustomerCode, "CARİ KODU"},
                                       {col::kTitle, "UNVANI"},
                                       {col::kAmount, "TUTAR"},
                                       {col::kTransaction, "İŞLEM NO"},
                                       {col::kCashTransaction, "KASA İŞLEM NO"},
                                       {col::kCashRegister, "KASA KODU"}});
}

std::optional<DateTime> collectionDate(std::string_view dotted) { return parseDottedDate(dotted, true); }

Status writeCollectionVouchers(const std::string& path, const ListModel& rows, const std::string& kasaKodu,
                               const Clock& clock, ProgressRun& progress) {
    XmlDocumentWriter writer(path, DocumentStyle::RunningText, WriteForm::W2);
    if (Status s = writer.begin(xmlHeader("SD_TRANSACTIONS")); !s) return s;
    // One record buffer is reused and cleared for each row.
    std::string record;
    for (std::size_t i = 0; i < rows.rowCount(); ++i) {
        if (!rows.isChecked(i)) continue;
        // Unticked rows take no step, so the value jumps. For example, if the rows at positions 0
        // and 3 are ticked, the steps are 1 and 4.
        progress.step(static_cast<long long>(i + 1));
        const std::string& dateText = rows.cell(i, collection_column::kDate);
        const auto date = collectionDate(dateText);
        if (!date) {
            // The first row with a bad date ends the write. Records of earlier rows have already
            // been added, but the footer is never written.
            return Status::fail(rows.cell(i, collection_column::kNumber) + " numaralı satırın tarihi (\"" + dateText +
                                "\") geçerli bir gün.ay.yıl tarihi değil");
        }
        namespace col = collection_column;
        CashCollection collection;
        collection.day = *date;
        collection.kasaKodu = kasaKodu;
        collection.kasaIslemNo = rows.cell(i, col::kCashTransaction);
        collection.baslik = rows.cell(i, col::kTitle);
        collection.tutar = tutarnoktasil(rows.cell(i, col::kAmount));
        collection.cariKod = rows.cell(i, col::kCustomerCode);
        collection.islemNo = rows.cell(i, col::kTransaction);
        record.clear();
        // clock.now() is read for each record, so records of one run can carry different times.
        appendCashCollectionRecord(record, collection, clock.now());
        if (Status s = writer.addRecord(record); !s) return s;
    }
    return writer.finish(xmlFooter("SD_TRANSACTIONS"));
}

}  // namespace kavrel
