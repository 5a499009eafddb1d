#include "transfer/invoice/fatura_ekrani.h"

#include "common/state_file.h"
#include "settings/settings_db.h"
#include "settings/settings_schema.h"
#include "transfer/invoice/invoice_columns.h"
#include "transfer/invoice/invoice_lookups.h"

namespace kavrel {
namespace {

const std::vector<std::string> kInvoiceTypes = {"20 (Alış Faturaları)", "30 (Satış İade)", "40 (Alış İade)",
                                                 "80 (Satış)"};

template <typename Item>
void fillDropDown(DropDown& box, SettingsDb& db, const char* sql, bool emptyFirst, Item item) {
    box.clear();
    if (emptyFirst) box.items.emplace_back();
    for (RowSet rows = db.execute(sql); !rows.eof(); rows.moveNext()) box.items.push_back(item(rows));
}

// A hidden two-column map: the row's text and column 1.
void fillMap(ListModel& map, SettingsDb& db, const char* sql, const char* text, const char* column1) {
    map.clear();
    for (RowSet rows = db.execute(sql); !rows.eof(); rows.moveNext())
        map.addRow({rows.value(text), rows.value(column1)});
}

}  // namespace

FaturaEkrani::FaturaEkrani(Ui& ui, const Clock& clock, ProgramFolder folder, DosyaKonumlari& locations,
                           EInvoiceDirectory& einvoices)
    : l1(invoiceListHeaders()),
      l2(lineDisplayHeaders()),
      l3(workingLineHeaders()),
      lbrm(unitMapHeaders()),
      persl(salespersonMapHeaders()),
      ui_(ui),
      clock_(clock),
      folder_(std::move(folder)),
      locations_(locations),
      einvoices_(einvoices) {}

FaturaEkrani::~FaturaEkrani() = default;

void FaturaEkrani::showError(const std::string& text) { ui_.message(text, kTitleWarning, MessageIcon::Error); }

void FaturaEkrani::ekranYukle() {
    const DateTime now = clock_.now();
    d1 = {now.year, now.month, now.day};
    d2 = d1;
    fatbilgi.items = kInvoiceTypes;
    fatbilgi.text = kStartInvoiceType;
    yukle();
    kdvmuafiyetyukle();
    kasaKodu_ = durumdosyasioku(folder_, kCashRegisterFile, "");
}

bool FaturaEkrani::yukle() {
    SettingsDb db;
    Status opened = openSettings(db, folder_, SettingsFile::Data);
    if (opened) {
        if (RowSet rows = db.execute("select * from yol where id='1'"); !rows.eof())
            locations_ = {rows.value("ec"), rows.value("es"), rows.value("ef"),
                          rows.value("xc"), rows.value("xs"), rows.value("xf")};
        fillDropDown(c5, db, "select * from odm", true, [](const RowSet& r) {
            return r.value("frno") + "<>" + r.value("frkod");
        });
        if (RowSet rows = db.execute("select * from kdv"); !rows.eof()) kdyaz = rows.value("kdv");
        fillDropDown(c1, db, "select * from muh", false, [](const RowSet& r) { return r.value("kdv"); });
        fillDropDown(c3, db, "select * from firma", false, [](const RowSet& r) { return r.value("firma"); });
        fillMap(lbrm, db, "select * from birim", "kaskod", "firma");
        fillDropDown(pers, db, "select * from per", true, [](const RowSet& r) { return r.value("per"); });
        fillMap(persl, db, "select * from per", "kod", "per");
        db.close();
        opened = openSettings(db, folder_, SettingsFile::InvoiceSpecialCodes);
    }
    if (opened)
        fillDropDown(c4, db, "select * from ozkod", true, [](const RowSet& r) { return r.value("ozkod"); });
    else
        showError("Fatura ekranının ayarları okunamadı. " + opened.message());
    return opened.isOk();
}

void FaturaEkrani::kdvmuafiyetyukle() {
    const auto lines = durumdosyasisatirlari(folder_, kExemptionFile);
    const auto line = [&](std::size_t i) { return lines && i < lines->size() ? (*lines)[i] : std::string(); };
    kdvmuafiyetgenel_ = line(0);
    kdvmuafiyetsatir_ = line(1);
    kdvmuafiyetkodu_ = line(2);
}

void FaturaEkrani::c1Sec(const std::string& item) {
    c1.text = item;
    SettingsDb db;
    kdvKaydi_ = {};
    if (!openSettings(db, folder_, SettingsFile::Data)) return;
    const RowSet r = db.execute("select * from muh where kdv=?", {item});
    kdvKaydi_ = {r.value("kdv"),    r.value("al"),     r.value("sat"),    r.value("ali"),     r.value("sati"),
                 r.value("alkdv"),  r.value("satkdv"), r.value("alikdv"), r.value("satikdv"), r.value("ind")};
}

void FaturaEkrani::c3Sec(const std::string& item) {
    c3.text = item;
    SettingsDb db;
    firmaKaydi_ = {};
    if (!openSettings(db, folder_, SettingsFile::Data)) return;
    const RowSet r = db.execute("select * from firma where firma=?", {item});
    firmaKaydi_ = {r.value("frno"), r.value("frkod"), r.value("firma"), r.value("kaskod"),
                   r.value("dkod"), r.value("crkod"), r.value("alkod"), r.value("satkod")};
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
    if (split != std::string::npos) odmplnkod = item.substr(split + 2);
}

void FaturaEkrani::persSec(const std::string& item) {
    pers.text = item;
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
    if (ticked) kdvuygula = ekvrg = true;
}

void FaturaEkrani::Check1Tikla(bool ticked) {
    Check1 = ticked;
    if (!dosyasecildi()) return;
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
    if (mode_ != ReadMode::ReturnReport)
        dervandetaylioku(l1.cell(row, invoice_column::kNumber));
    else
        dervaniadedetayliokuxml(l1.cell(row, invoice_column::kNumber));
}

bool FaturaEkrani::chooseFile(const char* title, const char* filter) {
    if (mode_ == ReadMode::NoFileChosen) mode_ = ReadMode::DistributorFile;
    lastDialogTitle_ = title;
    const std::string folder = locations_.ef.empty() ? folder_.txtFolder() : locations_.ef;
    const auto path = ui_.openFile({title, filter, folder, lastDialogName_});
    if (!path || path->empty()) return false;
    secilidosya_ = *path;
    lastDialogName_ = fileNameOf(*path);
    bar1_ = std::string(kListTitle) + " [" + lastDialogName_ + "]";
    return true;
}

bool FaturaEkrani::faturaOku() {
    mode_ = ReadMode::DistributorFile;
    return chooseFile("Fatura Dosyası Seçin", "Bif Dosyaları (bif)|*.bif") && dervanfaturabaslikoku();
}

bool FaturaEkrani::iadeOku() {
    return chooseFile("İade Fatura Dosyası Seçin", "Xml Dosyaları (xml)|*.xml") && dervanfaturabaslikokuiadexml();
}

}  // namespace kavrel
