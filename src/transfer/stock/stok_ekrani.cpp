/*
 * Runs the stock screen: it reads a supplier's stock list into the material list l1_, keeps the
 * unit set and the special-code drop-downs, and writes the list as a material-card document. yukle
 * loads the unit set and the drop-downs, and the settings subscription refreshes them when either
 * changes. Opening a file, by dialog or by drop, sets selectedFile_ and reads it at once. Saving
 * uses the unit set and codes chosen at that moment, then records the saved material codes.
 */
#include "transfer/stock/stok_ekrani.h"

#include "common/screen_dialogs.h"
#include "common/state_file.h"
#include "common/state_files.h"
#include "transfer/stock/material_card_document.h"
#include "transfer/stock/stock_file.h"

namespace kavrel {

// dialogs_ takes the member folder_, not the parameter, which has been moved from.
StokEkrani::StokEkrani(Ui& ui, const Clock& clock, ProgramFolder folder, ProgramSettings& settings)
    : l1_(materialListHeaders()),
      ui_(ui),
      clock_(clock),
      folder_(std::move(folder)),
      settings_(settings),
      dialogs_(ui, folder_, settings.locations),
      followed_(settings.changes.subscribe([this](SettingsChange what) { follow(what); })) {
    // The indexes are material_column kNumber, kFactor and kVatRate.
    l1_.setNumberColumns({0, 4, 5});  // Sıra, Birim Çarpanı, Kdv
}

void StokEkrani::follow(SettingsChange what) {
    if (what == SettingsChange::StockSpecialCodes) ozkodyukle();
    // The unit set is copied here, so a later save uses the value from the last change notice.
    if (what == SettingsChange::UnitSet) birimSeti_ = settings_.birimSeti;
}

void StokEkrani::showError(const std::string& text) { ui_.message(text, kTitleWarning, MessageIcon::Error); }

void StokEkrani::yukle() {
    birimSeti_ = settings_.birimSeti;
    ozkodyukle();
}

// A failed read leaves every drop-down with only its empty entry. Each box keeps its choice when
// the same text is read again. Listeners are told before the error message appears, so the boxes
// already show the new entries.
void StokEkrani::ozkodyukle() {
    std::vector<std::string> codes;
    const Status read = readStockSpecialCodes(folder_, codes);
    if (!read) codes.clear();
    for (auto& choice : ozelKodlar_) choice.setCodes(codes);
    if (specialCodesChanged_) specialCodesChanged_();
    if (!read) showError(read.message());
}

// at() throws std::out_of_range for a box index past the last drop-down.
void StokEkrani::ozelKodSec(std::size_t box, std::size_t entry) { ozelKodlar_.at(box).setCurrent(entry); }

bool StokEkrani::ozelKodYaz(std::size_t box, std::string_view code) { return ozelKodlar_.at(box).chooseCode(code); }

bool StokEkrani::stokDosyasiAc() {
    const auto path = dialogs_.chooseInput(kOpenDialogTitle, kOpenFilter, dialogs_.locations().es);
    if (!path) return false;
    selectedFile_ = *path;
    return stokdosyasikoku();
}

bool StokEkrani::dosyaAc(const std::string& path) {
    const auto taken = dialogs_.takeDroppedInput(path, kOpenFilter);
    if (!taken) return false;
    selectedFile_ = *taken;
    return stokdosyasikoku();
}

bool StokEkrani::stokdosyasikoku() {
    // Each line becomes one row, numbered with the number the reader passes.
    const Status read = readLinesIntoList(ui_, selectedFile_, l1_, [](std::string_view line, std::size_t number) {
        StockLine stock = parseStockLine(line);
        std::vector<std::string> row(material_column::kCount);
        row[material_column::kNumber] = std::to_string(number);
        row[material_column::kCode] = std::move(stock.code);
        row[material_column::kDescription] = std::move(stock.description);
        row[material_column::kUnit] = std::move(stock.unit);
        row[material_column::kFactor] = std::move(stock.factor);
        row[material_column::kVatRate] = std::move(stock.vatRate);
        return row;
    });
    // Set whether or not the read succeeded.
    rowCountText_ = std::to_string(l1_.rowCount());
    if (!read) showError("Stok dosyası okunamadı. " + read.message());
    return read.isOk();
}

bool StokEkrani::logoXmlKaydet() {
    if (l1_.empty()) {
        ui_.message("Stok Kart Listesinde Kayıt Bulunamadı...!", kTitleWarning, MessageIcon::Warning);
        return false;
    }
    const auto chosen = dialogs_.chooseXmlOutput(kSaveDialogTitle);
    return chosen && kaydet(*chosen);
}

bool StokEkrani::kaydet(const std::string& path) {
    MaterialCardCodes codes{birimSeti_, {}};
    for (std::size_t i = 0; i < ozelKodlar_.size(); ++i) codes.specialCodes[i] = ozelKodlar_[i].code();
    Status written = Status::ok();
    {
        ProgressRun progress(ui_, static_cast<long long>(l1_.rowCount()));
        written = writeMaterialCards(path, l1_, codes, clock_, progress);
    }
    if (!written) {
        showError("Stok Xml dosyası yazılamadı. " + written.message());
        return false;
    }
    // The codes file tells which materials the last document holds, so it is
    // replaced only once that document is in place.
    std::vector<std::string> materialCodes;
    materialCodes.reserve(l1_.rowCount());
    for (std::size_t i = 0; i < l1_.rowCount(); ++i) materialCodes.push_back(l1_.cell(i, material_column::kCode));
    if (Status s = listedosyasiyaz(folder_, kMaterialCodesFile, materialCodes); !s) {
        showError("Stok Xml dosyası yazıldı, ancak yazılan malzeme kodları kaydedilemedi. " + s.message());
        return false;
    }
    ui_.message(kXmlDone, kTitleDone, MessageIcon::Information);
    return true;
}

}  // namespace kavrel
