#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kavrel {

// The rows of one worksheet as text, columns by position (A = 0). The first
// row is the first row of the sheet that holds a value and the last row the
// last one that does; rows in between keep their place even when empty. A
// row is only as long as its last cell; a missing cell reads as "".
struct SheetRows {
    std::vector<std::vector<std::string>> rows;

    std::size_t rowCount() const { return rows.size(); }
    const std::string& cell(std::size_t row, std::size_t column) const;
};

}  // namespace kavrel
