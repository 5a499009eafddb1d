/*
 * Reads text files in two ways: all at once into a string that splitLines cuts into views, or
 * streamed through LineReader in 1 MiB chunks. readTextAs1254 builds on readWholeFile. It rejects
 * binary content, decides the encoding from the whole file and converts UTF-8 with
 * encode1254Exactly; placeOf and characterAt only build its error texts. In LineReader, fill() and
 * next() share buffer_, pos_ and bufferStart_. fill() drops consumed bytes and slides the rest to
 * the front, so every offset kept across calls is a file offset, not a buffer index. Without a
 * successful open(), next() reports end of file at once.
 */
#include "common/text_lines.h"

#include "common/text_encoding.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace kavrel {

// Returns views into text, so text must outlive them. Example: "a\r\nb\n\nc" gives "a", "b", "",
// "c". A trailing end such as "a\n" leaves start equal to the size, so no empty last line is
// added.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // CR followed by LF is one line end, but "\n\r" is two ends and gives two empty lines.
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
    // stat succeeds on a directory, so it is rejected here with the EISDIR text instead of
    // reaching the stream.
    if (S_ISDIR(info.st_mode)) return Status::fail("Dosya açılamadı: " + path + " (" + systemErrorText(EISDIR) + ")");
    std::ifstream in(path, std::ios::binary);
    if (!in) return Status::fail("Dosya açılamadı: " + path + " (" + systemErrorText(errno) + ")");
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reading to the end sets eof, which is expected, so only bad() counts as a failure.
    if (in.bad()) return Status::fail("Dosya okunamadı: " + path);
    return Status::ok();
}

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Control characters a text list does not hold; TAB, LF, CR, FF (a page
// break of a printed list) and SUB (the end mark of old DOS files) it may.
bool isStrayControl(unsigned char c) {
    // DEL (0x7F) counts as stray even though it is above the control range.
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != 0x1A) || c == 0x7F;
}

std::string notTextReason(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return "NUL karakteri içeriyor";
    std::size_t controls = 0;
    for (const char c : bytes) controls += isStrayControl(static_cast<unsigned char>(c)) ? 1 : 0;
    // Refuses only when stray controls are more than half the bytes: with 10 bytes, 6 controls are
    // refused and 5 are accepted. An empty file has 0 > 0 false and counts as text.
    if (controls * 2 > bytes.size()) return "karakterlerinin çoğu denetim karakteri";
    return {};
}

bool hasNonAscii(std::string_view bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// "satır 3, sütun 12" of a byte offset in UTF-8 text, the column counted in characters.
std::string placeOf(std::string_view utf8, std::size_t offset) {
    // Counts line ends as splitLines does: an LF, or a CR not followed by LF, so a CR LF pair
    // advances the line once, at its LF.
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (utf8[i] == '\n' || (utf8[i] == '\r' && (i + 1 >= utf8.size() || utf8[i + 1] != '\n'))) {
            ++line;
            lineStart = i + 1;
        }
    }
    std::size_t column = 1;
    for (std::size_t i = lineStart; i < offset; ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) ++column;
    return "satır " + std::to_string(line) + ", sütun " + std::to_string(column);
}

std::string characterAt(std::string_view utf8, std::size_t offset) {
    // Extends over the continuation bytes after offset so the message quotes a whole character.
    // offset must lie inside utf8.
    std::size_t end = offset + 1;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    return std::string(utf8.substr(offset, end - offset));
}

}  // namespace

Status readTextAs1254(const std::string& path, std::string& bytes) {
    std::string raw;
    if (Status s = readWholeFile(path, raw); !s) return s;
    // The text check runs on the raw bytes, mark included, before any encoding decision.
    if (const std::string reason = notTextReason(raw); !reason.empty())
        return Status::fail("Dosya bir metin dosyası değil: " + path + " (" + reason + ")");
    std::string_view text(raw);
    const bool marked = text.starts_with(kUtf8Mark);
    if (marked) text.remove_prefix(kUtf8Mark.size());
    const auto invalid = firstInvalidUtf8(text);
    // Only a marked file is refused for invalid UTF-8. The offset is relative to text after the
    // mark, so the column ignores the mark.
    if (invalid && marked)
        return Status::fail("Dosya UTF-8 olarak işaretli, ama geçerli UTF-8 değil: " + path + ", " +
                            placeOf(text, *invalid));
    // Since a marked invalid file has already returned, invalid here means unmarked, and such a
    // file is taken as Windows-1254. Pure ASCII without a mark is the same in both encodings. In
    // both cases the raw bytes are kept unchanged.
    if (invalid || (!marked && !hasNonAscii(text))) {
        bytes = std::move(raw);
        return Status::ok();
    }
    // A set result is used as a byte offset into text. bytes is cleared so the caller never sees a
    // partly converted list.
    if (const auto failed = encode1254Exactly(text, bytes)) {
        bytes.clear();
        return Status::fail("Dosyadaki \"" + characterAt(text, *failed) +
                            "\" karakteri Windows-1254 kod sayfasında yok: " + path + ", " + placeOf(text, *failed));
    }
    return Status::ok();
}

namespace {
// One read per fill() asks for this much. The buffer holds the unfinished line plus one chunk, so
// memory grows only with the longest line.
constexpr std::size_t kChunk = 1 << 20;
}

LineReader::~LineReader() {
    if (fd_ >= 0) ::close(fd_);
}

Status LineReader::open(const std::string& path) {
    // Kept for the messages that fill() and readAt() build later.
    path_ = path;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return status_ = Status::fail("Dosya açılamadı: " + path + " (" + systemErrorText(errno) + ")");
    if (S_ISDIR(info.st_mode))
        return status_ = Status::fail("Dosya açılamadı: " + path + " (" + systemErrorText(EISDIR) + ")");
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return status_ = Status::fail("Dosya açılamadı: " + path + " (" + systemErrorText(errno) + ")");
    // The size comes from stat, not from the bytes read.
    size_ = static_cast<std::uint64_t>(info.st_size);
    return status_ = Status::ok();
}

void LineReader::fill() {
    if (eof_ || fd_ < 0) {
        eof_ = true;
        return;
    }
    // Bytes before pos_ were already returned as lines. Dropping them and adding pos_ to
    // bufferStart_ keeps bufferStart_ + index equal to the file offset; with 1000 bytes and pos_
    // 900, 100 bytes move to the front and bufferStart_ grows by 900.
    buffer_.erase(0, pos_);
    bufferStart_ += pos_;
    pos_ = 0;
    const std::size_t old = buffer_.size();
    buffer_.resize(old + kChunk);
    ssize_t n = 0;
    do {
        // Retries when a signal interrupts the call. A short read is normal, and the buffer is cut
        // back to the bytes actually read.
        n = ::read(fd_, buffer_.data() + old, kChunk);
    } while (n < 0 && errno == EINTR);
    // A read error is recorded in status_ and then treated as end of file, so next() stops and
    // reports it through status().
    if (n < 0) {
        status_ = Status::fail("Dosya okunamadı: " + path_ + " (" + systemErrorText(errno) + ")");
        n = 0;
    }
    buffer_.resize(old + static_cast<std::size_t>(n));
    if (n == 0) eof_ = true;
}

namespace {

// The first CR or LF from `from` on: two memchr, not a set search per byte.
std::size_t lineEnd(const std::string& text, std::size_t from) {
    // Searches for LF over the rest first, then for CR only before that LF, so the earlier of the
    // two wins without scanning past it. In "ab\rc\n" the LF is at 4 and the CR search over 4
    // bytes finds 2.
    if (from >= text.size()) return std::string::npos;
    const char* start = text.data() + from;
    const std::size_t length = text.size() - from;
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', length));
    const std::size_t before = lf == nullptr ? length : static_cast<std::size_t>(lf - start);
    const auto* cr = static_cast<const char*>(std::memchr(start, '\r', before));
    const char* end = cr != nullptr ? cr : lf;
    return end == nullptr ? std::string::npos : static_cast<std::size_t>(end - text.data());
}

}  // namespace

bool LineReader::next(std::string_view& line) {
    // Where the search resumes, so bytes already searched are not searched again after a fill().
    std::size_t scanFrom = pos_;
    for (;;) {
        const std::size_t end = lineEnd(buffer_, scanFrom);
        // A CR as the last byte read may be the first half of CR LF.
        if (end != std::string::npos && (buffer_[end] == '\n' || end + 1 < buffer_.size() || eof_)) {
            line = std::string_view(buffer_).substr(pos_, end - pos_);
            std::size_t after = end + 1;
            // A CR LF pair is consumed as one end.
            if (buffer_[end] == '\r' && after < buffer_.size() && buffer_[after] == '\n') ++after;
            // Both are file offsets, made from the buffer index through bufferStart_.
            lineStart_ = bufferStart_ + pos_;
            consumed_ = bufferStart_ + after;
            pos_ = after;
            ++lineNumber_;
            return true;
        }
        if (eof_) break;
        // Relative to pos_, which fill() resets to 0, so it becomes the index to resume from. A
        // deferred trailing CR is scanned again, now with the following byte present.
        const std::size_t scanned = (end == std::string::npos ? buffer_.size() : end) - pos_;
        fill();
        if (!status_) return false;
        scanFrom = scanned;  // fill() moved the unread bytes to the front
    }
    // At end of file, bytes left without a line end form one last line; an empty remainder adds
    // none, as in splitLines.
    if (!status_ || pos_ >= buffer_.size()) return false;
    line = std::string_view(buffer_).substr(pos_);
    lineStart_ = bufferStart_ + pos_;
    consumed_ = bufferStart_ + buffer_.size();
    pos_ = buffer_.size();
    ++lineNumber_;
    return true;
}

// pread reads at an explicit offset and leaves the descriptor position that fill() reads from
// unchanged, which is why this can be const. Short reads loop; a zero return before length means
// the file ended and reports EIO, with out cut to the bytes read.
Status LineReader::readAt(std::uint64_t offset, std::size_t length, std::string& out) const {
    out.resize(length);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd_, out.data() + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            out.resize(done);
            return Status::fail("Dosya okunamadı: " + path_ + " (" + systemErrorText(n < 0 ? errno : EIO) + ")");
        }
        done += static_cast<std::size_t>(n);
    }
    return Status::ok();
}

}  // namespace kavrel
