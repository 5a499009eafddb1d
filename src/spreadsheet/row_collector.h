#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "spreadsheet/sheet_rows.h"

namespace kavrel {

// Gathers the cells of a sheet in any order and hands them over as rows,
// from the first row that holds a value to the last one.
class RowCollector {
public:
    // Empty texts are not values and are not kept.
    void set(std::size_t row, std::size_t column, std::string text);
    bool empty() const { return rows_.empty(); }
    SheetRows take();

private:
    std::map<std::size_t, std::vector<std::string>> rows_;
};

}  // namespace kavrel
