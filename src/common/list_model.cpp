/*
 * Implements ListModel, whose changes each notify the listener unless a Batch is open. Batches
 * nest through a depth counter, and the outermost one sends a single listReset when it closes.
 * columnHeaders builds the header vector for the constructor, and setNumberColumns sizes its flags
 * from those headers.
 */
#include "common/list_model.h"

#include <stdexcept>

namespace kavrel {

std::vector<std::string> columnHeaders(std::size_t count, std::initializer_list<ColumnHeader> named) {
    std::vector<std::string> h(count);
    // at() throws std::out_of_range for a column number that is not below count.
    for (const ColumnHeader& n : named) h.at(n.column) = n.text;
    return h;
}

namespace {
// A shared empty text lets cell return a reference for a column a row never had.
const std::string kEmpty;
}

ListModel::Batch::Batch(ListModel& list) : list_(list) { ++list_.batchDepth_; }

ListModel::Batch::~Batch() {
    // Only the outermost Batch sends the reset, and it does so even if nothing changed; with no
    // listener nothing is sent.
    if (--list_.batchDepth_ == 0 && list_.listener_ != nullptr) list_.listener_->listReset();
}

ListModel::ListModel(std::vector<std::string> headers) : headers_(std::move(headers)) {}

std::size_t ListModel::addRow(std::vector<std::string> cells, bool checked) {
    rows_.push_back({std::move(cells), checked});
    // Inside a Batch no per-row message goes out, and the reset at its end covers the new row.
    if (notifying()) listener_->rowsAdded(rows_.size() - 1, 1);
    return rows_.size() - 1;
}

void ListModel::removeRow(std::size_t row) {
    if (row >= rows_.size()) throw std::out_of_range("ListModel::removeRow");
    // The listener hears the same position just before the erase and again just after it.
    if (notifying()) listener_->rowAboutToBeRemoved(row);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
    if (notifying()) listener_->rowRemoved(row);
}

std::size_t ListModel::removeRowsWhere(const std::function<bool(std::size_t row)>& remove) {
    // Every row is asked first, so the predicate sees positions before any row moves; the loop
    // then shifts the kept rows down in place. For example, rows A B C D with B and D removed
    // leave A C and return 2.
    std::vector<bool> gone(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) gone[i] = remove(i);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (gone[i]) continue;
        if (kept != i) rows_[kept] = std::move(rows_[i]);
        ++kept;
    }
    const std::size_t removed = rows_.size() - kept;
    rows_.resize(kept);
    // A single reset is sent because many rows may have shifted; nothing is sent when no row went.
    if (removed > 0 && notifying()) listener_->listReset();
    return removed;
}

void ListModel::clear() {
    rows_.clear();
    if (notifying()) listener_->listReset();
}

const std::string& ListModel::cell(std::size_t row, std::size_t column) const {
    const auto& cells = rows_.at(row).cells;
    return column < cells.size() ? cells[column] : kEmpty;
}

void ListModel::setCell(std::size_t row, std::size_t column, std::string text) {
    auto& cells = rows_.at(row).cells;
    // A column past the row's cells grows the row and fills the gap with empty texts.
    if (column >= cells.size()) cells.resize(column + 1);
    cells[column] = std::move(text);
    if (notifying()) listener_->rowChanged(row);
}

void ListModel::setChecked(std::size_t row, bool checked) {
    rows_.at(row).checked = checked;
    if (notifying()) listener_->rowChanged(row);
}

void ListModel::setAllChecked(bool checked) {
    for (auto& row : rows_) row.checked = checked;
    if (notifying()) listener_->checksChanged();
}

void ListModel::setNumberColumns(const std::vector<std::size_t>& columns) {
    numberColumns_.assign(headers_.size(), false);
    // at() throws for a column not below the header count, and columns left out of the list are
    // reset to false.
    for (std::size_t column : columns) numberColumns_.at(column) = true;
}

std::size_t ListModel::checkedCount() const {
    std::size_t n = 0;
    for (const auto& row : rows_) n += row.checked ? 1 : 0;
    return n;
}

}  // namespace kavrel
