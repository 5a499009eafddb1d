#pragma once

#include <string>

#include "common/program_folder.h"
#include "common/status.h"

namespace kavrel {

// Which program takes the save lock; set once by each program's main() so a
// run that has to wait can say who holds the folder.
enum class LockHolder { Unknown, DesktopProgram, BatchTool };
void setLockHolder(LockHolder holder);

inline constexpr const char* kSaveLockFile = "kavrel-kayit.lock";

// The one lock of a program folder around every step that reads a counter
// for a save, writes numbered documents and stores counters, taken alike by
// the desktop program and the batch tool. It is an advisory lock (flock) on
// kavrel-kayit.lock, so the kernel drops it when its process ends, however it
// ends: a killed run never blocks the next. The file names the holder (kind
// and process id) for the message of a run that waits in vain.
//
// Taken again in the same process for the same folder it only counts (the
// batch tool holds it from the read to the end of the save, and the screen's
// save takes it once more).
class SaveLock {
public:
    SaveLock() = default;
    ~SaveLock() { release(); }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Waits up to `waitMs` for the lock. The failure text says who holds it
    // and that nothing was written.
    Status take(const ProgramFolder& folder, int waitMs = 3000);
    void release();
    bool held() const { return !key_.empty(); }

private:
    std::string key_;
};

}  // namespace kavrel
