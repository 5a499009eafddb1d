#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/program_folder.h"
#include "common/status.h"

namespace kavrel {

// The cash-register transaction counter: the last number used for
// cash-register transactions. The invoice screen and the collection screen
// both read and advance it, so their transaction numbers never repeat.
inline constexpr const char* kCashCounterFile = "kasacariislemno.vyk";

// Reads the counter; a missing or empty file means no number was used yet (0).
// A value that is not a whole number is an error, not 0: numbering from 0
// again would give Logo transaction numbers it already holds.
Status kasacariislemno(const ProgramFolder& folder, std::int64_t& counter);

// Stores the last number used, in print form (" 17 ").
Status kasacariislemnokaydet(const ProgramFolder& folder, std::int64_t counter);

// A transaction number: "NT" or "KN" and the counter in six digits
// ("NT000042"); a counter beyond six digits keeps all of them.
std::string transactionNumber(std::string_view prefix, std::int64_t counter);

}  // namespace kavrel
