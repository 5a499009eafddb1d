#pragma once

#include <array>
#include <functional>
#include <string>

#include "common/clock.h"
#include "common/file_locations.h"
#include "common/list_model.h"
#include "common/program_folder.h"
#include "common/screen_dialogs.h"
#include "common/settings_changes.h"
#include "common/ui_port.h"
#include "settings/program_settings.h"
#include "transfer/stock/special_codes.h"

namespace kavrel {

// The material-card screen `stoktrf`: reads the supplier's stock list into l1
// and writes it as Logo material cards (ITEMS), every card with the same
// unit-set code and the five special codes chosen for the batch.
class StokEkrani {
public:
    static constexpr const char* kCaption = "Malzeme Kartları Transfer";
    static constexpr const char* kHeading = "STOK KART AKTARIMI";
    static constexpr const char* kListFrame = "Stok Kart Listesi";
    static constexpr const char* kStatusLabel = "Stok Kart Sayısı:";
    static constexpr const char* kOpenButton = "Stok Dosyası Aç";
    static constexpr const char* kSaveButton = "Logo Xml Kaydet";
    static constexpr std::array<const char*, 5> kSpecialCodeLabels = {"Özel Kod", "Özel Kod 2", "Özel Kod 3",
                                                                      "Özel Kod 4", "Özel Kod 5"};
    static constexpr const char* kOpenDialogTitle = "Stok Dosyası Seçimi";
    static constexpr const char* kOpenFilter = "Text Dosyaları (txt)|*.txt";
    static constexpr const char* kSaveDialogTitle = "Stok Xml Dosyası Kaydet";

    // The screen follows the program settings while it lives: new stock
    // special codes reload its drop-downs (ozkodyukle), a new unit-set code
    // replaces its own.
    StokEkrani(Ui& ui, const Clock& clock, ProgramFolder folder, ProgramSettings& settings);
    StokEkrani(const StokEkrani&) = delete;
    StokEkrani& operator=(const StokEkrani&) = delete;

    // The stock list; it changes only through the operations below.
    const ListModel& l1() const { return l1_; }

    // The five special-code drop-downs, in the order of kSpecialCodeLabels:
    // the card's special code, then its auxiliary codes 2 to 5.
    const std::array<SpecialCodeChoice, 5>& ozelKodlar() const { return ozelKodlar_; }
    // An entry of drop-down `box` chosen; an index past its entries is ignored.
    void ozelKodSec(std::size_t box, std::size_t entry);
    // A code typed into drop-down `box` (its entry's whole text or the code it
    // starts with); false, and nothing changed, when no entry fits.
    bool ozelKodYaz(std::size_t box, std::string_view code);

    // Screen load, run once by the window or the batch command (yukle).
    void ekranYukle() { yukle(); }
    // Loading the screen: the unit-set code of the program settings, then the special codes.
    void yukle();
    // Fills the five drop-downs from stokozkod.dbs; run again whenever the
    // stock special-code screen closes.
    void ozkodyukle();
    // Told after ozkodyukle, so a window can refill its drop-downs.
    void setSpecialCodesListener(std::function<void()> listener) { specialCodesChanged_ = std::move(listener); }

    // The hidden unit-set holder; the unit-set screen replaces it when it saves.
    const std::string& birimSeti() const { return birimSeti_; }
    void setBirimSeti(std::string code) { birimSeti_ = std::move(code); }

    // Second status panel: the number of rows after a read, empty before.
    const std::string& rowCountText() const { return rowCountText_; }
    const std::string& selectedFile() const { return selectedFile_; }
    void setSelectedFile(std::string path) { selectedFile_ = std::move(path); }

    // "Stok Dosyası Aç": asks for a stock file and reads it.
    bool stokDosyasiAc();
    // Reads the selected file into l1; a file that cannot be read is reported.
    bool stokdosyasikoku();
    // A file dropped on the screen: read as if chosen in the open dialog,
    // when it is a file of the dialog's kind (otherwise refused with a message).
    bool dosyaAc(const std::string& path);
    // "Logo Xml Kaydet": asks for the output file and writes every row.
    bool logoXmlKaydet();
    // Writes the document to path, then the written codes to stokkontrol.vyk.
    bool kaydet(const std::string& path);

private:
    void showError(const std::string& text);
    void follow(SettingsChange what);

    ListModel l1_;
    std::array<SpecialCodeChoice, 5> ozelKodlar_;
    Ui& ui_;
    const Clock& clock_;
    ProgramFolder folder_;
    ProgramSettings& settings_;
    ScreenFileDialogs dialogs_;
    std::string birimSeti_;
    std::string selectedFile_;
    std::string rowCountText_;
    std::function<void()> specialCodesChanged_;
    SettingsChanges::Subscription followed_;  // last: ends before the members it uses
};

}  // namespace kavrel
