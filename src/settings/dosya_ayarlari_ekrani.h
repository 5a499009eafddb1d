#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "common/file_locations.h"
#include "common/program_folder.h"
#include "common/ui_port.h"
#include "settings/program_settings.h"

namespace kavrel {

// The file-locations screen "Dosya Ayarları": the six folders of row yol of
// data.dbs, three for the source text files and three for the Logo XML
// files, each box with a browse button.
class DosyaAyarlariEkrani {
public:
    static constexpr const char* kCaption = "Dosya Ayarları";
    static constexpr const char* kSourceGroup = "Text Dosya Konumu";
    static constexpr const char* kOutputGroup = "Logo Xml Dosyaları Konumu";
    static constexpr std::array<const char*, 3> kBoxLabels = {"Cari:", "Stok:", "Fatura:"};
    static constexpr const char* kSaveButton = "Kaydet";
    static constexpr const char* kCloseButton = "Kapat";
    static constexpr const char* kSourceFilter = "txt Dosyaları (txt)|*.txt";
    static constexpr const char* kOutputFilter = "Exel Dosyaları (xml)|*.xml";

    // The boxes in the order of the table: ec, es, ef (source), xc, xs, xf (output).
    enum Box : std::size_t { Ec, Es, Ef, Xc, Xs, Xf, kBoxCount };

    DosyaAyarlariEkrani(Ui& ui, ProgramFolder folder, ProgramSettings& settings);
    DosyaAyarlariEkrani(const DosyaAyarlariEkrani&) = delete;
    DosyaAyarlariEkrani& operator=(const DosyaAyarlariEkrani&) = delete;

    // Screen load, run once by the window: the stored folders into the boxes.
    void ekranYukle();

    const DosyaKonumlari& kutular() const { return boxes_; }
    // The text of one box; a box past xf is xf.
    const std::string& kutu(std::size_t box) const;
    void kutuYaz(std::size_t box, std::string text);

    // A box's browse button: a file chosen in the open dialog goes into the box.
    bool gozat(std::size_t box);
    // "Kaydet": stores the six folders and hands them to every screen at
    // once. False, with the reason shown, when they could not be stored;
    // the screen then stays open with what was typed.
    bool kaydet();
    // The screen closes: what was typed and not saved is dropped.
    void kapat();

private:
    Ui& ui_;
    ProgramFolder folder_;
    ProgramSettings& settings_;
    DosyaKonumlari boxes_;
    DosyaKonumlari stored_;  // what row yol holds, as far as the screen knows
};

}  // namespace kavrel
