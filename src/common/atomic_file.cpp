/*
 * Replaces files whole: bytes go to a temporary file beside the target, which is renamed over the
 * target only after fsync. AtomicFile resolves symbolic links to the real target and removes
 * temporaries left by dead processes. It keeps the existing file's mode, and its owner where it
 * can, and starts disk write-back as data grows. While a StagedWrites is active on the thread,
 * commit hands the synced temporary to it instead of renaming. A StagedWrites unlinks the
 * temporaries it still holds when it is destroyed, and Suspend turns staging off for a scope.
 * Calls go open, write, commit; a failure discards the temporary, and later calls repeat the same
 * error.
 */
#include "common/atomic_file.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavrel {
namespace {

constexpr std::string_view kTempMark = ".kavrel-";

// The pointer is per thread, and each StagedWrites saves the previous one, so a nested staging
// restores the outer one when it ends.
thread_local StagedWrites* gStaged = nullptr;

bool processAlive(long pid) {
    if (pid <= 0 || pid > INT_MAX) return false;
    // Signal 0 only tests whether the process exists. EPERM means it exists but belongs to another
    // user, so it counts as alive.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The process id in a temporary file's name, or -1 when the name is not one.
long tempOwner(std::string_view name) {
    const auto mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos) return -1;
    std::string_view rest = name.substr(mark + kTempMark.size());
    const auto dash = rest.find('-');
    // The name must end in ".kavrel-PID-" plus exactly six characters. For example,
    // "a.xml.kavrel-4312-a1B2c3" gives 4312.
    if (dash == std::string_view::npos || dash == 0 || rest.size() - dash - 1 != 6) return -1;
    long pid = 0;
    for (char c : rest.substr(0, dash)) {
        // Parsing stops once the value passes INT_MAX, so a long run of digits cannot overflow.
        if (c < '0' || c > '9' || pid > INT_MAX) return -1;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

// The umask can only be read by setting it; the program writes files from
// one thread, so putting it straight back is safe.
mode_t newFileMode() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    // For example, a mask of 022 gives 0644.
    return 0666 & ~mask;
}

}  // namespace

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // "a.xml" gives ".", "/a.xml" gives "/", and "d/a.xml" gives "d".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string followLinks(const std::string& path) {
    std::string current = path;
    // Stops after 40 hops so a loop of links ends. A relative link is resolved against the folder
    // of the link itself.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n <= 0) return current;
        link.resize(static_cast<std::size_t>(n));
        current = link.front() == '/' ? link : folderOf(current) + "/" + link;
    }
    return current;
}

Status syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Status::fail("Klasör eşitlenemedi: " + folder + " (" + systemErrorText(errno) + ")");
    const int rc = ::fsync(fd);
    const int e = errno;
    ::close(fd);
    // EINVAL is ignored, since some file systems refuse fsync on a folder.
    if (rc != 0 && e != EINVAL) return Status::fail("Klasör eşitlenemedi: " + folder + " (" + systemErrorText(e) + ")");
    return Status::ok();
}

void removeDeadTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        const long pid = tempOwner(name);
        // Only temporaries whose owning process is gone are removed; those of running writers
        // stay.
        if (pid > 0 && !processAlive(pid)) ::unlink((folder + "/" + std::string(name)).c_str());
    }
    ::closedir(dir);
}

StagedWrites::StagedWrites() : previous_(gStaged) { gStaged = this; }

StagedWrites::~StagedWrites() {
    for (const auto& f : files_) ::unlink(f.temp.c_str());
    gStaged = previous_;
}

StagedWrites* StagedWrites::active() { return gStaged; }

// Commits inside a Suspend scope rename at once, and the outer staging comes back when the scope
// ends.
StagedWrites::Suspend::Suspend() : saved_(gStaged) { gStaged = nullptr; }

StagedWrites::Suspend::~Suspend() { gStaged = saved_; }

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
    tempPath_.clear();
}

// Sets failed_ so that every later write or commit returns this same error.
Status AtomicFile::failure(const std::string& what, int errnum) {
    failed_ = true;
    error_ = what + ": " + path_ + " (" + systemErrorText(errnum) + ")";
    discard();
    return Status::fail(error_);
}

Status AtomicFile::open() {
    target_ = followLinks(path_);
    // Killed runs leave their temporary files behind; whoever writes in the
    // folder next clears them, so they never pile up.
    removeDeadTemporaries(folderOf(target_));
    // The process id in the name lets a later run tell whether the writer is still alive. mkstemp
    // replaces the six X characters.
    tempPath_ = target_ + std::string(kTempMark) + std::to_string(::getpid()) + "-XXXXXX";
    fd_ = ::mkstemp(tempPath_.data());
    if (fd_ < 0) {
        const int e = errno;
        tempPath_.clear();
        return failure("Dosya yazılamadı", e);
    }
    ::fcntl(fd_, F_SETFD, FD_CLOEXEC);
    struct stat existing {};
    // An existing target's permission bits are copied so the rename leaves them unchanged. A new
    // file gets 0666 minus the umask.
    if (::stat(target_.c_str(), &existing) == 0) {
        ::fchmod(fd_, existing.st_mode & 07777);
        // Keeping the owner works only for root; anyone else keeps the file as theirs.
        if ((existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) &&
            ::fchown(fd_, existing.st_uid, existing.st_gid) != 0) {
        }
    } else {
        ::fchmod(fd_, newFileMode());
    }
    return Status::ok();
}

Status AtomicFile::write(std::string_view bytes) {
    if (failed_) return Status::fail(error_);
    if (fd_ < 0) return failure("Dosya yazılamadı", EBADF);
    // Repeats short writes and retries after EINTR until every byte is written.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return failure("Dosya yazılamadı", errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        written_ += static_cast<std::uint64_t>(n);
    }
    startWriteBack();
    return Status::ok();
}

// The disk starts on what is written while more is made, so the sync in
// commit() finds little left to do; commit() still syncs everything, and
// reports what this did not.
void AtomicFile::startWriteBack() {
    constexpr std::uint64_t kWriteBackStep = 8 << 20;
    // Write-back starts again only after 8 << 20 bytes, that is 8 MiB, have been written since the
    // last start.
    if (written_ - writeBackFrom_ < kWriteBackStep) return;
    ::sync_file_range(fd_, static_cast<off_t>(writeBackFrom_), static_cast<off_t>(written_ - writeBackFrom_),
                      SYNC_FILE_RANGE_WRITE);
    writeBackFrom_ = written_;
}

Status AtomicFile::commit() {
    if (failed_) return Status::fail(error_);
    if (fd_ < 0) return failure("Dosya yazılamadı", EBADF);
    // fsync runs before the rename, so the target never names data that has not yet reached the
    // disk.
    if (::fsync(fd_) != 0) return failure("Dosya yazılamadı", errno);
    if (::close(fd_) != 0) {
        fd_ = -1;
        return failure("Dosya yazılamadı", errno);
    }
    fd_ = -1;
    if (StagedWrites* staged = StagedWrites::active()) {
        // Clearing tempPath_ keeps discard() from deleting the temporary that the staging now
        // holds.
        staged->add({tempPath_, target_});
        tempPath_.clear();
        return Status::ok();
    }
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0) return failure("Dosya yazılamadı", errno);
    tempPath_.clear();
    // Syncing the folder makes the rename itself durable.
    if (Status s = syncFolder(folderOf(target_)); !s)
        return Status::fail("Dosya yazılamadı: " + path_ + " (" + s.message() + ")");
    return Status::ok();
}

Status writeFileAtomically(const std::string& path, std::string_view bytes) {
    // On an early return, the destructor discards the temporary.
    AtomicFile file(path);
    if (Status s = file.open(); !s) return s;
    if (Status s = file.write(bytes); !s) return s;
    return file.commit();
}

}  // namespace kavrel
