#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/status.h"

namespace kavrel {

// Splits raw text into lines. A line ends at CR LF, CR or LF; the end is not
// part of the line. A final line end does not start another (empty) line.
std::vector<std::string_view> splitLines(std::string_view text);

// Reads a whole file as raw bytes. On failure the status names the path and reason.
Status readWholeFile(const std::string& path, std::string& bytes);

// Reads a text list (customer or stock list) as the Windows-1254 bytes its
// fixed-width fields are cut from. The whole file decides its encoding: a
// UTF-8 byte-order mark, or valid UTF-8 holding at least one multi-byte
// sequence, makes it UTF-8, which is converted (the mark dropped); anything
// else is taken as Windows-1254 as it stands. Refused, with the path: a file
// with a NUL byte or more control characters than other bytes (not text); a
// UTF-8 file with a character Windows-1254 cannot hold, or a marked one that
// is not valid UTF-8 (with line and column of the character).
Status readTextAs1254(const std::string& path, std::string& bytes);

// Reads a file line by line without holding it whole (line ends as in
// splitLines), so a file of several hundred megabytes reads in constant memory.
class LineReader {
public:
    LineReader() = default;
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    Status open(const std::string& path);

    // The next line without its end, valid until the next call; false at the
    // end of the file or after a read error (see status()).
    bool next(std::string_view& line);

    std::uint64_t lineNumber() const { return lineNumber_; }  // of the line last returned, from 1
    std::uint64_t lineStart() const { return lineStart_; }    // its byte offset
    std::uint64_t position() const { return consumed_; }      // byte offset after its line end
    std::uint64_t size() const { return size_; }              // of the file when it was opened
    const Status& status() const { return status_; }

    // Bytes at an offset of the same file, without disturbing the line reading.
    Status readAt(std::uint64_t offset, std::size_t length, std::string& out) const;

private:
    void fill();  // reads more bytes; sets eof_ at the end of the file

    std::string path_;
    int fd_ = -1;
    std::string buffer_;
    std::size_t pos_ = 0;  // first unread byte of buffer_
    bool eof_ = false;
    std::uint64_t bufferStart_ = 0;  // file offset of buffer_[0]
    std::uint64_t lineNumber_ = 0;
    std::uint64_t lineStart_ = 0;
    std::uint64_t consumed_ = 0;
    std::uint64_t size_ = 0;
    Status status_ = Status::ok();
};

}  // namespace kavrel
