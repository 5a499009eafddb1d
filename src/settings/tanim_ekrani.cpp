/*
 * Keeps the state of one definition screen apart from any widget: the rows of a settings table in
 * the list model l1_ with their ids in ids_ at the same index, the selected line, whether the
 * record panel is open, the mode "1" or "2", one value per record box and the general VAT text.
 * The usual path is ekranYukle, then yeni or degistir to fill the boxes, kutuYaz for each edit,
 * then kaydet or iptal to return to the list; sil removes the selected row and reloads. Check
 * boxes hold "1" or "0" in boxes_ but appear in the list as their label or an empty cell. kapat
 * reports a stored change through settings_.changes once per opening.
 */
#include "settings/tanim_ekrani.h"

#include "settings/settings_tables.h"

namespace kavrel {
namespace {

// The list's column headers, in the order of screen.columns, which is also the order of the cells
// lineOf builds.
std::vector<std::string> headersOf(const DefinitionScreen& screen) {
    std::vector<std::string> headers;
    for (const ListColumn& column : screen.columns) headers.emplace_back(column.header);
    return headers;
}

bool isCheck(const RecordBox& box) { return box.kind == RecordBox::Kind::Check; }

// A check box starts as "0" rather than empty, so an insert always writes a definite tick value
// for it.
std::string emptyValue(const RecordBox& box) { return isCheck(box) ? "0" : ""; }

}  // namespace

TanimEkrani::TanimEkrani(Ui& ui, ProgramFolder folder, ProgramSettings& settings, const DefinitionScreen& screen)
    : ui_(ui), folder_(std::move(folder)), settings_(settings), screen_(screen), l1_(headersOf(screen)) {
    // boxes_ gets one value per screen box, so boxes_[i] always belongs to screen_.boxes[i];
    // kutuYaz, yeni and emptyTextBoxes rely on this.
    for (const RecordBox& box : screen_.boxes) boxes_.push_back(emptyValue(box));
}

void TanimEkrani::showError(const std::string& what, const Status& status) {
    // The message is the caller's sentence followed by the status text, shown with an error icon.
    ui_.message(what + " " + status.message(), kTitleWarning, MessageIcon::Error);
}

void TanimEkrani::ekranYukle() {
    // The rate lives in the same file as the list: a file that could not be
    // read for the list is not reported twice.
    if (!yukle() || !screen_.generalVat) return;
    // rate starts from the current text, so a failed read leaves generalVat_ as it was (the "18"
    // it starts with on a first load).
    std::string rate = generalVat_;
    if (Status s = readGeneralVat(folder_, rate); !s) return showError("Genel Kdv oranı okunamadı.", s);
    // Storing the rate just read would change nothing, so loading it is no change of the box.
    generalVat_ = rate;
}

bool TanimEkrani::yukle() {
    std::vector<DefinitionRecord> records;
    // The list is cleared and rebuilt from records whatever the read returned; only afterwards is
    // a failure shown.
    const Status read = screen_.table.read(folder_, records);
    {
        ListModel::Batch batch(l1_);
        l1_.clear();
        ids_.clear();
        for (const DefinitionRecord& record : records) {
            l1_.addRow(lineOf(record.values));
            // ids_ grows with l1_, so ids_[n] is the id of list line n; sil and kaydet look rows
            // up this way.
            ids_.push_back(record.id);
        }
    }
    // Line numbers from before the reload may now point at other rows, so no line stays selected.
    selected_.reset();
    if (!read) showError(std::string(screen_.listTitle) + " okunamadı.", read);
    return read.isOk();
}

// Builds one list line: for each column the value of the box it shows. A check box becomes its
// label when its value is "1" and an empty cell otherwise, e.g. a box labelled "Pasif" holding "1"
// shows "Pasif", holding "0" shows "".
std::vector<std::string> TanimEkrani::lineOf(const std::vector<std::string>& values) const {
    std::vector<std::string> line;
    for (const ListColumn& column : screen_.columns) {
        const RecordBox& box = screen_.boxes.at(column.box);
        const std::string& value = values.at(column.box);
        line.push_back(isCheck(box) ? (value == "1" ? box.label : "") : value);
    }
    return line;
}

// The inverse of lineOf for one box: a check cell equal to the box's label gives "1", any other
// cell "0"; a text cell is taken as it is.
std::string TanimEkrani::boxValueOf(std::size_t box, const std::string& cell) const {
    const RecordBox& record = screen_.boxes.at(box);
    if (isCheck(record)) return cell == record.label ? "1" : "0";
    return cell;
}

void TanimEkrani::satirSec(std::optional<std::size_t> row) {
    // A line past the end counts as no selection, so later ids_[*selected_] and l1_.cell calls
    // stay in range.
    if (row && *row >= l1_.rowCount()) row.reset();
    selected_ = row;
}

void TanimEkrani::kutuYaz(std::size_t box, std::string text) {
    // A box number the screen lacks is ignored.
    if (box < boxes_.size()) boxes_[box] = std::move(text);
}

bool TanimEkrani::genelKdvYaz(std::string text) {
    // An unchanged text writes nothing and does not mark the screen as stored.
    if (text == generalVat_) return true;
    generalVat_ = std::move(text);
    // generalVat_ already holds the new text when the write fails, so the box keeps what was typed
    // and the next change tries again.
    const Status s = updateGeneralVat(folder_, generalVat_);
    if (!s) {
        showError("Genel Kdv oranı kaydedilemedi.", s);
        return false;
    }
    stored_ = true;
    return true;
}

bool TanimEkrani::yeni() {
    recordPanel_ = true;
    // Every box, ticks included, goes back to its empty value.
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i] = emptyValue(screen_.boxes[i]);
    mode_ = kNewMode;
    focus_ = screen_.focusBox;
    return true;
}

bool TanimEkrani::degistir() {
    // On screens that need rows, an empty list refuses the change and the record panel stays
    // closed.
    if (screen_.changeNeedsRows && l1_.empty()) return false;
    recordPanel_ = true;
    // Without a selected line the boxes keep what they hold; saving then changes no row.
    if (selected_)
        for (std::size_t column = 0; column < screen_.columns.size(); ++column) {
            const std::size_t box = screen_.columns[column].box;
            // Only boxes shown as list columns are filled from the line; a box without a column
            // keeps the value it had.
            boxes_[box] = boxValueOf(box, l1_.cell(*selected_, column));
        }
    mode_ = kChangeMode;
    focus_ = screen_.focusBox;
    return true;
}

bool TanimEkrani::sil() {
    const MessageAnswer answer =
        ui_.message(kDeleteQuestion, kDeleteTitle, MessageIcon::Question, MessageButtons::YesNo);
    bool done = true;
    // A "No" or no selection removes nothing and still returns true; the list is reloaded either
    // way.
    if (answer == MessageAnswer::Yes && selected_) {
        const Status s = screen_.table.remove(folder_, ids_[*selected_]);
        if (s)
            stored_ = true;
        else
            showError("Kayıt silinemedi.", s);
        done = s.isOk();
    }
    // Reloading also clears the selection, and the focus goes back to the list.
    yukle();
    focus_.reset();
    return done;
}

bool TanimEkrani::kaydet() {
    if (!recordPanel_) return false;
    Status s = Status::ok();
    bool wrote = false;
    // In change mode with no selected line nothing is written, s stays ok and wrote stays false,
    // so the panel simply closes.
    if (mode_ == kNewMode) {
        s = screen_.table.insert(folder_, boxes_);
        wrote = true;
    } else if (mode_ == kChangeMode && selected_) {
        s = screen_.table.update(folder_, ids_[*selected_], boxes_);
        wrote = true;
    }
    if (!s) {
        // The typed record stays in its boxes, so it can be saved again or dropped.
        showError("Kayıt kaydedilemedi.", s);
        return false;
    }
    if (wrote) stored_ = true;
    // First back to the list, then empty the text boxes, then reload so the list shows the stored
    // row.
    showList();
    emptyTextBoxes();
    yukle();
    return true;
}

bool TanimEkrani::iptal() {
    showList();
    emptyTextBoxes();
    return true;
}

void TanimEkrani::kapat() {
    // iptal runs only when the record panel is open, dropping what was being entered.
    if (recordPanel_) iptal();
    // The change is announced only when this opening stored something and the screen names a
    // change to send; stored_ is cleared so a later close does not send it again.
    if (stored_ && screen_.changed) settings_.changes.notify(*screen_.changed);
    stored_ = false;
}

void TanimEkrani::showList() {
    recordPanel_ = false;
    focus_.reset();
}

// Only the text boxes: a check box keeps its tick until "Yeni" or "Değiştir" sets it.
void TanimEkrani::emptyTextBoxes() {
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (!isCheck(screen_.boxes[i])) boxes_[i].clear();
}

}  // namespace kavrel
