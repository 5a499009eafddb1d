// The invoice screen's list operations: ticking, narrowing by e-invoice flag
// and by date, searching and deleting rows.

#include "common/date_text.h"
#include "transfer/invoice/fatura_ekrani.h"
#include "transfer/invoice/invoice_columns.h"

namespace kavrel {
namespace {

bool isEInvoice(const ListModel& l1, std::size_t row) {
    return l1.cell(row, invoice_column::kEInvoice) == kEInvoiceYes;
}

// A row's date as year-month-day digits; empty for a date that is not one of
// the calendar, which no range holds.
std::string comparableDate(const std::string& dotted) {
    const auto date = parseDottedDate(dotted);
    return date ? tarihbirlestir(date->year, date->month, date->day) : std::string();
}

}  // namespace

void FaturaEkrani::removeRowsWhere(const std::function<bool(std::size_t)>& remove) {
    l1.removeRowsWhere(remove);
    highlighted_.clear();
    rowCountText_ = std::to_string(l1.rowCount());
}

void FaturaEkrani::fattumsec() { l1.setAllChecked(true); }

void FaturaEkrani::tumsecimkaldir() { l1.setAllChecked(false); }

void FaturaEkrani::eolan() {
    ListModel::Batch batch(l1);
    for (std::size_t row = 0; row < l1.rowCount(); ++row) l1.setChecked(row, isEInvoice(l1, row));
}

void FaturaEkrani::eolmayan() {
    ListModel::Batch batch(l1);
    for (std::size_t row = 0; row < l1.rowCount(); ++row) l1.setChecked(row, !isEInvoice(l1, row));
}

// The three "show" entries read the file again, so they also bring back rows
// that an earlier narrowing or deletion removed.
void FaturaEkrani::tumgoster() {
    if (faturadosyasiyuklemetamam()) yenidenOku();
}

void FaturaEkrani::efatgoster() {
    if (!faturadosyasiyuklemetamam()) return;
    yenidenOku();
    removeRowsWhere([&](std::size_t row) { return !isEInvoice(l1, row); });
}

void FaturaEkrani::efatolmgoster() {
    if (!faturadosyasiyuklemetamam()) return;
    yenidenOku();
    removeRowsWhere([&](std::size_t row) { return isEInvoice(l1, row); });
}

bool FaturaEkrani::seciliFaturalariSil() {
    if (l1.checkedCount() == 0) {
        ui_.message("Fatura Listesinden Seçim Yapılması Gerekiyor...!", kTitleWarning, MessageIcon::Warning);
        return false;
    }
    if (ui_.message("Faturayı Listeden Silmek İstediğinize Eminmisiniz ?", "DİKKAT", MessageIcon::Question,
                    MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;
    removeRowsWhere([&](std::size_t row) { return l1.isChecked(row); });
    return true;
}

void FaturaEkrani::ara() {
    highlighted_.clear();
    for (std::size_t row = 0; row < l1.rowCount(); ++row) {
        const std::string& name = l1.cell(row, invoice_column::kCustomerName);
        if (!name.empty() && name.find(crara) != std::string::npos) highlighted_.push_back(row);
    }
}

void FaturaEkrani::tarihbelirle() {
    const std::string first = tarihbirlestir(d1.year, d1.month, d1.day);
    const std::string last = tarihbirlestir(d2.year, d2.month, d2.day);
    removeRowsWhere([&](std::size_t row) {
        const std::string date = comparableDate(l1.cell(row, invoice_column::kDate));
        return date.empty() || date < first || date > last;
    });
}

}  // namespace kavrel
