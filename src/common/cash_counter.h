#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/program_folder.h"
#include "common/state_files.h"
#include "common/status.h"

namespace kavrel {

// The cash-register transaction counter (kCashCounterFile): the last number
// used for cash-register transactions. The invoice screen and the collection
// screen both read and advance it, so their transaction numbers never repeat.

// Reads the counter; only a missing file means no number was used yet (0).
// An unreadable or empty file, a value that is not a whole number or the
// largest number is an error, not 0 (see readCounterFile).
Status kasacariislemno(const ProgramFolder& folder, std::int64_t& counter);

// Stores the last number used, in print form (" 17 ").
Status kasacariislemnokaydet(const ProgramFolder& folder, std::int64_t counter);

// Keeps a screen from giving out numbers another screen gave out since its
// read. A read numbers its rows from the stored counter; when the other
// screen saves in between, the stored counter moves on, and saving this
// read's numbers (and storing its lower counter) would repeat transaction
// numbers that Logo already holds.
//
// The invoice screen guards the return counter iadefisno.vyk the same way
// (another run may save returns between this screen's read and save).
class CashCounterGuard {
public:
    CashCounterGuard() = default;
    CashCounterGuard(const char* file, bool lastLine, const char* what)
        : file_(file), lastLine_(lastLine), what_(what) {}

    // The counter value a read started from, or a save of that read stored.
    void remember(std::int64_t stored) { stored_ = stored; }

    // Ok while the counter file still holds the remembered value (or nothing
    // is remembered); `source` names what was read ("fatura dosyası").
    Status check(const ProgramFolder& folder, const std::string& source) const;

private:
    std::optional<std::int64_t> stored_;
    const char* file_ = kCashCounterFile;
    bool lastLine_ = false;
    const char* what_ = "Kasa işlem sayacı";
};

// A transaction number: "NT" or "KN" and the counter in six digits
// ("NT000042"); a counter beyond six digits keeps all of them.
std::string transactionNumber(std::string_view prefix, std::int64_t counter);

}  // namespace kavrel
