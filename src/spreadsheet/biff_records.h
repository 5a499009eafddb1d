#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavrel {

// The record stream of an Excel 97-2003 workbook (BIFF8).
struct BiffRecord {
    std::uint16_t type = 0;
    std::string_view data;
    std::size_t offset = 0;  // of the record header in the stream
};

namespace biff {
inline constexpr std::uint16_t kFormula = 0x0006, kEof = 0x000A, kDateMode = 0x0022, kFilePass = 0x002F,
                               kContinue = 0x003C, kBoundSheet = 0x0085, kMulRk = 0x00BD, kSst = 0x00FC,
                               kLabelSst = 0x00FD, kRString = 0x00D6, kXf = 0x00E0, kNumber = 0x0203, kLabel = 0x0204,
                               kBoolErr = 0x0205, kString = 0x0207, kRk = 0x027E, kFormat = 0x041E, kBof = 0x0809,
                               kShrFmla = 0x04BC, kArray = 0x0221, kTable = 0x0236;
}

// Walks the records from an offset. next() is false at the end of the
// stream, and also when a record runs past it (truncated() tells).
class BiffRecords {
public:
    BiffRecords(std::string_view stream, std::size_t offset) : stream_(stream), offset_(offset) {}
    bool next(BiffRecord& record);
    bool truncated() const { return truncated_; }

private:
    std::string_view stream_;
    std::size_t offset_;
    bool truncated_ = false;
};

// Little-endian values from one record or from a record followed by its
// CONTINUE records. Reading past the end gives zeros and sets failed().
class BiffReader {
public:
    explicit BiffReader(std::vector<std::string_view> pieces) : pieces_(std::move(pieces)) {}
    explicit BiffReader(std::string_view data) : pieces_{data} {}

    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    double f64();
    void skip(std::size_t count);
    bool failed() const { return failed_; }
    // Whether every byte has been read.
    bool atEnd() { return atPieceEnd(); }

    // A Unicode string of the workbook as UTF-8: a 16-bit (or 8-bit, when
    // shortCount) character count, a flags byte, optional rich-text and
    // phonetic sizes, the characters, then the rich-text and phonetic data,
    // which are skipped. Characters split over a CONTINUE record go on with
    // a new flags byte, as the format has it.
    std::string unicodeString(bool shortCount = false);

private:
    bool atPieceEnd();
    std::uint32_t little(std::size_t bytes);
    void characters(std::size_t count, bool wide, std::string& out);

    std::vector<std::string_view> pieces_;
    std::size_t piece_ = 0;
    std::size_t at_ = 0;
    bool failed_ = false;
};

// No record has type 0: a run of such records is a stretch of the file
// overwritten with zeros.
inline bool isBlankRecord(const BiffRecord& record) { return record.type == 0; }

// A number stored in the compact RK form.
double rkValue(std::uint32_t rk);

// The text Excel shows for a cell error code (0x07 is "#DIV/0!").
std::string biffErrorText(std::uint8_t code);

}  // namespace kavrel
