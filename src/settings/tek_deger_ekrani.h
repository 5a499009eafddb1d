#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/program_folder.h"
#include "common/ui_port.h"
#include "settings/program_settings.h"

namespace kavrel {

// The values of the program folder that live in small state files and have a
// screen of their own from the "İşlemler" menu.
enum class TekDeger {
    BankaKodu,     // bank.vyk: the bank account code
    KasaKodu,      // kasa.vyk: the cash-register code
    BirimSeti,     // brmset.vyk: the unit-set code of the material cards
    KdvMuafiyeti,  // kdvmu.vyk: the three texts of the VAT-exemption note
};

// One text box of such a screen.
struct TekDegerKutusu {
    const char* name;   // the control's name, which tests find it by
    const char* label;  // the caption beside it
    bool multiLine;     // the two exemption texts get boxes of several lines
};

// What a single-value screen shows and which file holds its value.
struct TekDegerTanimi {
    const char* objectName;             // the screen's name: its menu entry's
    const char* caption;                // the window title
    const char* panel;                  // the title of the frame around the boxes; empty for none
    const char* file;                   // the state file
    std::vector<TekDegerKutusu> boxes;  // in the order of the file's lines
};

const TekDegerTanimi& tekDegerTanimi(TekDeger which);

// A single-value screen: it shows what the state file holds, and "Kaydet"
// writes the boxes back and hands the value to the screens that use it
// through the program settings and their change notification. Screens opened
// later read the value from the program settings, so none is created for it.
class TekDegerEkrani {
public:
    TekDegerEkrani(Ui& ui, ProgramFolder folder, ProgramSettings& settings, TekDeger which);
    TekDegerEkrani(const TekDegerEkrani&) = delete;
    TekDegerEkrani& operator=(const TekDegerEkrani&) = delete;

    TekDeger which() const { return which_; }
    const TekDegerTanimi& tanim() const { return tekDegerTanimi(which_); }

    // Opening the screen: the boxes show the state file's value(s); a file
    // that is missing or cannot be read leaves them empty.
    void ekranYukle();

    // The texts of the boxes, in the order of tanim().boxes.
    const std::vector<std::string>& kutular() const { return boxes_; }
    // The user changed the text of a box; false for a box the screen lacks.
    bool kutuYaz(std::size_t box, std::string text);

    // "Kaydet": writes the file, puts the value into the program settings and
    // tells the open screens. A line break typed into a box is stored as a
    // blank, since every value is one line of the file. False (with a "Dikkat"
    // message) when the file could not be written: nothing is passed on then
    // and the screen stays open.
    bool kaydet();

private:
    Status writeFile() const;
    void passOn();

    Ui& ui_;
    ProgramFolder folder_;
    ProgramSettings& settings_;
    TekDeger which_;
    std::vector<std::string> boxes_;
};

}  // namespace kavrel
