/*
 * Implements the invoice screen's setup and control events. The constructor builds the lists and
 * subscribes to settings changes, and ekranYukle sets today's dates and fills the drop-downs
 * through yukle. Each event handler updates its control field and, where the choice affects the
 * read, re-reads the chosen file through yenidenOku or narrows the list through tarihbelirle.
 * VAT-rate and company choices are looked up in the settings tables, and their read errors are
 * kept for the save. chooseFile records the path, the dialog name and the list title before the
 * matching reader runs.
 */
#include "transfer/invoice/fatura_ekrani.h"

#include "settings/settings_tables.h"
#include "transfer/invoice/invoice_columns.h"
#include "transfer/invoice/invoice_lookups.h"

namespace kavrel {
namespace {

// These are the choices of the type box. ekranYukle sets kStartInvoiceType as the text without
// adding it to these items.
const std::vector<std::string> kInvoiceTypes = {"20 (Alış Faturaları)", "30 (Satış İade)", "40 (Alış İade)",
                                                "80 (Satış)"};

// The text of one row of a table for each row, after an optional empty first item.
template <typename Row, typename Item>
std::vector<std::string> itemsOf(const std::vector<Row>& rows, bool emptyFirst, Item item) {
    std::vector<std::string> items;
    // The empty first item lets the user choose nothing. For c5, c4 and pers this shifts each
    // table row one place down the box.
    if (emptyFirst) items.emplace_back();
    for (const Row& row : rows) items.push_back(item(row));
    return items;
}

// Reads every row of a table and hands them to fill; nothing is filled when
// the table cannot be read.
template <typename Row, typename Fill>
Status readAndFill(const ProgramFolder& folder, Fill fill) {
    std::vector<Row> rows;
    Status s = readRows(folder, rows);
    // fill runs only on a successful read, so after a failure the controls and maps keep what they
    // held before.
    if (s) fill(rows);
    return s;
}

void fill(DropDown& box, std::vector<std::string> items) {
    box.clear();
    box.items = std::move(items);
}

VatRateRecord vatRateRecordOf(const LedgerCodeRow& r) {
    return {r.kdv, r.al, r.sat, r.ali, r.sati, r.alkdv, r.satkdv, r.alikdv, r.satikdv, r.ind};
}

CompanyRecord companyRecordOf(const CompanyRow& r) {
    return {r.frno, r.frkod, r.firma, r.kaskod, r.dkod, r.crkod, r.alkod, r.satkod};
}

}  // namespace

FaturaEkrani::FaturaEkrani(Ui& ui, const Clock& clock, ProgramFolder folder, ProgramSettings& settings,
                           EInvoiceDirectory& einvoices)
    : l1(invoiceListHeaders()),
      l2(lineDisplayHeaders()),
      l3(workingLineHeaders()),
      lbrm(unitMapHeaders()),
      persl(salespersonMapHeaders()),
      ui_(ui),
      clock_(clock),
      folder_(std::move(folder)),
      settings_(settings),
      einvoices_(einvoices),
      followed_(settings.changes.subscribe([this](SettingsChange what) { follow(what); })) {
    namespace inv = invoice_column;
    namespace line = line_display_column;
    l1.setNumberColumns({inv::kTotal, inv::kDiscountTotal, inv::kVatTotal, inv::kGrandTotal, inv::kCollectionRate,
                         inv::kCollectionAmount});
    l2.setNumberColumns({line::kQuantity, line::kUnitPrice, line::kVatRate, line::kAmount, line::kDiscountAmount,
                         line::kVatAmount, line::kTotal, line::kDealerValue, line::kDealerMargin, line::kMarginVat});
}

FaturaEkrani::~FaturaEkrani() = default;

void FaturaEkrani::showError(const std::string& text) { ui_.message(text, kTitleWarning, MessageIcon::Error); }

void FaturaEkrani::follow(SettingsChange what) {
    switch (what) {
        case SettingsChange::InvoiceDefinitions:
            yukle();
            if (definitionsChanged_) definitionsChanged_();
            break;
        case SettingsChange::CashRegisterCode:
            kasaKodu_ = settings_.kasaKodu;
            break;
        case SettingsChange::ExemptionTexts:
            kdvmuafiyetyukle();
            break;
        default:
            break;
    }
}

void FaturaEkrani::ekranYukle() {
    const DateTime now = clock_.now();
    d1 = {now.year, now.month, now.day};
    d2 = d1;
    fatbilgi.items = kInvoiceTypes;
    fatbilgi.text = kStartInvoiceType;
    yukle();
    kdvmuafiyetyukle();
    kasaKodu_ = settings_.kasaKodu;
}

bool FaturaEkrani::yukle() {
    // Each table fills its controls before the next one is read, so a
    // failure leaves the ones before it filled.
    Status s = readAndFill<PaymentPlanRow>(folder_, [&](const auto& plans) {
        fill(c5, itemsOf(plans, true, [](const PaymentPlanRow& r) { return r.code + "<>" + r.description; }));
    });
    // Each step runs only while s is ok, so the first failed table stops the rest. A failed
    // CompanyRow read, for example, leaves c5, kdyaz and c1 refilled, while lbrm, persl, pers and
    // c4 keep their old contents.
    if (s) s = readGeneralVat(folder_, kdyaz);
    if (s)
        s = readAndFill<LedgerCodeRow>(folder_, [&](const auto& rates) {
            fill(c1, itemsOf(rates, false, [](const LedgerCodeRow& r) { return r.kdv; }));
        });
    if (s)
        s = readAndFill<CompanyRow>(folder_, [&](const auto& companies) {
            fill(c3, itemsOf(companies, false, [](const CompanyRow& r) { return r.firma; }));
        });
    if (s)
        s = readAndFill<UnitSetRow>(folder_, [&](const auto& units) {
            lbrm.clear();
            for (const UnitSetRow& r : units) lbrm.addRow({r.unitName, r.logoUnitCode});
        });
    if (s)
        s = readAndFill<SalespersonRow>(folder_, [&](const auto& people) {
            fill(pers, itemsOf(people, true, [](const SalespersonRow& r) { return r.per; }));
            persl.clear();
            for (const SalespersonRow& r : people) persl.addRow({r.kod, r.per});
        });
    if (s)
        s = readAndFill<InvoiceSpecialCodeRow>(folder_, [&](const auto& codes) {
            fill(c4, itemsOf(codes, true, [](const InvoiceSpecialCodeRow& r) { return r.ozkod; }));
        });
    if (!s) showError("Fatura ekranının ayarları okunamadı. " + s.message());
    return s.isOk();
}

void FaturaEkrani::kdvmuafiyetyukle() {
    kdvmuafiyetgenel_ = settings_.kdvMuafiyeti.genel;
    kdvmuafiyetsatir_ = settings_.kdvMuafiyeti.satir;
    kdvmuafiyetkodu_ = settings_.kdvMuafiyeti.kodu;
}

void FaturaEkrani::c1Sec(const std::string& item) {
    c1.text = item;
    std::optional<LedgerCodeRow> found;
    const Status read = findLedgerCodes(folder_, item, found);
    // A row that is not found and a failed read both give an empty record. Only the failed read
    // sets the error text that blocks a save.
    kdvKaydi_ = found ? vatRateRecordOf(*found) : VatRateRecord{};
    kdvKaydiHatasi_ = read ? std::string() : "Kdv oranının muhasebe kodları okunamadı. " + read.message();
    if (!read) showError(kdvKaydiHatasi_);
}

void FaturaEkrani::c3Sec(const std::string& item) {
    c3.text = item;
    std::optional<CompanyRow> found;
    const Status read = findCompany(folder_, item, found);
    firmaKaydi_ = found ? companyRecordOf(*found) : CompanyRecord{};
    firmaKaydiHatasi_ = read ? std::string() : "Firma kaydı okunamadı. " + read.message();
    if (!read) showError(firmaKaydiHatasi_);
}

void FaturaEkrani::c4Sec(const std::string& item) { c4.text = item; }

void FaturaEkrani::kdyazYaz(const std::string& text) { kdyaz = text; }

void FaturaEkrani::d1Sec(const DateTime& day) { d1 = {day.year, day.month, day.day}; }

void FaturaEkrani::d2Sec(const DateTime& day) { d2 = {day.year, day.month, day.day}; }

void FaturaEkrani::craraYaz(const std::string& text) { crara = text; }

void FaturaEkrani::satirIsaretle(std::size_t row, bool ticked) {
    if (row < l1.rowCount()) l1.setChecked(row, ticked);
}

void FaturaEkrani::c5Sec(const std::string& item) {
    c5.text = item;
    const auto split = item.find("<>");
    // The code is whatever follows the first "<>" as built in yukle, so "P01<>Peşin" gives "P01".
    // The empty first item, or any text without "<>", keeps the previous code.
    if (split != std::string::npos) odmplnkod = item.substr(split + 2);
}

void FaturaEkrani::persSec(const std::string& item) {
    pers.text = item;
    // This re-reads only once a path is known. fatbilgiSec tests the read mode instead, which
    // faturaOku sets before its dialog, so there a cancelled dialog can still lead to a re-read.
    if (!secilidosya_.empty()) yenidenOku();
}

void FaturaEkrani::fatbilgiSec(const std::string& text) {
    fatbilgi.text = text;
    if (dosyasecildi()) yenidenOku();
}

// While "Kdv Ek Vergiye Eklensin " is ticked the other two boxes stay ticked.
void FaturaEkrani::kdvuygulaTikla(bool ticked) { kdvuygula = ticked || ekvergikdv; }

void FaturaEkrani::ekvrgTikla(bool ticked) { ekvrg = ticked || ekvergikdv; }

void FaturaEkrani::ekvergikdvTikla(bool ticked) {
    ekvergikdv = ticked;
    // Unticking leaves the other two boxes as they are.
    if (ticked) kdvuygula = ekvrg = true;
}

void FaturaEkrani::Check1Tikla(bool ticked) {
    Check1 = ticked;
    if (!dosyasecildi()) return;
    // Ticking narrows the rows now in the list. Unticking reads the file again to bring back the
    // rows that were removed.
    if (ticked)
        tarihbelirle();
    else
        yenidenOku();
}

void FaturaEkrani::Check2Tikla(bool ticked) {
    Check2 = ticked;
    l1.setAllChecked(ticked);
}

void FaturaEkrani::satirTikla(std::size_t row) {
    if (row >= l1.rowCount()) return;
    // The clicked row's invoice number is looked up among the return documents in return mode, and
    // otherwise in the distributor file.
    if (mode_ != ReadMode::ReturnReport)
        dervandetaylioku(l1.cell(row, invoice_column::kNumber));
    else
        dervaniadedetayliokuxml(l1.cell(row, invoice_column::kNumber));
}

bool FaturaEkrani::chooseFile(const char* title, const char* filter) {
    // From NoFileChosen the mode becomes DistributorFile even for İade Oku, whose reader makes its
    // own switch. A mode already set stays as it is.
    if (mode_ == ReadMode::NoFileChosen) mode_ = ReadMode::DistributorFile;
    lastDialogTitle_ = title;
    const std::string& ef = settings_.locations.ef;
    const std::string folder = ef.empty() ? folder_.txtFolder() : ef;
    const auto path = ui_.openFile({title, filter, folder, lastDialogName_});
    // A cancelled or empty choice leaves secilidosya_, the dialog name and bar1_ unchanged.
    if (!path || path->empty()) return false;
    secilidosya_ = *path;
    // The next dialog offers this file name again, and the list title shows it, as in "FATURA
    // [x.bif]".
    lastDialogName_ = fileNameOf(*path);
    bar1_ = std::string(kListTitle) + " [" + lastDialogName_ + "]";
    return true;
}

bool FaturaEkrani::faturaOku() {
    mode_ = ReadMode::DistributorFile;
    // The mode is set before the dialog, so even a cancel switches to distributor reading. The
    // reader runs only when a path was chosen.
    return chooseFile("Fatura Dosyası Seçin", "Bif Dosyaları (bif)|*.bif") && dervanfaturabaslikoku();
}

bool FaturaEkrani::iadeOku() {
    return chooseFile("İade Fatura Dosyası Seçin", "Xml Dosyaları (xml)|*.xml") && dervanfaturabaslikokuiadexml();
}

}  // namespace kavrel
