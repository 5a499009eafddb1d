/*
 * Cuts the fixed-width fields of distributor .bif lines into header, line and collection records.
 * Every field goes through text(), which takes the raw bytes at a position, trims blanks, and only
 * then decodes from Windows-1254; amount fields pass through amount() as well. Callers first sort
 * a line with bifKind or isInvoiceHeader, then parse it.
 */
#include "transfer/invoice/bif_records.h"

#include "common/text_encoding.h"
#include "common/text_helpers.h"

namespace kavrel {
namespace {

std::string text(std::string_view line, std::size_t position, std::size_t length) {
    return decode1254(trimBlanks(fixedField(line, position, length)));
}

std::string amount(std::string_view line, std::size_t position, std::size_t length) {
    // The comma swap comes after trimming and decoding, so a field " 1234.50 " becomes "1234,50".
    return replaceChar(text(line, position, length), '.', ',');
}

}  // namespace

BifKind bifKind(std::string_view line) {
    if (line.starts_with("@5")) return BifKind::Header;
    if (line.starts_with("@6")) return BifKind::Line;
    if (line.starts_with("@8")) return BifKind::Collection;
    return BifKind::Other;
}

bool isInvoiceHeader(std::string_view line) {
    return bifKind(line) == BifKind::Header && fixedField(line, 148, 1) == "0";
}

BifHeader parseBifHeader(std::string_view line) {
    return {text(line, 5, 8),   text(line, 20, 8),    text(line, 28, 10),    text(line, 39, 41),
            text(line, 80, 15), amount(line, 96, 12), amount(line, 109, 12), amount(line, 135, 12)};
}

BifLine parseBifLine(std::string_view line) {
    return {text(line, 31, 15), text(line, 46, 50), amount(line, 97, 8), amount(line, 106, 12), amount(line, 124, 12)};
}

BifCollection parseBifCollection(std::string_view line) {
    return {fixedField(line, 22, 1) == "0", amount(line, 24, 8)};
}

std::string bifInvoiceNumber(std::string_view line) { return text(line, 80, 15); }

}  // namespace kavrel
