/*
 * Reads and stores the cash-register counter through the shared counter-file and state-file
 * helpers. Before a screen saves, it checks that a counter file still holds the value the screen
 * started from. It also builds transaction numbers from a prefix and a counter.
 */
#include "common/cash_counter.h"

#include "common/counter_file.h"
#include "common/state_file.h"

namespace kavrel {

Status kasacariislemno(const ProgramFolder& folder, std::int64_t& counter) {
    CounterValue read;
    // Only the first line counts here, and a missing file comes back as 0 from readCounterFile.
    if (Status s = readCounterFile(folder, kCashCounterFile, CounterLine::First, read); !s) return s;
    counter = read.value;
    return Status::ok();
}

Status kasacariislemnokaydet(const ProgramFolder& folder, std::int64_t counter) {
    return durumdosyasiyaz(folder, kCashCounterFile, counter);
}

Status CashCounterGuard::check(const ProgramFolder& folder, const std::string& source) const {
    // With nothing remembered there is no earlier read to compare against, so any file content
    // passes.
    if (!stored_) return Status::ok();
    CounterValue read;
    if (Status s = readCounterFile(folder, file_, lastLine_ ? CounterLine::Last : CounterLine::First, read); !s)
        return s;
    const std::int64_t now = read.value;
    if (now == *stored_) return Status::ok();
    return Status::fail(std::string(what_) + " " + source + " okunduktan sonra değişti: " + folder.file(file_) +
                        " (okunduğunda " + std::to_string(*stored_) + ", şimdi " + std::to_string(now) +
                        "). Aynı işlem numaraları iki kez verilmesin diye hiçbir şey yazılmadı; " + source +
                        " yeniden okutunuz.");
}

std::string transactionNumber(std::string_view prefix, std::int64_t counter) {
    std::string digits = std::to_string(counter);
    // Only non-negative counters are padded: 42 gives "000042", 1234567 keeps its seven digits,
    // and -5 stays "-5".
    if (counter >= 0 && digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    return std::string(prefix) + digits;
}

}  // namespace kavrel
