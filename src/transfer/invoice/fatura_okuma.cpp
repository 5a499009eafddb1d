// The invoice screen's readers: distributor files, return reports and the
// lines of one invoice.

#include "common/cash_counter.h"
#include "common/charset_copy.h"
#include "common/date_text.h"
#include "common/state_file.h"
#include "common/text_helpers.h"
#include "transfer/invoice/bif_reader.h"
#include "transfer/invoice/fatura_ekrani.h"
#include "transfer/invoice/invoice_blocks.h"
#include "transfer/invoice/line_loader.h"
#include "transfer/invoice/return_reader.h"

namespace kavrel {

// Reads the selected distributor file or return report into the invoice list l1, and the lines of
// one invoice into l2 or l3. Each full read clears the lists and calls afterRead, then loads its
// counter and hands it to its guard. After reading, it stores the counter the reader returns and
// calls afterRead again, so content_ and the row-count text match the new list. The line readers
// load the dealer price list from folder_ and build a LineContext from it, units() and
// taxOptions(). Distributor lines come from blocks indexed for one number, and return lines come
// from iadekalemi. Failures go to showError and make the method return false.
Units FaturaEkrani::units() const { return {birimbul(lbrm, "KARTON"), birimbul(lbrm, "PAKET")}; }

void FaturaEkrani::showProblems(const std::string& heading, const std::vector<ReadProblem>& problems) {
    if (!problems.empty()) showError(readProblemsMessage(heading, problems));
}

// On failure the message is shown here, so callers only need to stop.
bool FaturaEkrani::readCounter(std::int64_t& counter) {
    const Status s = kasacariislemno(folder_, counter);
    if (!s) showError(s.message());
    return s.isOk();
}

// The flag chooses between the return states and the invoice states, and an empty list gives the
// matching empty state. For example, a return read with no rows gives NoReturnDocuments.
void FaturaEkrani::afterRead(bool returnDocuments) {
    highlighted_.clear();
    if (returnDocuments)
        content_ = l1.empty() ? ListContent::NoReturnDocuments : ListContent::ReturnDocuments;
    else
        content_ = l1.empty() ? ListContent::Nothing : ListContent::Invoices;
    rowCountText_ = std::to_string(l1.rowCount());
}

void FaturaEkrani::yenidenOku() {
    // mode_ becomes ReturnReport after a successful return read, so a reread repeats the kind of
    // read last done.
    if (mode_ == ReadMode::ReturnReport)
        dervanfaturabaslikokuiadexml();
    else
        dervanfaturabaslikoku();
}

bool FaturaEkrani::dervanfaturabaslikoku() {
    l1.clear();
    afterRead(false);
    if (secilidosya_.empty()) return false;
    BayiFiyatlari prices;
    if (Status loaded = prices.load(folder_); !loaded) {
        showError("Fatura dosyası okunamadı. " + loaded.message());
        return false;
    }
    if (!readCounter(kasasayaci_)) return false;
    // The guard is given the counter as it was read, before the reader's result replaces
    // kasasayaci_.
    counterGuard_.remember(kasasayaci_);
    BifReadResult result;
    const Status read = readDistributorFile(secilidosya_, kasasayaci_, {persl, kasaKodu_, prices}, l1, result, ui_);
    if (!read) {
        showError("Fatura dosyası okunamadı. " + read.message());
        return false;
    }
    kasasayaci_ = result.counter;
    showProblems("Fatura dosyasında sayı olmayan alanlar var: " + secilidosya_ +
                     "\r\nBu satırların faturaları listeye alınmadı:",
                 result.problems);
    // Missing dealer prices only produce a warning. The rows that were read stay in the list.
    if (!result.missingPrices.empty())
        ui_.message(trimBlanks("Ürünlerde Bayi Fiyatı Olmayan Faturalar Var...\r\n"
                               "Aşagıdaki Ürünlerin Bayi Fiyatlarını Giriniz. Faturayı Yeniden Okutunuz...\r\n" +
                               result.missingPrices),
                    kProgramTitle, MessageIcon::Warning);
    afterRead(false);
    // The date range is applied only when a file was chosen and Check1 is ticked. Rows dated
    // outside d1 to d2 are removed.
    if (dosyasecildi() && Check1) tarihbelirle();
    efaturabul(l1, einvoices_, ui_);
    // Returns true only when no row was skipped. A read with problems still fills the list.
    return result.problems.empty();
}

bool FaturaEkrani::dervanfaturabaslikokuiadexml() {
    l1.clear();
    iadekalemi.clear();
    afterRead(false);
    if (secilidosya_.empty()) return false;
    std::string notice;
    if (Status s = iadefisnoal(folder_, iadesayaci_, notice); !s) {
        showError(s.message());
        return false;
    }
    returnGuard_.remember(iadesayaci_);
    if (!notice.empty()) ui_.message(notice, kTitleWarning, MessageIcon::Warning);
    ReturnWorkFile work;
    ReturnReadResult result;
    Status read = work.convert(folder_, secilidosya_);
    // The report is read from the converted work file, not from secilidosya_ directly. Today's
    // dotted date is passed to the reader.
    if (read) read = readReturnReport(work.path(), iadesayaci_, dottedDate(clock_.now()), l1, iadekalemi, result);
    if (!read) {
        // A report that broke off half-way leaves nothing half-read in the lists.
        l1.clear();
        iadekalemi.clear();
        afterRead(false);
        showError("İade dosyası okunamadı. " + read.message());
        return false;
    }
    // The counter is moved on and the mode is switched only after the report was read without a
    // failure.
    iadesayaci_ = result.counter;
    mode_ = ReadMode::ReturnReport;
    afterRead(true);
    showProblems("İade dosyasında yerleştirilemeyen satırlar var: " + secilidosya_ +
                     "\r\nBu satırların belgeleri listeye alınmadı:",
                 result.problems);
    return result.problems.empty();
}

bool FaturaEkrani::dervandetaylioku(const std::string& fatno) {
    // linesFromFile does the clearing, the price loading and the indexing. This lambda only fills
    // l2.
    return linesFromFile(fatno, l2, [&](const InvoiceBlocks& blocks, const LineContext& context) {
        return showInvoiceLines(blocks, secilidosya_, fatno, context, l2);
    });
}

void FaturaEkrani::dervaniadedetayliokuxml(const std::string& fatno) { showReturnLines(iadekalemi, fatno, l2); }

bool FaturaEkrani::liste3yukle(const std::string& fatno) {
    return linesFromFile(fatno, l3, [&](const InvoiceBlocks& blocks, const LineContext& context) {
        std::vector<WorkingLine> lines;
        const Status s = loadInvoiceLines(blocks, secilidosya_, fatno, context, lines);
        // l3 is filled even when loading stopped with an error, using whatever lines were loaded.
        showWorkingLines(lines, l3);
        return s;
    });
}

// The lines of one invoice of the distributor file, found in a pass of their own.
bool FaturaEkrani::linesFromFile(const std::string& fatno, ListModel& list, const LinesFill& fill) {
    list.clear();
    // An empty number leaves the list cleared and counts as success.
    if (fatno.empty()) return true;
    BayiFiyatlari prices;
    const Units u = units();
    const TaxOptions tax = taxOptions();
    InvoiceBlocks blocks;
    Status s = prices.load(folder_);
    // Only this one invoice number is indexed, in a pass of its own over secilidosya_.
    if (s) s = blocks.index(secilidosya_, {fatno});
    if (s) s = fill(blocks, {prices, u, tax});
    if (!s) showError(s.message());
    return s.isOk();
}

bool FaturaEkrani::liste3yukleiade(const std::string& fatno) {
    BayiFiyatlari prices;
    const Units u = units();
    const TaxOptions tax = taxOptions();
    std::vector<WorkingLine> lines;
    Status s = prices.load(folder_);
    if (s) s = loadReturnLines(iadekalemi, returnLineRows(iadekalemi, fatno), {prices, u, tax}, lines);
    // l3 is redrawn even when the price list failed to load. In that case it is left empty.
    showWorkingLines(lines, l3);
    if (!s) showError(s.message());
    return s.isOk();
}

}  // namespace kavrel
