#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/status.h"
#include "common/text_lines.h"

namespace kavrel {

// Where the lines of invoices stand in a distributor file. The first line
// whose positions 80-94 carry an invoice's number marks the invoice as
// found; its lines are the "@6" lines from the first "@6" line at or after
// that mark up to the first line of another kind. A header without lines of
// its own thereby takes those of the next invoice, and of several headers
// with one number the first counts.
class InvoiceBlocks {
public:
    struct Line {
        std::uint64_t number = 0;  // line number in the file, from 1
        std::string text;          // raw bytes, without the line end
    };

    // One pass over the file that notes where the wanted invoices' lines are.
    Status index(const std::string& path, const std::unordered_set<std::string>& wanted);

    // The lines of one invoice, in file order; none when it was not found.
    Status lines(const std::string& number, std::vector<Line>& out) const;

private:
    struct Block {
        std::uint64_t offset = 0;  // of the first line
        std::uint64_t end = 0;     // after the last line's text
        std::uint64_t firstLine = 0;
    };

    LineReader file_;
    std::unordered_map<std::string, Block> blocks_;
};

}  // namespace kavrel
