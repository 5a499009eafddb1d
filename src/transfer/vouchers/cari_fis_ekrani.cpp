/*
 * Implements the collection voucher screen. A read turns each worksheet row below the heading into
 * a list row with a day.month.year date, trimmed cells, a four-decimal amount and two transaction
 * numbers taken from the cash counter. A save writes the ticked rows through
 * writeCollectionVouchers. The counter from kasacariislemno is advanced once per row during the
 * read and held in kasasayaci_. counterGuard_ remembers it after the read, is checked again under
 * the save lock, and the save records the counter with the document. The sheet name is read from
 * and stored to a state file, and the cash-register code follows the settings.
 */
#include "transfer/vouchers/cari_fis_ekrani.h"

#include <cstdio>
#include <vector>

#include "common/cash_counter.h"
#include "common/counter_file.h"
#include "common/number_text.h"
#include "common/numbered_save.h"
#include "common/screen_dialogs.h"
#include "common/state_file.h"
#include "common/state_files.h"
#include "common/text_helpers.h"
#include "spreadsheet/workbook_reader.h"
#include "transfer/vouchers/collection_voucher_document.h"

namespace kavrel {
namespace {

// Spreadsheet columns of the collection list (A = 0).
constexpr std::size_t kAmountColumn = 0;
// Customer code, title and date sit in columns F, G and L.
constexpr std::size_t kCodeColumn = 5;
constexpr std::size_t kTitleColumn = 6;
constexpr std::size_t kDateColumn = 11;

// An empty text is not a number, so an empty date part makes the whole date invalid.
bool digitsOnly(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// A number text with at least two digits ("9" gives "09"); other text stays.
std::string twoDigitPart(std::string_view part) {
    if (!digitsOnly(part)) return std::string(part);
    // The first nonzero digit is searched for, but never past the last character, so "00" keeps
    // one zero and becomes "00", and "007" becomes "07".
    const auto first = std::min(part.find_first_not_of('0'), part.size() - 1);
    const std::string digits(part.substr(first));
    return digits.size() < 2 ? "0" + digits : digits;
}

// There is always at least one part, and empty parts are kept: "1..2" gives "1", "", "2", and a
// trailing separator gives an empty last part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Turkish offices type dates as day.month.year; such a text is a date too.
std::string dottedDateText(std::string_view text) {
    const auto parts = split(text, '.');
    // The day and month have one or two digits, and the year has two or four. For example,
    // "5.9.2024" gives "05.09.2024", "5.9.24" gives "05.09.24", and "5.9.202" gives "".
    if (parts.size() != 3 || !digitsOnly(parts[0]) || !digitsOnly(parts[1]) || !digitsOnly(parts[2]) ||
        parts[0].size() > 2 || parts[1].size() > 2 || (parts[2].size() != 2 && parts[2].size() != 4))
        return {};
    return twoDigitPart(parts[0]) + "." + twoDigitPart(parts[1]) + "." + std::string(parts[2]);
}

// An amount cell shown with four decimals; a text that is not a number stays as it is.
std::string amountText(const std::string& cell) {
    const auto value = parseNumber(cell);
    // The cell is returned unchanged when parseNumber yields no value, so a bad amount still shows
    // in the list.
    return value ? formatNumber(*value, "#0.0000") : cell;
}

}  // namespace

CariFisEkrani::CariFisEkrani(Ui& ui, const Clock& clock, ProgramFolder folder, ProgramSettings& settings)
    : l1_(collectionListHeaders()),
      ui_(ui),
      clock_(clock),
      folder_(std::move(folder)),
      settings_(settings),
      dialogs_(ui, folder_, settings.locations),
      followed_(settings.changes.subscribe([this](SettingsChange what) {
          // Only a change of the cash-register code is followed. Rows already read keep the code
          // they were given.
          if (what == SettingsChange::CashRegisterCode) kasaKodu_ = settings_.kasaKodu;
      })) {
    l1_.setNumberColumns({0, 4});  // SIRA, TUTAR
}

void CariFisEkrani::showError(const std::string& text) { ui_.message(text, kTitleWarning, MessageIcon::Error); }

void CariFisEkrani::yukle() {
    sayfanooku();
    // The sheet name is read first, then the register code is taken from the settings.
    kasaKodu_ = settings_.kasaKodu;
}

void CariFisEkrani::sayfanooku() {
    sayfaAdi_ = durumdosyasioku(folder_, kSheetNameFile, kDefaultSheet);
    // The text now matches the stored file, so there is nothing to store.
    sayfaAdiKaydetEtkin_ = false;
}

void CariFisEkrani::setSayfaAdi(std::string name) {
    sayfaAdi_ = std::move(name);
    // Any set enables storing, even one that repeats the current name.
    sayfaAdiKaydetEtkin_ = true;
}

bool CariFisEkrani::sayfaAdiKaydet() {
    if (Status s = durumdosyasiyaz(folder_, kSheetNameFile, sayfaAdi_); !s) {
        showError("Excel sayfa adı kaydedilemedi. " + s.message());
        return false;
    }
    // The button is disabled only on success, so after a failed write it stays available for a
    // retry.
    sayfaAdiKaydetEtkin_ = false;
    return true;
}

bool CariFisEkrani::tahsilatDosyasiAc() {
    const auto path = dialogs_.chooseInput(kOpenTitle, kOpenFilter);
    if (!path) return false;
    selectedFile_ = *path;
    return exeloku();
}

bool CariFisEkrani::dosyaAc(const std::string& path) {
    const auto taken = dialogs_.takeDroppedInput(path, kOpenFilter);
    if (!taken) return false;
    selectedFile_ = *taken;
    return exeloku();
}

bool CariFisEkrani::exeloku() {
    // The list is cleared before anything can fail, so a failed read leaves an empty list and a
    // count of "0".
    l1_.clear();
    SheetRows sheet;
    Status read = readWorksheet(selectedFile_, sayfaAdi_, sheet);
    // Each step runs only while the previous one succeeded. Room is checked for sheet.rowCount()
    // numbers before any number is used.
    if (read) read = kasacariislemno(folder_, kasasayaci_);
    if (read) read = checkCounterRoom(folder_, kCashCounterFile, kasasayaci_, sheet.rowCount());
    // The guard remembers the counter as it stood before this read numbered any row.
    if (read) counterGuard_.remember(kasasayaci_);
    if (read) {
        ProgressRun progress(ui_, static_cast<long long>(sheet.rowCount()));
        ListModel::Batch batch(l1_);
        // Row 0 is the heading, so SIRA starts at 1 for the first data row.
        for (std::size_t r = 1; r < sheet.rowCount(); ++r) {
            // The counter is incremented before use. If it stands at 41 and there are three data
            // rows, the rows get 42, 43 and 44, and kasasayaci_ ends at 44. NT and KN of a row
            // share the same number.
            ++kasasayaci_;
            namespace col = collection_column;
            std::vector<std::string> row(col::kCount);
            row[col::kNumber] = std::to_string(r);
            row[col::kDate] = tarihayarla(trimBlanks(sheet.cell(r, kDateColumn)));
            row[col::kCustomerCode] = trimBlanks(sheet.cell(r, kCodeColumn));
            row[col::kTitle] = trimBlanks(sheet.cell(r, kTitleColumn));
            row[col::kAmount] = amountText(trimBlanks(sheet.cell(r, kAmountColumn)));
            row[col::kTransaction] = transactionNumber("NT", kasasayaci_);
            row[col::kCashTransaction] = transactionNumber("KN", kasasayaci_);
            row[col::kCashRegister] = kasaKodu_;
            l1_.addRow(std::move(row));
            progress.step(static_cast<long long>(r));
        }
    }
    rowCountText_ = std::to_string(l1_.rowCount());
    // Recomputing the select-all state after a read keeps the box in step with the new rows.
    followRows();
    // The error is shown after the list and count are updated, so the screen already shows the
    // empty result.
    if (!read) showError(read.message());
    return read.isOk();
}

std::string CariFisEkrani::tarihayarla(std::string_view text) {
    // Everything from the first space on is dropped. For example, "5/9/2024 10:15:00" becomes
    // "5/9/2024", splits into 5, 9 and 2024, and gives "09.05.2024".
    text = text.substr(0, text.find(' '));
    if (text.find('/') == std::string_view::npos) return dottedDateText(text);
    const auto parts = split(text, '/');
    // Fewer than three parts give "". Extra parts after the year are ignored, and the year is
    // taken as it stands.
    if (parts.size() < 3) return {};
    return twoDigitPart(parts[1]) + "." + twoDigitPart(parts[0]) + "." + std::string(parts[2]);
}

void CariFisEkrani::satirIsaretle(std::size_t row, bool checked) {
    l1_.setChecked(row, checked);
    followRows();
}

void CariFisEkrani::setTumunuSec(bool checked) {
    l1_.setAllChecked(checked);
    followRows();
}

// An empty list never counts as all ticked.
void CariFisEkrani::followRows() { tumunuSec_ = !l1_.empty() && l1_.checkedCount() == l1_.rowCount(); }

bool CariFisEkrani::kasaNakitXmlKaydet() {
    if (l1_.empty()) {
        ui_.message("Cari Haraket Listesinde Kayıt Bulunamadı...!", kTitleWarning, MessageIcon::Warning);
        return false;
    }
    // Both checks come before the file dialog, so the user is not asked for a path that would go
    // unused.
    if (l1_.checkedCount() == 0) {
        ui_.message("Listeden Seçim Yapınız...", "", MessageIcon::None);
        return false;
    }
    const auto chosen = dialogs_.chooseXmlOutput(kSaveTitle);
    // A cancelled dialog returns false without a message.
    return chosen && exeldenkasanakitkaydet(*chosen);
}

// Under the program folder's save lock: the counter is checked, the document
// written to a temporary file, the counter recorded, and only then the
// document placed, so a crash never gives its numbers out again.
bool CariFisEkrani::exeldenkasanakitkaydet(const std::string& path) {
    // The lock is held until the function returns, so the check, the write and the placing happen
    // under it.
    SaveLock lock;
    Status s = beginNumberedSave(folder_, lock, ui_);
    if (s) s = counterGuard_.check(folder_, "tahsilat dosyası");
    if (!s) {
        showError("Kasa nakit tahsilat Xml dosyası yazılmadı. " + s.message());
        return false;
    }
    StagedWrites staged;
    Status written = Status::ok();
    {
        ProgressRun progress(ui_, static_cast<long long>(l1_.checkedCount()));
        // The progress run ends with this block, before the document is placed and before any
        // message is shown.
        written = writeCollectionVouchers(path, l1_, kasaKodu_, clock_, progress);
    }
    // The document is placed only after a successful write, together with the counter value
    // kasasayaci_ in kCashCounterFile. A failed write leaves the stored counter as it was.
    if (written) written = placeNumberedDocuments(folder_, staged, {kCashCounterFile, kasasayaci_});
    if (!written) {
        showError("Kasa nakit tahsilat Xml dosyası yazılamadı. " + written.message());
        return false;
    }
    // Remembering the stored value lets the guard's next check pass against the counter just
    // recorded.
    counterGuard_.remember(kasasayaci_);
    ui_.message(kXmlDone, kTitleDone, MessageIcon::Information);
    return true;
}

}  // namespace kavrel
