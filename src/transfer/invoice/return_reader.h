#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/list_model.h"
#include "common/program_folder.h"
#include "common/state_files.h"
#include "common/status.h"
#include "transfer/invoice/read_problems.h"

namespace kavrel {

// The last return number used: the last line of iadefisno.vyk. A missing
// file is created holding "0" and read as 0, and `notice` then says so. A
// file that exists but cannot be used (unreadable, empty, not a number, the
// largest number) is never replaced: the read fails (see readCounterFile).
Status iadefisnoal(const ProgramFolder& folder, std::int64_t& value, std::string& notice);

// One product line of a return document, as the report gives it: iadekalemi.
struct ReturnLine {
    std::string document;     // the document's return number (its row's invoice_column::kNumber)
    std::string productCode;  // trimmed
    std::string description;  // trimmed
    std::string quantity;     // trimmed, as the report writes it
    std::string unitPrice;    // amount / quantity, #.0000
    std::string amount;       // trimmed, as the report writes it
};

// The line as a row of the columns of return_line_column.
std::vector<std::string> returnLineRow(const ReturnLine& line);

// The report converted into the Windows-1254 work file iadefatura.vyk of the
// program folder. When the folder cannot take it (a folder the user may only
// read) the work file goes to a new folder below the system's temporary
// folder instead, removed when this object goes.
class ReturnWorkFile {
public:
    ReturnWorkFile() = default;
    ~ReturnWorkFile();
    ReturnWorkFile(const ReturnWorkFile&) = delete;
    ReturnWorkFile& operator=(const ReturnWorkFile&) = delete;

    Status convert(const ProgramFolder& folder, const std::string& report);
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string temporary_;  // the folder made for it, if any
};

struct ReturnReadResult {
    std::int64_t counter = 0;           // the return counter after the read
    std::vector<ReadProblem> problems;  // lines that could not be placed; their documents were left out
};

// Reads a return report (its Windows-1254 work file) into the invoice list
// l1, one row per document numbered on from `counter`, and every product line
// into `lines` (iadekalemi); both are cleared first. `today` is the date of the rows
// (dd.mm.yyyy). Lines are recognised by what they contain, not parsed as XML.
Status readReturnReport(const std::string& workFile, std::int64_t counter, const std::string& today, ListModel& l1,
                        std::vector<ReturnLine>& lines, ReturnReadResult& result);

}  // namespace kavrel
