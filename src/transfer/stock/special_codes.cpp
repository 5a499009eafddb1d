/*
 * Reads the stock special codes into drop-down entries of the form "code- description" and keeps
 * one drop-down's choice. SpecialCodeChoice holds those entries after an empty first one, plus the
 * index of the chosen entry.
 */
#include "transfer/stock/special_codes.h"

#include <algorithm>

#include "settings/settings_tables.h"

namespace kavrel {

Status readStockSpecialCodes(const ProgramFolder& folder, std::vector<std::string>& entries) {
    std::vector<StockSpecialCodeRow> rows;
    // Entries are appended, not cleared first; on failure none are added.
    if (Status s = readRows(folder, rows); !s) return Status::fail("Stok özel kodları okunamadı. " + s.message());
    for (const StockSpecialCodeRow& row : rows) entries.push_back(row.ozkod + "- " + row.ack);
    return Status::ok();
}

std::string specialCodePart(std::string_view entry) { return std::string(entry.substr(0, entry.find('-'))); }

void SpecialCodeChoice::setCurrent(std::size_t index) {
    if (index < entries_.size()) current_ = index;
}

bool SpecialCodeChoice::chooseCode(std::string_view code) {
    const std::string prefix = std::string(code) + "- ";
    const auto fits = [&](const std::string& entry) {
        // Without the empty-code guard, the prefix "- " would match an entry whose code is empty;
        // with it, empty text matches only the empty first entry.
        return entry == code || (!code.empty() && entry.starts_with(prefix));
    };
    const auto found = std::find_if(entries_.begin(), entries_.end(), fits);
    if (found == entries_.end()) return false;
    current_ = static_cast<std::size_t>(found - entries_.begin());
    return true;
}

void SpecialCodeChoice::setCodes(std::vector<std::string> codes) {
    // Copied before entries_ is replaced, since currentText returns a reference into it.
    const std::string chosen = currentText();
    entries_.assign(1, std::string());
    entries_.insert(entries_.end(), std::make_move_iterator(codes.begin()), std::make_move_iterator(codes.end()));
    const auto found = std::find(entries_.begin(), entries_.end(), chosen);
    current_ = found == entries_.end() ? 0 : static_cast<std::size_t>(found - entries_.begin());
}

}  // namespace kavrel
