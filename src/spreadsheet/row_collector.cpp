#include "spreadsheet/row_collector.h"

namespace kavrel {

const std::string& SheetRows::cell(std::size_t row, std::size_t column) const {
    static const std::string kEmpty;
    if (row >= rows.size() || column >= rows[row].size()) return kEmpty;
    return rows[row][column];
}

namespace {
// The largest sheet Excel makes; a damaged file naming a cell beyond it
// must not make the program reserve memory for it.
constexpr std::size_t kMaxRows = 1048576;
constexpr std::size_t kMaxColumns = 16384;
}  // namespace

void RowCollector::set(std::size_t row, std::size_t column, std::string text) {
    if (text.empty() || row >= kMaxRows || column >= kMaxColumns) return;
    auto& cells = rows_[row];
    if (cells.size() <= column) cells.resize(column + 1);
    cells[column] = std::move(text);
}

SheetRows RowCollector::take() {
    SheetRows out;
    if (rows_.empty()) return out;
    const std::size_t first = rows_.begin()->first;
    out.rows.resize(rows_.rbegin()->first - first + 1);
    for (auto& [row, cells] : rows_) out.rows[row - first] = std::move(cells);
    rows_.clear();
    return out;
}

}  // namespace kavrel
