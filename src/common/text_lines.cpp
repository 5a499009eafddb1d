#include "common/text_lines.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace kavrel {

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

Status readWholeFile(const std::string& path, std::string& bytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return Status::fail("Dosya açılamadı: " + path + " (" + systemErrorText(errno) + ")");
    if (S_ISDIR(info.st_mode))
        return Status::fail("Dosya açılamadı: " + path + " (" + systemErrorText(EISDIR) + ")");
    std::ifstream in(path, std::ios::binary);
    if (!in) return Status::fail("Dosya açılamadı: " + path + " (" + systemErrorText(errno) + ")");
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return Status::fail("Dosya okunamadı: " + path);
    return Status::ok();
}

namespace {
constexpr std::size_t kChunk = 1 << 20;
}

LineReader::~LineReader() {
    if (fd_ >= 0) ::close(fd_);
}

Status LineReader::open(const std::string& path) {
    path_ = path;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return status_ = Status::fail("Dosya açılamadı: " + path + " (" + systemErrorText(errno) + ")");
    if (S_ISDIR(info.st_mode))
        return status_ = Status::fail("Dosya açılamadı: " + path + " (" + systemErrorText(EISDIR) + ")");
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return status_ = Status::fail("Dosya açılamadı: " + path + " (" + systemErrorText(errno) + ")");
    size_ = static_cast<std::uint64_t>(info.st_size);
    return status_ = Status::ok();
}

void LineReader::fill() {
    if (eof_ || fd_ < 0) {
        eof_ = true;
        return;
    }
    buffer_.erase(0, pos_);
    bufferStart_ += pos_;
    pos_ = 0;
    const std::size_t old = buffer_.size();
    buffer_.resize(old + kChunk);
    ssize_t n = 0;
    do {
        n = ::read(fd_, buffer_.data() + old, kChunk);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        status_ = Status::fail("Dosya okunamadı: " + path_ + " (" + systemErrorText(errno) + ")");
        n = 0;
    }
    buffer_.resize(old + static_cast<std::size_t>(n));
    if (n == 0) eof_ = true;
}

bool LineReader::next(std::string_view& line) {
    std::size_t scanFrom = pos_;
    for (;;) {
        const std::size_t end = buffer_.find_first_of("\r\n", scanFrom);
        // A CR as the last byte read may be the first half of CR LF.
        if (end != std::string::npos && (buffer_[end] == '\n' || end + 1 < buffer_.size() || eof_)) {
            line = std::string_view(buffer_).substr(pos_, end - pos_);
            std::size_t after = end + 1;
            if (buffer_[end] == '\r' && after < buffer_.size() && buffer_[after] == '\n') ++after;
            lineStart_ = bufferStart_ + pos_;
            consumed_ = bufferStart_ + after;
            pos_ = after;
            ++lineNumber_;
            return true;
        }
        if (eof_) break;
        const std::size_t scanned = (end == std::string::npos ? buffer_.size() : end) - pos_;
        fill();
        if (!status_) return false;
        scanFrom = scanned;  // fill() moved the unread bytes to the front
    }
    if (!status_ || pos_ >= buffer_.size()) return false;
    line = std::string_view(buffer_).substr(pos_);
    lineStart_ = bufferStart_ + pos_;
    consumed_ = bufferStart_ + buffer_.size();
    pos_ = buffer_.size();
    ++lineNumber_;
    return true;
}

Status LineReader::readAt(std::uint64_t offset, std::size_t length, std::string& out) const {
    out.resize(length);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd_, out.data() + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            out.resize(done);
            return Status::fail("Dosya okunamadı: " + path_ + " (" +
                                systemErrorText(n < 0 ? errno : EIO) + ")");
        }
        done += static_cast<std::size_t>(n);
    }
    return Status::ok();
}

}  // namespace kavrel
