#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "common/program_folder.h"
#include "common/save_lock.h"
#include "common/status.h"
#include "common/ui_port.h"

namespace kavrel {

// The journal of a save whose documents are being renamed into place.
inline constexpr const char* kSaveJournalFile = "kavrel-kayit.jnl";

// Takes the folder's save lock, finishes a save that a crash interrupted
// while it placed its documents (saying so through `ui`) and removes the
// temporary files that dead processes left in the program folder.
Status beginNumberedSave(const ProgramFolder& folder, SaveLock& lock, Ui& ui);

// Finishes or undoes a save that a crash interrupted, from its journal: when
// the counter holds the value the save recorded, its documents are renamed
// into place; otherwise their temporary files are removed. `done` says which
// and names them; empty when there was nothing to do.
Status finishInterruptedSave(const ProgramFolder& folder, std::string& done);

// A counter value to record before the documents that hold its numbers.
struct CounterStore {
    std::string file;  // state file in the program folder
    std::int64_t value = 0;
};

// Places the staged documents of a save (held under the save lock):
//  1. writes the journal: the counter value and every temporary file with its target;
//  2. stores the counter and syncs it and the folder: the numbers are recorded;
//  3. removes the old documents of the group but the first, then renames the
//     staged files into place one by one, so a document never stands beside
//     a partner of another save;
//  4. removes the journal.
// A crash leaves at most a gap in the numbers, never a number given out
// twice: the next save finishes the documents when the counter was recorded
// and drops them when it was not. When a rename fails, the documents already
// placed are removed and the counter is put back.
Status placeNumberedDocuments(const ProgramFolder& folder, StagedWrites& staged, const CounterStore& counter);

}  // namespace kavrel
