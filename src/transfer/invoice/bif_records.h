#pragma once

#include <string>
#include <string_view>

namespace kavrel {

// The distributor's invoice file (.bif): fixed-width Windows-1254 lines,
// positions counted from 1, the first two characters giving the kind.
// Fields are cut from the raw bytes, trimmed of blanks and decoded; amount
// fields have their "." turned into "," (number text of the lists).

enum class BifKind { Header, Line, Collection, Other };

// "@5", "@6", "@8"; every other line is Other.
BifKind bifKind(std::string_view line);

// An "@5" line is an invoice header only with "0" at position 148.
bool isInvoiceHeader(std::string_view line);

struct BifHeader {
    std::string date;          // 5-12, yyyymmdd
    std::string salesperson;   // 20-27, the supplier system's code
    std::string customerCode;  // 28-37
    std::string customerName;  // 39-79
    std::string number;        // 80-94
    std::string total;         // 96-107
    std::string discount;      // 109-120
    std::string grandTotal;    // 135-146
};
BifHeader parseBifHeader(std::string_view line);

struct BifLine {
    std::string productCode;  // 31-45
    std::string productName;  // 46-95
    std::string quantity;     // 97-104, packs
    std::string unitPrice;    // 106-117, per pack
    std::string amount;       // 124-135
};
BifLine parseBifLine(std::string_view line);

struct BifCollection {
    bool cash = false;  // "0" at position 22
    std::string rate;   // 24-31, percent
};
BifCollection parseBifCollection(std::string_view line);

// Positions 80-94 trimmed and decoded: the invoice number on a header, and
// the key by which the lines of an invoice are found again.
std::string bifInvoiceNumber(std::string_view line);

}  // namespace kavrel
