#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/status.h"

namespace kavrel {

// Writes a file through a temporary file in the same folder that is synced
// and renamed over the target, so a crash or a full disk never leaves a
// half-written counter or document behind. Failure messages name the target.
//
// A target that is a symbolic link is written through to the file it points
// to. A new file gets the mode the umask allows; an existing one keeps its
// mode. Temporary files are named "<target>.kavrel-<pid>-XXXXXX", so the next
// write in the folder recognises and removes those left by a process that died.
class AtomicFile {
public:
    explicit AtomicFile(std::string path);
    ~AtomicFile();  // discards the temporary file unless commit() succeeded
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    Status open();
    Status write(std::string_view bytes);
    // Flush, sync and rename into place; while a StagedWrites is active on
    // this thread the synced temporary file is handed to it instead.
    Status commit();

    const std::string& path() const { return path_; }

private:
    Status failure(const std::string& what, int errnum);
    void discard();

    std::string path_;
    std::string target_;  // path_ with symbolic links followed
    std::string tempPath_;
    int fd_ = -1;
    bool failed_ = false;
    std::string error_;
};

// Holds back the renames of the files committed on this thread while it
// lives, so a save can place its numbered documents only after it has
// recorded their numbers. Temporary files still held when it goes are removed.
class StagedWrites {
public:
    struct File {
        std::string temp;
        std::string target;
    };

    StagedWrites();
    ~StagedWrites();
    StagedWrites(const StagedWrites&) = delete;
    StagedWrites& operator=(const StagedWrites&) = delete;

    static StagedWrites* active();
    void add(File file) { files_.push_back(std::move(file)); }
    const std::vector<File>& files() const { return files_; }
    void placed() { files_.clear(); }  // the files are no longer this object's to remove

    // Lets writes through (counters, the journal) while it lives.
    class Suspend {
    public:
        Suspend();
        ~Suspend();
        Suspend(const Suspend&) = delete;
        Suspend& operator=(const Suspend&) = delete;

    private:
        StagedWrites* saved_;
    };

private:
    std::vector<File> files_;
    StagedWrites* previous_;
};

// One-shot form: the whole content at once.
Status writeFileAtomically(const std::string& path, std::string_view bytes);

// Syncs a folder, so renames and removals in it survive a crash.
Status syncFolder(const std::string& folder);

// The folder part of a path ("." when it has none).
std::string folderOf(const std::string& path);

// The path with symbolic links followed to the file they name (which need not exist).
std::string followLinks(const std::string& path);

// Removes the temporary files in `folder` of processes that are gone.
void removeDeadTemporaries(const std::string& folder);

}  // namespace kavrel
