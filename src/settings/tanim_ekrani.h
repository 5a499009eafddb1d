#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/list_model.h"
#include "common/program_folder.h"
#include "common/ui_port.h"
#include "settings/definition_screens.h"
#include "settings/program_settings.h"

namespace kavrel {

// A definition screen of the "İşlemler" menu: the rows of one settings table
// in the list l1, and the record panel "Kayıt" to add a row or change the
// selected one. Which table, boxes and columns is told by its
// DefinitionScreen; the eight screens share this model.
class TanimEkrani {
public:
    static constexpr const char* kNewButton = "Yeni";
    static constexpr const char* kChangeButton = "Değiştir";
    static constexpr const char* kDeleteButton = "Sil";
    static constexpr const char* kCloseButton = "Kapat";
    static constexpr const char* kRecordPanel = "Kayıt";
    static constexpr const char* kSaveButton = "Kaydet";
    static constexpr const char* kCancelButton = "İptal";
    static constexpr const char* kGeneralVatLabel = "Genel Kdv Oranı: %";
    static constexpr const char* kDeleteQuestion = "Kaydi Silmek İstediğinize Eminmisiniz ?";
    static constexpr const char* kDeleteTitle = "DİKKAT";
    static constexpr const char* kNewMode = "1";
    static constexpr const char* kChangeMode = "2";

    TanimEkrani(Ui& ui, ProgramFolder folder, ProgramSettings& settings, const DefinitionScreen& screen);
    TanimEkrani(const TanimEkrani&) = delete;
    TanimEkrani& operator=(const TanimEkrani&) = delete;

    const DefinitionScreen& screen() const { return screen_; }

    // Screen load, run once by the window: the list, then, on the ledger-code
    // screen, the general VAT rate.
    void ekranYukle();
    // Reads the table into l1, a line per row in the table's order with the
    // row's id kept beside it; a table that cannot be read is reported.
    bool yukle();

    const ListModel& l1() const { return l1_; }
    // The id of the row a list line shows.
    const std::string& satirId(std::size_t row) const { return ids_.at(row); }
    // The selected list line, if any; reloading the list leaves none.
    std::optional<std::size_t> seciliSatir() const { return selected_; }
    void satirSec(std::optional<std::size_t> row);

    // The record panel is shown instead of the list panel.
    bool kayitPaneli() const { return recordPanel_; }
    // "1" while a new row is entered, "2" while the selected one is changed,
    // empty before either.
    const std::string& mod() const { return mode_; }
    // The record boxes' values in the order of screen().boxes; a check box
    // holds "1" or "0".
    const std::vector<std::string>& kutular() const { return boxes_; }
    void kutuYaz(std::size_t box, std::string text);
    // The record box that has the keyboard focus, or nullopt for the list.
    std::optional<std::size_t> odak() const { return focus_; }

    // "Genel Kdv Oranı: %": every change of the text is stored at once.
    const std::string& genelKdv() const { return generalVat_; }
    bool genelKdvYaz(std::string text);

    bool yeni();      // "Yeni"
    bool degistir();  // "Değiştir"
    bool sil();       // "Sil"
    bool kaydet();    // "Kaydet"
    bool iptal();     // "İptal"
    // The screen closes: a record being entered is dropped, and the screens
    // that use the table are told if this opening stored a change.
    void kapat();

private:
    void showError(const std::string& what, const Status& status);
    void emptyTextBoxes();
    void showList();
    std::vector<std::string> lineOf(const std::vector<std::string>& values) const;
    std::string boxValueOf(std::size_t box, const std::string& cell) const;

    Ui& ui_;
    ProgramFolder folder_;
    ProgramSettings& settings_;
    const DefinitionScreen& screen_;
    ListModel l1_;
    std::vector<std::string> ids_;
    std::optional<std::size_t> selected_;
    bool recordPanel_ = false;
    std::string mode_;
    std::vector<std::string> boxes_;
    std::optional<std::size_t> focus_;
    std::string generalVat_ = "18";
    bool stored_ = false;  // a change was stored since the screen opened
};

}  // namespace kavrel
