// The invoice screen's save: the invoice document, the counters and the
// cash-collection document.

#include <unordered_map>
#include <unordered_set>

#include "common/cash_counter.h"
#include "common/date_text.h"
#include "common/numbered_save.h"
#include "common/output_path.h"
#include "common/state_file.h"
#include "common/text_helpers.h"
#include "transfer/invoice/cash_document.h"
#include "transfer/invoice/fatura_ekrani.h"
#include "transfer/invoice/invoice_blocks.h"
#include "transfer/invoice/invoice_columns.h"
#include "transfer/invoice/line_loader.h"
#include "transfer/invoice/return_reader.h"

namespace kavrel {

// Gathers the screen's choices into document settings, checks the list and the choices before
// saving, and writes the invoice or return document, plus the cash-collection document for
// invoices. logoXmlKaydet asks for a path and passes it to kaydet, which takes the save lock,
// checks the counter guard that matches the list, checks cash collections for invoices, and then
// writes and places the documents. At each step, listHoldsReturns() picks one of two branches: the
// return branch uses iadekalemi, iadesayaci_ and returnGuard_, and the invoice branch uses blocks
// indexed from secilidosya_, kasasayaci_ and counterGuard_. Each step shows its own failure
// through showError and returns false, so a later step runs only after every earlier one has
// succeeded.
InvoiceDocumentSettings FaturaEkrani::documentSettings() const {
    InvoiceDocumentSettings s;
    s.returnMode = listHoldsReturns();
    s.invoiceType = fatbilgi.text;
    s.specialCode = c4.text;
    s.paymentPlan = odmplnkod;
    s.generalVat = kdyaz;
    s.company = firmaKaydi_;
    s.vatRate = kdvKaydi_;
    s.exemptionGeneral = kdvmuafiyetgenel_;
    s.exemptionLine = kdvmuafiyetsatir_;
    s.tax = taxOptions();
    return s;
}

// Stops at the first unmet condition, in this order: empty list, no company, nothing ticked, then
// a company or VAT record that could not be read. Only the missing-company case also opens the
// company list, and only when an opener has been set.
bool FaturaEkrani::checkBeforeSave() {
    if (l1.empty()) {
        ui_.message("Fatura Listesinde Kayıt Bulunamadı...!", kTitleWarning, MessageIcon::Warning);
        return false;
    }
    if (c3.text.empty()) {
        ui_.message("Firma Seçiniz...!", kTitleWarning, MessageIcon::Warning);
        if (openCompanyList_) openCompanyList_();
        return false;
    }
    if (l1.checkedCount() == 0) {
        ui_.message("Fatura Listesinden Seçim Yapılması Gerekiyor...!", kTitleWarning, MessageIcon::Warning);
        return false;
    }
    return choicesRead();
}

bool FaturaEkrani::choicesRead() {
    // A non-empty error text means that choice's record could not be read. The company error is
    // checked before the VAT error, and only the first one found is shown.
    for (const std::string* unread : {&firmaKaydiHatasi_, &kdvKaydiHatasi_}) {
        if (unread->empty()) continue;
        showError("Fatura Xml dosyası yazılmadı. " + *unread);
        return false;
    }
    return true;
}

bool FaturaEkrani::logoXmlKaydet() {
    if (!checkBeforeSave()) return false;
    // The proposed name is always the "iade-" form with today's dotted date, whether the list
    // holds invoices or returns.
    const std::string proposed = "iade-" + dottedDate(clock_.now()) + ".xml";
    const DosyaKonumlari& locations = settings_.locations;
    const auto chosen = ui_.saveFile(
        {lastDialogTitle_, std::string(kXmlFilter), saveDialogFolder(locations, folder_, locations.xf), proposed});
    // A cancelled dialog or an empty path ends the save with no message.
    if (!chosen || chosen->empty()) return false;
    return kaydet(*chosen);
}

// Under the program folder's save lock: the counters are checked, both
// documents written to temporary files, the counter recorded, and only then
// the documents placed, together.
bool FaturaEkrani::kaydet(const std::string& yoll) {
    // kaydet repeats the choicesRead check itself, so a direct call with a path still refuses
    // choices that could not be read.
    if (!choicesRead()) return false;
    // The lock is filled by beginNumberedSave and stays in scope until kaydet returns, which
    // covers the writes and the placing below.
    SaveLock lock;
    Status s = beginNumberedSave(folder_, lock, ui_);
    // The guard checked matches the counter that was read for this list. Only invoice lists go on
    // to have their cash collections checked.
    if (s)
        s = listHoldsReturns() ? returnGuard_.check(folder_, "iade dosyası")
                               : counterGuard_.check(folder_, "fatura dosyası");
    if (s && !listHoldsReturns()) s = checkCashCollections(l1);
    if (!s) {
        showError("Fatura Xml dosyası yazılmadı. " + s.message());
        return false;
    }
    StagedWrites staged;
    // Short-circuit order: invoice document, then cash document, then placing. A failure skips the
    // remaining steps, and each step has already shown its own error.
    if (!writeDocument(yoll) || !writeCashDocument(yoll) || !placeDocuments(staged, yoll)) return false;
    // The cash message is shown only for invoices, because writeCashDocument writes nothing for
    // returns.
    if (!listHoldsReturns()) ui_.message("Kasa Nakit Xml Dönüşümü Tamamlandı...", kTitleDone, MessageIcon::Information);
    ui_.message(kXmlDone, kTitleDone, MessageIcon::Information);
    return true;
}

bool FaturaEkrani::writeDocument(const std::string& yoll) {
    const InvoiceDocumentSettings settings = documentSettings();
    BayiFiyatlari prices;
    const Units u = units();
    const LineContext context{prices, u, settings.tax};
    InvoiceBlocks blocks;
    // Maps a trimmed document number to the iadekalemi rows that belong to it. It is filled only
    // for return lists.
    std::unordered_map<std::string, std::vector<std::size_t>> returnLines;
    // Without the price list every line's additional tax would be wrong.
    Status s = prices.load(folder_);
    if (s && !listHoldsReturns()) {
        // Only the numbers of ticked rows that have a number are passed to blocks.index. Duplicate
        // numbers collapse into one entry.
        std::unordered_set<std::string> wanted;
        for (std::size_t row = 0; row < l1.rowCount(); ++row)
            if (l1.isChecked(row) && !l1.cell(row, invoice_column::kNumber).empty())
                wanted.insert(l1.cell(row, invoice_column::kNumber));
        s = blocks.index(secilidosya_, wanted);
    } else if (s) {
        for (std::size_t row = 0; row < iadekalemi.size(); ++row)
            returnLines[trimBlanks(iadekalemi[row].document)].push_back(row);
    }
    bool loaded = false;
    // writeInvoiceDocument calls this with an invoice number to fill lines. loaded records that it
    // was called at least once, so l3 is redrawn only when some lines were loaded.
    const LineLoader load = [&](const std::string& number, std::vector<WorkingLine>& lines) {
        loaded = true;
        if (!listHoldsReturns()) return loadInvoiceLines(blocks, secilidosya_, number, context, lines);
        const auto found = returnLines.find(number);
        // A document number with no return rows gets an empty row list instead of an error.
        return loadReturnLines(iadekalemi, found == returnLines.end() ? std::vector<std::size_t>() : found->second,
                               context, lines);
    };
    if (s) {
        // The progress total is the ticked count, read before the write starts.
        ProgressRun progress(ui_, static_cast<long long>(l1.checkedCount()));
        std::vector<WorkingLine> lines;
        s = writeInvoiceDocument(yoll, l1, lines, settings, load, clock_, progress);
        if (loaded) showWorkingLines(lines, l3);  // l3 shows the lines loaded last
    }
    if (!s) showError("Fatura Xml dosyası yazılamadı: " + yoll + "\r\n" + s.message());
    return s.isOk();
}

bool FaturaEkrani::writeCashDocument(const std::string& yoll) {
    if (listHoldsReturns()) return true;
    const std::string cashPath = kasaNakitYolu(yoll);
    if (Status s = writeCashCollections(cashPath, l1, clock_); !s) {
        showError("Kasa Nakit Xml dosyası yazılamadı: " + cashPath + "\r\n" + s.message());
        return false;
    }
    return true;
}

bool FaturaEkrani::placeDocuments(StagedWrites& staged, const std::string& yoll) {
    // The counter placed matches the list: the return counter file with iadesayaci_, or the cash
    // counter file with kasasayaci_.
    const CounterStore counter = listHoldsReturns() ? CounterStore{kReturnCounterFile, iadesayaci_}
                                                    : CounterStore{kCashCounterFile, kasasayaci_};
    if (Status s = placeNumberedDocuments(folder_, staged, counter); !s) {
        showError("Fatura Xml dosyası yazılmadı: " + yoll + "\r\n" + s.message());
        return false;
    }
    (listHoldsReturns() ? returnGuard_ : counterGuard_).remember(counter.value);
    return true;
}

}  // namespace kavrel
