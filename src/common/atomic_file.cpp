#include "common/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavrel {

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
    tempPath_.clear();
}

Status AtomicFile::failure(const std::string& what, int errnum) {
    failed_ = true;
    error_ = what + ": " + path_ + " (" + systemErrorText(errnum) + ")";
    discard();
    return Status::fail(error_);
}

Status AtomicFile::open() {
    tempPath_ = path_ + ".kavrel-XXXXXX";
    fd_ = ::mkstemp(tempPath_.data());
    if (fd_ < 0) {
        const int e = errno;
        tempPath_.clear();
        return failure("Dosya yazılamadı", e);
    }
    ::fchmod(fd_, 0644);
    return Status::ok();
}

Status AtomicFile::write(std::string_view bytes) {
    if (failed_) return Status::fail(error_);
    if (fd_ < 0) return failure("Dosya yazılamadı", EBADF);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return failure("Dosya yazılamadı", errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return Status::ok();
}

Status AtomicFile::commit() {
    if (failed_) return Status::fail(error_);
    if (fd_ < 0) return failure("Dosya yazılamadı", EBADF);
    if (::fsync(fd_) != 0) return failure("Dosya yazılamadı", errno);
    if (::close(fd_) != 0) {
        fd_ = -1;
        return failure("Dosya yazılamadı", errno);
    }
    fd_ = -1;
    if (::rename(tempPath_.c_str(), path_.c_str()) != 0) return failure("Dosya yazılamadı", errno);
    tempPath_.clear();
    return Status::ok();
}

Status writeFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFile file(path);
    if (Status s = file.open(); !s) return s;
    if (Status s = file.write(bytes); !s) return s;
    return file.commit();
}

}  // namespace kavrel
