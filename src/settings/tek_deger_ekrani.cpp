/*
 * Describes the four single-value screens in constant tables and keeps their text boxes in a
 * TekDegerEkrani. ekranYukle fills boxes_ from the screen's state file; kutuYaz records edits;
 * kaydet turns every box into one line, writes the file and, only if that succeeds, copies the
 * values into the program settings and sends the matching change notification through passOn.
 * KdvMuafiyeti is the one screen with three boxes and a file of several lines; the others hold one
 * value.
 */
#include "settings/tek_deger_ekrani.h"

#include "common/state_file.h"
#include "common/state_files.h"

namespace kavrel {

namespace {

// Each table holds the object name, window title, frame title (empty for none), state file and its
// boxes.
const TekDegerTanimi kBankaKodu{
    "bankkod", "Banka Hesap Kodu", "", kBankAccountFile, {{"deger", "Bankahesapkodu:", false}}};
// The window has always been titled with the trailing blank.
const TekDegerTanimi kKasaKodu{"kasakod", "Kasa ", "", kCashRegisterFile, {{"deger", "Kasa Kodu:", false}}};
const TekDegerTanimi kBirimSeti{
    "stbrmset", "Stok Birim Seti Kodu", "", kUnitSetFile, {{"deger", "Birimsetikodu:", false}}};
// Three boxes in file-line order; passOn stores them by index 0, 1, 2 in the same order.
const TekDegerTanimi kKdvMuafiyeti{
    "kdvmua",
    "VYK",
    "Kdv Muafiyet Yazısı",
    kExemptionFile,
    {{"genel", "Fatura Genel", true}, {"satir", "Fatura Satır", true}, {"kodu", "Kodu", false}}};

// Every value is one line of its file: a line break typed into a box would
// push the values after it onto the wrong lines.
std::string oneLine(const std::string& text) {
    // Each line break becomes one blank, and a "\r\n" pair counts as one: "a\r\nb" gives "a b",
    // while "a\n\nb" gives "a  b" with two blanks.
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // Skipping the '\n' of a pair keeps "\r\n" to a single blank.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            line += ' ';
        } else {
            line += c;
        }
    }
    return line;
}

const char* failureText(TekDeger which) {
    switch (which) {
        case TekDeger::BankaKodu:
            return "Banka hesap kodu kaydedilemedi. ";
        case TekDeger::KasaKodu:
            return "Kasa kodu kaydedilemedi. ";
        case TekDeger::BirimSeti:
            return "Stok birim seti kodu kaydedilemedi. ";
        case TekDeger::KdvMuafiyeti:
            return "Kdv muafiyet yazısı kaydedilemedi. ";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

}  // namespace

const TekDegerTanimi& tekDegerTanimi(TekDeger which) {
    switch (which) {
        case TekDeger::BankaKodu:
            return kBankaKodu;
        case TekDeger::KasaKodu:
            return kKasaKodu;
        case TekDeger::BirimSeti:
            return kBirimSeti;
        case TekDeger::KdvMuafiyeti:
            return kKdvMuafiyeti;
    }
    // The same outside-value fallback, giving the bank-code table.
    return kBankaKodu;
}

// boxes_ is sized from the definition: one box for three screens, three for KdvMuafiyeti;
// writeFile and passOn index it on that basis.
TekDegerEkrani::TekDegerEkrani(Ui& ui, ProgramFolder folder, ProgramSettings& settings, TekDeger which)
    : ui_(ui),
      folder_(std::move(folder)),
      settings_(settings),
      which_(which),
      boxes_(tekDegerTanimi(which).boxes.size()) {}

void TekDegerEkrani::ekranYukle() {
    const char* file = tanim().file;
    if (which_ != TekDeger::KdvMuafiyeti) {
        // The single-value files are read whole, with an empty default.
        boxes_[0] = durumdosyasioku(folder_, file, "");
        return;
    }
    // The exemption texts are read whole, a line each, as the invoice screen reads them.
    const auto lines = durumdosyasisatirlari(folder_, file);
    // A missing file or one with fewer lines leaves the remaining boxes empty.
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i] = lines && i < lines->size() ? (*lines)[i] : std::string();
}

bool TekDegerEkrani::kutuYaz(std::size_t box, std::string text) {
    if (box >= boxes_.size()) return false;
    boxes_[box] = std::move(text);
    return true;
}

Status TekDegerEkrani::writeFile() const {
    // Single values go out as the whole file; the exemption texts as a list, one box per line.
    if (which_ != TekDeger::KdvMuafiyeti) return durumdosyasiyaz(folder_, tanim().file, boxes_[0]);
    return listedosyasiyaz(folder_, tanim().file, boxes_);
}

// Runs only after the file was written, so the settings never hold a value the file lacks.
void TekDegerEkrani::passOn() {
    switch (which_) {
        case TekDeger::BankaKodu:
            settings_.bankaKodu = boxes_[0];
            settings_.changes.notify(SettingsChange::BankCode);
            break;
        case TekDeger::KasaKodu:
            settings_.kasaKodu = boxes_[0];
            settings_.changes.notify(SettingsChange::CashRegisterCode);
            break;
        case TekDeger::BirimSeti:
            settings_.birimSeti = boxes_[0];
            settings_.changes.notify(SettingsChange::UnitSet);
            break;
        case TekDeger::KdvMuafiyeti:
            settings_.kdvMuafiyeti = {boxes_[0], boxes_[1], boxes_[2]};
            settings_.changes.notify(SettingsChange::ExemptionTexts);
            break;
    }
}

bool TekDegerEkrani::kaydet() {
    // The boxes are flattened in place, so after a save kutular shows blanks where line breaks
    // were typed, whether the write succeeds or not.
    for (auto& box : boxes_) box = oneLine(box);
    if (Status s = writeFile(); !s) {
        // The screen's own failure sentence ends in a blank so the status text follows it
        // directly.
        ui_.message(failureText(which_) + s.message(), kTitleWarning, MessageIcon::Error);
        return false;
    }
    passOn();
    return true;
}

}  // namespace kavrel
