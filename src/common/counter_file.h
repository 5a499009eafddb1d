#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/program_folder.h"
#include "common/status.h"

namespace kavrel {

// Which line of a counter file holds the last number used.
enum class CounterLine { First, Last };

struct CounterValue {
    std::int64_t value = 0;
    bool missing = false;  // no file: no number was used yet
};

// Reads a counter state file (the last number used). Only a missing file
// means 0. A file that exists but cannot be read, holds nothing, holds
// something that is not a whole number, or holds the largest number (so no
// next number exists) is an error whose text names the file and tells the
// user to enter the last number used: numbering from 0 again, or wrapping
// around, would give out numbers Logo already holds. The file is never
// touched here.
Status readCounterFile(const ProgramFolder& folder, std::string_view name, CounterLine line, CounterValue& result);

// Fails, in the same words, when numbering `count` more records from
// `counter` would pass the largest number.
Status checkCounterRoom(const ProgramFolder& folder, std::string_view name, std::int64_t counter, std::uint64_t count);

}  // namespace kavrel
