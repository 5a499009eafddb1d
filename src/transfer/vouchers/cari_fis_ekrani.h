#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/cash_counter.h"
#include "common/clock.h"
#include "common/file_locations.h"
#include "common/list_model.h"
#include "common/program_folder.h"
#include "common/screen_dialogs.h"
#include "common/settings_changes.h"
#include "common/status.h"
#include "common/ui_port.h"
#include "settings/program_settings.h"

namespace kavrel {

// The current-account voucher screen `cafis`: reads the supplier's
// collection workbook into l1, numbering every row from the shared
// cash-register transaction counter, and writes the ticked rows as Logo
// cash-register collections (SD_TRANSACTIONS).
class CariFisEkrani {
public:
    static constexpr const char* kCaption = "Cari Fiş Transferi";
    static constexpr const char* kHeading = "CARİ HESAP FİŞ AKTARIMLARI";
    static constexpr const char* kListFrame = "Cari Haraket Listesi";
    static constexpr const char* kStatusLabel = "Cari Haraket Sayısı:";
    static constexpr const char* kOpenButton = "Tahsilat Dosyası Aç";
    static constexpr const char* kSaveButton = "CH Kasa Nakit Xml Kaydet";
    static constexpr const char* kSheetLabel = "Exel Sayfa Adı";
    static constexpr const char* kSelectAll = "Tümünü Seç";
    static constexpr const char* kMenuEntry = "Cari Hesap Fiş Aktarım     ";
    static constexpr const char* kBigButton = "Cari Hesap Fiş Aktarımı";
    static constexpr const char* kOpenTitle = "Cari Haraket Dosyası Seçin";
    static constexpr const char* kOpenFilter = "Exel Dosyaları (xlsx)|*.xlsx;*.xls";
    static constexpr const char* kSaveTitle = "Kasa Nakit Tahsilat Xml Dosyası Kaydet";
    static constexpr const char* kDefaultSheet = "Sayfa1";

    // While it lives the screen takes a new cash-register code of the
    // program settings as its own.
    CariFisEkrani(Ui& ui, const Clock& clock, ProgramFolder folder, ProgramSettings& settings);
    CariFisEkrani(const CariFisEkrani&) = delete;
    CariFisEkrani& operator=(const CariFisEkrani&) = delete;

    // The collection list; it changes only through the operations below.
    const ListModel& l1() const { return l1_; }
    // A row's check box clicked.
    void satirIsaretle(std::size_t row, bool checked);

    // Screen load, run once by the window or the batch command (yukle).
    void ekranYukle() { yukle(); }
    // Sheet name from exelsayfano.vyk and the cash register code of the program settings.
    void yukle();
    void sayfanooku();

    // The sheet name box: a change enables its store button, storing
    // disables it again.
    const std::string& sayfaAdi() const { return sayfaAdi_; }
    void setSayfaAdi(std::string name);
    bool sayfaAdiKaydetEtkin() const { return sayfaAdiKaydetEtkin_; }
    bool sayfaAdiKaydet();

    // The cash register code label; the cash-register code screen sets it
    // when it saves a new code.
    const std::string& kasaKodu() const { return kasaKodu_; }
    void setKasaKodu(std::string code) { kasaKodu_ = std::move(code); }

    // The counter as the last read left it.
    std::int64_t kasaSayaci() const { return kasasayaci_; }

    const std::string& selectedFile() const { return selectedFile_; }
    void setSelectedFile(std::string path) { selectedFile_ = std::move(path); }
    // Second status panel: the number of rows after a read, empty before.
    const std::string& rowCountText() const { return rowCountText_; }

    // "Tahsilat Dosyası Aç": asks for a workbook and reads it.
    bool tahsilatDosyasiAc();
    // Reads the selected workbook's sheet into l1 (the heading row skipped).
    bool exeloku();
    // A file dropped on the screen: read as if chosen in the open dialog,
    // when it is a file of the dialog's kind (otherwise refused with a message).
    bool dosyaAc(const std::string& path);
    // "5/9/2024 10:15:00" (month/day/year) gives "09.05.2024"; a date
    // already written day.month.year is kept; anything else gives "".
    static std::string tarihayarla(std::string_view text);

    // "Tümünü Seç": every row takes the check box's new state. The box
    // follows the rows: ticked only while there are rows and every one is
    // ticked, so a new read (rows come unticked) or an unticked row clears it.
    bool tumunuSec() const { return tumunuSec_; }
    void setTumunuSec(bool checked);

    // "CH Kasa Nakit Xml Kaydet": checks the list, asks for the output file
    // and writes the ticked rows.
    bool kasaNakitXmlKaydet();
    // Writes the ticked rows to path; the counter is stored, under the
    // program folder's save lock, before the document is placed.
    bool exeldenkasanakitkaydet(const std::string& path);

private:
    void showError(const std::string& text);
    void followRows();

    ListModel l1_;
    Ui& ui_;
    const Clock& clock_;
    ProgramFolder folder_;
    ProgramSettings& settings_;
    ScreenFileDialogs dialogs_;
    std::string sayfaAdi_;
    bool sayfaAdiKaydetEtkin_ = false;
    std::string kasaKodu_;
    CashCounterGuard counterGuard_;
    std::int64_t kasasayaci_ = 0;
    std::string selectedFile_;
    std::string rowCountText_;
    bool tumunuSec_ = false;
    SettingsChanges::Subscription followed_;  // last: ends before the members it uses
};

}  // namespace kavrel
