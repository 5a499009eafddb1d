/*
 * Drives the customer card screen. A customer file, chosen in the open dialog or dropped on the
 * screen, becomes the selected file and is read into l1, keeping only code and title. The list can
 * then be written as one Logo card document, followed by the file of written codes. Saving and the
 * SQL Server screen both refuse an empty list with a message.
 */
#include "transfer/cards/cari_ekrani.h"

#include "common/screen_dialogs.h"
#include "common/state_file.h"
#include "common/state_files.h"
#include "transfer/cards/customer_card_document.h"
#include "transfer/cards/customer_file.h"

namespace kavrel {

CariEkrani::CariEkrani(Ui& ui, const Clock& clock, ProgramFolder folder, const DosyaKonumlari& locations)
    : l1_(customerListHeaders()),
      ui_(ui),
      clock_(clock),
      folder_(std::move(folder)),
      dialogs_(ui, folder_, locations) {}

void CariEkrani::showError(const std::string& text) { ui_.message(text, kTitleWarning, MessageIcon::Error); }

bool CariEkrani::cariDosyasiAc() {
    const auto path = dialogs_.chooseInput("Cari Dosyası Seçin", kOpenFilter, dialogs_.locations().ec);
    // Without a chosen path, the selected file and the list stay as they were and false is
    // returned.
    if (!path) return false;
    selectedFile_ = *path;
    return caridosyasikoku();
}

bool CariEkrani::dosyaAc(const std::string& path) {
    const auto taken = dialogs_.takeDroppedInput(path, kOpenFilter);
    if (!taken) return false;
    selectedFile_ = *taken;
    return caridosyasikoku();
}

bool CariEkrani::caridosyasikoku() {
    // Each parsed line becomes a row of kTitle + 1 = 2 cells, code then title, and the line number
    // argument is ignored.
    const Status read = readLinesIntoList(ui_, selectedFile_, l1_, [](std::string_view line, std::size_t) {
        CustomerLine customer = parseCustomerLine(line);
        std::vector<std::string> row(customer_column::kTitle + 1);
        row[customer_column::kCode] = std::move(customer.code);
        row[customer_column::kTitle] = std::move(customer.title);
        return row;
    });
    // This is set after failed reads too, so the panel shows however many rows l1 holds at that
    // point.
    rowCountText_ = std::to_string(l1_.rowCount());
    if (!read) showError("Cari dosyası okunamadı. " + read.message());
    return read.isOk();
}

bool CariEkrani::logoXmlKaydet() {
    if (l1_.empty()) {
        ui_.message("Cari Kart Listesinde Kayıt Bulunamadı...!", kTitleWarning, MessageIcon::Warning);
        return false;
    }
    const auto chosen = dialogs_.chooseXmlOutput("Cari Xml Dosyası Kaydet");
    return chosen && kaydet(*chosen);
}

bool CariEkrani::kaydet(const std::string& path) {
    Status written = Status::ok();
    {
        // The block ends the progress run before the result is reported in a message.
        ProgressRun progress(ui_, static_cast<long long>(l1_.rowCount()));
        written = writeCustomerCards(path, l1_, clock_, progress);
    }
    if (!written) {
        showError("Cari Xml dosyası yazılamadı. " + written.message());
        return false;
    }
    // The codes file tells which customers the last document holds, so it is
    // replaced only once that document is in place.
    std::vector<std::string> codes;
    // One code per row is taken from the code column in list order; only a document that was
    // written in full reaches this point.
    codes.reserve(l1_.rowCount());
    for (std::size_t i = 0; i < l1_.rowCount(); ++i) codes.push_back(l1_.cell(i, customer_column::kCode));
    // If this write fails the document already exists, so the message says the XML was written and
    // only the codes were not.
    if (Status s = listedosyasiyaz(folder_, kCustomerCodesFile, codes); !s) {
        showError("Cari Xml dosyası yazıldı, ancak yazılan cari kodları kaydedilemedi. " + s.message());
        return false;
    }
    ui_.message(kXmlDone, kTitleDone, MessageIcon::Information);
    return true;
}

bool CariEkrani::cariGuncelleme() {
    if (l1_.empty()) {
        ui_.message("Cari Listesinde Kayıt Bulunamadı...", kTitleWarning, MessageIcon::Warning);
        return false;
    }
    // With no opener set, the button does nothing and reports false.
    if (!openSqlScreen_) return false;
    openSqlScreen_();
    return true;
}

}  // namespace kavrel
