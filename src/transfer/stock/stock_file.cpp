/*
 * Cuts the fields of one fixed-width stock line, decodes each from Windows-1254 and trims it by
 * that field's rule.
 */
#include "transfer/stock/stock_file.h"

#include "common/text_encoding.h"
#include "common/text_helpers.h"

namespace kavrel {
namespace {

// Drops only the space character: "1 000" gives "1000", while a tab stays.
std::string withoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

}  // namespace

StockLine parseStockLine(std::string_view rawLine) {
    StockLine line;
    line.code = trimBlanks(decode1254(fixedField(rawLine, 25, 9)));
    line.description = sonbosluksil(decode1254(fixedField(rawLine, 79, 40)));
    line.unit = sonbosluksil(decode1254(fixedField(rawLine, 119, 6)));
    line.factor = withoutBlanks(decode1254(fixedField(rawLine, 125, 7)));
    line.vatRate = decode1254(fixedField(rawLine, 133, 2));
    return line;
}

}  // namespace kavrel
