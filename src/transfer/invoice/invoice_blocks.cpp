/*
 * Indexes where the "@6" lines of wanted invoices sit in a distributor file, then reads them back.
 * index makes one pass and records, per invoice number, the byte offset, the end and the first
 * line number of its run of lines; lines reads that byte range through the same reader and numbers
 * the lines, so index must run first.
 */
#include "transfer/invoice/invoice_blocks.h"

#include "transfer/invoice/bif_records.h"

namespace kavrel {

Status InvoiceBlocks::index(const std::string& path, const std::unordered_set<std::string>& wanted) {
    // Cleared first, so a failed open leaves no blocks from an earlier file.
    blocks_.clear();
    if (Status s = file_.open(path); !s) return s;
    std::vector<std::string> waiting;  // found, no "@6" line yet
    std::vector<std::string> running;  // their "@6" lines go on
    std::size_t closed = 0;
    std::string_view line;
    // Stops reading once as many runs have closed as there are wanted numbers.
    while (closed < wanted.size() && file_.next(line)) {
        const bool productLine = bifKind(line) == BifKind::Line;
        if (!productLine) {
            // A line of another kind ends every running block; clearing the list counts each one
            // once.
            closed += running.size();
            running.clear();
        }
        // The count check keeps only the first header with a number, and an empty block marks it
        // as found with no lines yet.
        if (std::string key = bifInvoiceNumber(line); !key.empty() && wanted.count(key) && !blocks_.count(key)) {
            blocks_[key] = {};
            waiting.push_back(std::move(key));
        }
        if (!productLine) continue;
        for (auto& key : waiting) {
            // Every waiting header gets the same first line, so two headers before one run share
            // it.
            blocks_[key] = {file_.lineStart(), 0, file_.lineNumber()};
            running.push_back(std::move(key));
        }
        waiting.clear();
        // The end follows each further "@6" line, stopping after its text and before its line end.
        for (const auto& key : running) blocks_[key].end = file_.lineStart() + line.size();
    }
    return file_.status();
}

Status InvoiceBlocks::lines(const std::string& number, std::vector<Line>& out) const {
    out.clear();
    const auto found = blocks_.find(number);
    // An end of zero means the header was found but no "@6" line followed it.
    if (found == blocks_.end() || found->second.end == 0) return Status::ok();
    const Block& block = found->second;
    std::string bytes;
    if (Status s = file_.readAt(block.offset, block.end - block.offset, bytes); !s) return s;
    std::uint64_t n = block.firstLine;
    for (const auto text : splitLines(bytes)) out.push_back({n++, std::string(text)});
    return Status::ok();
}

}  // namespace kavrel
