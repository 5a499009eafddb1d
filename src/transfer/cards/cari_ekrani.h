#pragma once

#include <functional>
#include <string>

#include "common/clock.h"
#include "common/file_locations.h"
#include "common/list_model.h"
#include "common/program_folder.h"
#include "common/screen_dialogs.h"
#include "common/status.h"
#include "common/ui_port.h"

namespace kavrel {

// The current-account card screen `cr`: reads the distributor's customer list
// into l1 and writes it as Logo current-account cards (AR_APS).
class CariEkrani {
public:
    static constexpr const char* kCaption = "Cari Kart Transferi";
    static constexpr const char* kHeading = "CARİ HESAP AKTARIMI";
    static constexpr const char* kListFrame = "Cari Kart Listesi";
    static constexpr const char* kStatusLabel = "Cari Kart Sayısı:";
    static constexpr const char* kOpenButton = "Cari Dosyası Aç";
    static constexpr const char* kSaveButton = "Logo Xml Kaydet";
    static constexpr const char* kUpdateButton = "Cari Güncelleme";
    static constexpr const char* kOpenFilter = "Text Dosyaları (txt)|*.txt";

    CariEkrani(Ui& ui, const Clock& clock, ProgramFolder folder, const DosyaKonumlari& locations);
    CariEkrani(const CariEkrani&) = delete;
    CariEkrani& operator=(const CariEkrani&) = delete;

    // Screen load, run once by the window or the batch command: the card
    // screen has nothing to read before a file is opened.
    void ekranYukle() {}

    // The customer list; it changes only through the operations below.
    const ListModel& l1() const { return l1_; }

    // Second status panel: the number of rows after a read, empty before.
    const std::string& rowCountText() const { return rowCountText_; }
    const std::string& selectedFile() const { return selectedFile_; }
    void setSelectedFile(std::string path) { selectedFile_ = std::move(path); }

    // "Cari Dosyası Aç": asks for a customer file and reads it.
    bool cariDosyasiAc();
    // Reads the selected file into l1; a file that cannot be read is reported.
    bool caridosyasikoku();
    // A file dropped on the screen: read as if chosen in the open dialog,
    // when it is a file of the dialog's kind (otherwise refused with a message).
    bool dosyaAc(const std::string& path);
    // "Logo Xml Kaydet": asks for the output file and writes every row.
    bool logoXmlKaydet();
    // Writes the document to path, then the written codes to carikontrol.vyk.
    bool kaydet(const std::string& path);
    // "Cari Güncelleme": refuses an empty list, otherwise opens the SQL Server screen.
    bool cariGuncelleme();

    // How the desktop program opens the SQL Server screen.
    void setSqlScreenOpener(std::function<void()> opener) { openSqlScreen_ = std::move(opener); }
    bool canOpenSqlScreen() const { return static_cast<bool>(openSqlScreen_); }
    // Whether "Cari Güncelleme" has something to do: the message about the
    // empty list, or the SQL Server screen once there is a way to open it.
    bool canUseCariGuncelleme() const { return l1_.empty() || canOpenSqlScreen(); }

private:
    void showError(const std::string& text);

    ListModel l1_;
    Ui& ui_;
    const Clock& clock_;
    ProgramFolder folder_;
    ScreenFileDialogs dialogs_;
    std::string selectedFile_;
    std::string rowCountText_;
    std::function<void()> openSqlScreen_;
};

}  // namespace kavrel
