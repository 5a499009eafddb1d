#include "common/save_lock.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <chrono>
#include <fcntl.h>
#include <map>
#include <csignal>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "common/fault_point.h"

namespace kavrel {
namespace {

LockHolder gHolder = LockHolder::Unknown;

struct Held {
    int fd = -1;
    int count = 0;
};

// The locks this process holds, by lock file path. flock locks belong to an
// open file, so a second open of the same file in this process would wait
// for the first: taking it again must reuse the descriptor.
std::map<std::string, Held>& heldLocks() {
    static std::map<std::string, Held> locks;
    return locks;
}

const char* holderName(LockHolder holder) {
    switch (holder) {
        case LockHolder::DesktopProgram:
            return "masaüstü programı";
        case LockHolder::BatchTool:
            return "toplu işlem aracı (kavrel-cli)";
        case LockHolder::Unknown:
            break;
    }
    return "bir Kavrel programı";
}

void writeHolder(int fd) {
    const std::string text = std::string(holderName(gHolder)) + "\n" + std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0) return;
    [[maybe_unused]] const ssize_t n = ::pwrite(fd, text.data(), text.size(), 0);
}

// "masaüstü programı, süreç 123" from the lock file, or a plain description.
std::string holderText(int fd) {
    char buffer[256];
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    std::string text(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    const auto line = text.find('\n');
    if (line == std::string::npos) return "başka bir Kavrel programı";
    std::string pid = text.substr(line + 1);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == '\r')) pid.pop_back();
    // A holder that could not write its name leaves the last one's, whose
    // process may be long gone.
    const long number = std::strtol(pid.c_str(), nullptr, 10);
    if (number <= 0 || (::kill(static_cast<pid_t>(number), 0) != 0 && errno != EPERM))
        return "başka bir Kavrel programı";
    return text.substr(0, line) + ", süreç " + pid;
}

}  // namespace

void setLockHolder(LockHolder holder) { gHolder = holder; }

Status SaveLock::take(const ProgramFolder& folder, int waitMs) {
    if (held()) return Status::ok();
    char real[PATH_MAX];
    const std::string root = ::realpath(folder.root().c_str(), real) != nullptr ? std::string(real) : folder.root();
    const std::string path = root + "/" + kSaveLockFile;
    auto& locks = heldLocks();
    if (auto it = locks.find(path); it != locks.end()) {
        ++it->second.count;
        key_ = path;
        return Status::ok();
    }
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // A lock file another user made may be one this user can only read;
    // flock works on it all the same, only the holder goes unnamed.
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Status::fail("Kayıt kilidi alınamadı: " + path + " (" + systemErrorText(errno) +
                            "). Hiçbir şey yazılmadı.");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        if ((e != EWOULDBLOCK && e != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            const std::string who = e == EWOULDBLOCK ? holderText(fd) : systemErrorText(e);
            ::close(fd);
            return Status::fail("Program klasörü başka bir kayıt tarafından kullanılıyor: " + folder.root() + " (" +
                                who +
                                "). Aynı numaralar iki kez verilmesin diye hiçbir şey yazılmadı; o kayıt "
                                "bitince yeniden deneyiniz.");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    writeHolder(fd);
    locks[path] = Held{fd, 1};
    key_ = path;
    faultPoint("lock");
    return Status::ok();
}

void SaveLock::release() {
    if (!held()) return;
    auto& locks = heldLocks();
    auto it = locks.find(key_);
    key_.clear();
    if (it == locks.end() || --it->second.count > 0) return;
    // The file stays: removing it could let a waiting run lock a file that a
    // third run then replaces.
    ::flock(it->second.fd, LOCK_UN);
    ::close(it->second.fd);
    locks.erase(it);
}

}  // namespace kavrel
