/*
 * Keeps the six boxes of the file-locations screen in one DosyaKonumlari and the last stored copy
 * in another. Loading fills both, while typing and browsing change only the boxes. Saving writes
 * the boxes and copies them to the stored copy and the shared settings. Closing puts the stored
 * copy back.
 */
#include "settings/dosya_ayarlari_ekrani.h"

#include "settings/settings_tables.h"

namespace kavrel {
namespace {

using Screen = DosyaAyarlariEkrani;

// The folder of a box, in the locations as they are held or only looked at.
template <typename Locations>
auto& folderOf(Locations& locations, std::size_t box) {
    // Returns a reference so one switch serves reading and writing; any index past Xs falls to xf,
    // which is why the writers check kBoxCount first.
    switch (box) {
        case Screen::Ec:
            return locations.ec;
        case Screen::Es:
            return locations.es;
        case Screen::Ef:
            return locations.ef;
        case Screen::Xc:
            return locations.xc;
        case Screen::Xs:
            return locations.xs;
        default:
            return locations.xf;
    }
}

}  // namespace

DosyaAyarlariEkrani::DosyaAyarlariEkrani(Ui& ui, ProgramFolder folder, ProgramSettings& settings)
    : ui_(ui), folder_(std::move(folder)), settings_(settings) {}

void DosyaAyarlariEkrani::ekranYukle() {
    DosyaKonumlari read;
    const Status s = readFileLocations(folder_, read);
    // On a read failure both copies keep what they held and only the message is shown.
    if (!s) {
        ui_.message("Dosya konumları okunamadı. " + s.message(), kTitleWarning, MessageIcon::Error);
        return;
    }
    boxes_ = read;
    stored_ = std::move(read);
}

const std::string& DosyaAyarlariEkrani::kutu(std::size_t box) const { return folderOf(boxes_, box); }

void DosyaAyarlariEkrani::kutuYaz(std::size_t box, std::string text) {
    if (box < kBoxCount) folderOf(boxes_, box) = std::move(text);
}

bool DosyaAyarlariEkrani::gozat(std::size_t box) {
    if (box >= kBoxCount) return false;
    // Boxes before Xc are the source text folders; an empty one starts browsing in the program's
    // txt folder, an empty output box in the Logo XML folder.
    const bool source = box < Xc;
    const std::string& current = kutu(box);
    const std::string start = !current.empty() ? current : source ? folder_.txtFolder() : folder_.logoXmlFolder();
    const auto chosen = ui_.openFile({"", source ? kSourceFilter : kOutputFilter, start, ""});
    if (!chosen || chosen->empty()) return false;
    folderOf(boxes_, box) = *chosen;
    return true;
}

bool DosyaAyarlariEkrani::kaydet() {
    const Status s = updateFileLocations(folder_, boxes_);
    if (!s) {
        ui_.message("Dosya konumları kaydedilemedi. " + s.message(), kTitleWarning, MessageIcon::Error);
        return false;
    }
    stored_ = boxes_;
    // The shared settings get the boxes and the change notice only after the write succeeded, so
    // other screens never see unsaved folders.
    settings_.locations = boxes_;
    settings_.changes.notify(SettingsChange::FileLocations);
    return true;
}

void DosyaAyarlariEkrani::kapat() { boxes_ = stored_; }

}  // namespace kavrel
