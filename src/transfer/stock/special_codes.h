#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/program_folder.h"
#include "common/status.h"

namespace kavrel {

// The stock special codes of stokozkod.dbs as the drop-downs show them, one
// entry per row of table ozkod in the order read: code, "- ", description
// ("A01- Koli").
Status readStockSpecialCodes(const ProgramFolder& folder, std::vector<std::string>& entries);

// The code part of a drop-down entry: the text before its first "-"
// ("A-1- Koli" gives "A"); an entry without "-" is all code.
std::string specialCodePart(std::string_view entry);

// One of the stock screen's special-code drop-downs: an empty first entry,
// then the special codes; the chosen entry supplies one code of every card.
class SpecialCodeChoice {
public:
    SpecialCodeChoice() : entries_{std::string()} {}

    const std::vector<std::string>& entries() const { return entries_; }
    std::size_t current() const { return current_; }
    const std::string& currentText() const { return entries_[current_]; }
    std::string code() const { return specialCodePart(currentText()); }

    // An index past the last entry is ignored.
    void setCurrent(std::size_t index);

    // Chooses the entry of a code as the user types it: the entry's whole
    // text, or the code it starts with ("A01" for "A01- Koli"); the empty text
    // chooses the empty entry. False, and nothing changed, when no entry fits.
    bool chooseCode(std::string_view code);

    // Replaces the entries after the empty first one. The chosen entry stays
    // chosen when it is still there; otherwise the empty entry is chosen.
    void setCodes(std::vector<std::string> codes);

private:
    std::vector<std::string> entries_;
    std::size_t current_ = 0;
};

}  // namespace kavrel
