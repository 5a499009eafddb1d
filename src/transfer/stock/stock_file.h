#pragma once

#include <string>
#include <string_view>

namespace kavrel {

// One line of the supplier's stock list (fixed width, Windows-1254), positions
// 1-based:
//   25-33   material code, blanks removed at both ends
//   79-118  description, trailing blanks removed
//   119-124 unit code, trailing blanks removed
//   125-131 unit conversion factor, every blank removed
//   133-134 VAT rate, as it stands (" 8" keeps its blank)
// The other positions are not used. A line that ends inside or before a field
// gives that field's available part or the empty text.
struct StockLine {
    std::string code;
    std::string description;
    std::string unit;
    std::string factor;
    std::string vatRate;
};

StockLine parseStockLine(std::string_view rawLine);

}  // namespace kavrel
