/*
 * Reads the BIFF8 record stream of an Excel 97-2003 workbook. BiffRecords cuts the stream into
 * records, each a 4-byte little-endian header (type, then data size) followed by the data.
 * BiffReader reads values from one record's data, or from a record and its CONTINUE records given
 * as pieces, moving to the next piece as each runs out. Short input never throws: a record past
 * the end stops the walk and sets truncated_, and a read past the last piece gives zeros and sets
 * failed_.
 */
#include "spreadsheet/biff_records.h"

#include <algorithm>
#include <cstring>

#include "common/text_encoding.h"

namespace kavrel {

bool BiffRecords::next(BiffRecord& record) {
    if (offset_ + 4 > stream_.size()) {
        // With no bytes left this is the normal end; one to three bytes left are a cut-off header.
        truncated_ = offset_ < stream_.size();
        return false;
    }
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(stream_[offset_ + k]); };
    const std::size_t size = byte(2) | (byte(3) << 8);
    // Example: at offset 100 a size of 16 needs the stream to reach 120; a stream of 118 bytes is
    // truncated.
    if (offset_ + 4 + size > stream_.size()) {
        truncated_ = true;
        return false;
    }
    record.type = static_cast<std::uint16_t>(byte(0) | (byte(1) << 8));
    record.data = stream_.substr(offset_ + 4, size);
    record.offset = offset_;
    offset_ += 4 + size;
    return true;
}

bool BiffReader::atPieceEnd() {
    // Used-up pieces, empty ones included, are passed over; the result is true only when every
    // piece is used.
    while (piece_ < pieces_.size() && at_ >= pieces_[piece_].size()) {
        ++piece_;
        at_ = 0;
    }
    return piece_ >= pieces_.size();
}

std::uint32_t BiffReader::little(std::size_t bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        if (atPieceEnd()) {
            failed_ = true;
            return 0;
        }
        // Byte i goes to bits 8*i, so the bytes 0x34 0x12 read as 0x1234, even when they lie in
        // two pieces.
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(pieces_[piece_][at_++])) << (8 * i);
    }
    return value;
}

std::uint8_t BiffReader::u8() { return static_cast<std::uint8_t>(little(1)); }
std::uint16_t BiffReader::u16() { return static_cast<std::uint16_t>(little(2)); }
std::uint32_t BiffReader::u32() { return little(4); }

double BiffReader::f64() {
    const std::uint64_t low = u32();
    // The low word comes first; the 64 bits are copied unchanged into the double.
    const std::uint64_t bits = low | (static_cast<std::uint64_t>(u32()) << 32);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void BiffReader::skip(std::size_t count) {
    while (count > 0 && !failed_) {
        if (atPieceEnd()) {
            failed_ = true;
            return;
        }
        const std::size_t n = std::min(count, pieces_[piece_].size() - at_);
        at_ += n;
        count -= n;
    }
}

void BiffReader::characters(std::size_t count, bool wide, std::string& out) {
    // Only pieces entered after the string began start with a flags byte; the first piece's flags
    // came from the caller.
    const std::size_t startPiece = piece_;
    while (count > 0 && !failed_) {
        if (atPieceEnd()) {
            failed_ = true;
            return;
        }
        if (piece_ != startPiece && at_ == 0) wide = (u8() & 0x01) != 0;  // a new record: new flags
        const std::size_t width = wide ? 2 : 1;
        std::size_t available = (pieces_[piece_].size() - at_) / width;
        // A wide string with one byte left in a piece cannot hold a character.
        if (available == 0) {
            failed_ = true;
            return;
        }
        for (; available > 0 && count > 0; --available, --count) {
            char32_t unit = static_cast<unsigned char>(pieces_[piece_][at_]);
            if (wide) unit |= static_cast<char32_t>(static_cast<unsigned char>(pieces_[piece_][at_ + 1])) << 8;
            at_ += width;
            // count is in UTF-16 units: a high unit followed in the same piece by a low unit
            // becomes one code point, so D83D DE00 gives 0x1F600 and uses two of count. A lone
            // high unit is passed on as it is.
            if (wide && unit >= 0xD800 && unit < 0xDC00 && count > 1 && at_ + 1 < pieces_[piece_].size()) {
                const char32_t low = static_cast<unsigned char>(pieces_[piece_][at_]) |
                                     (static_cast<char32_t>(static_cast<unsigned char>(pieces_[piece_][at_ + 1])) << 8);
                if (low >= 0xDC00 && low < 0xE000) {
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    at_ += 2;
                    --count;
                }
            }
            appendUtf8(out, unit);
        }
    }
}

std::string BiffReader::unicodeString(bool shortCount) {
    const std::size_t count = shortCount ? u8() : u16();
    const std::uint8_t flags = u8();
    const std::size_t runs = (flags & 0x08) ? u16() : 0;
    const std::size_t phonetic = (flags & 0x04) ? u32() : 0;
    std::string out;
    characters(count, (flags & 0x01) != 0, out);
    // Each rich-text run takes four bytes; the phonetic size is already in bytes.
    skip(runs * 4 + phonetic);
    return out;
}

double rkValue(std::uint32_t rk) {
    double value = 0;
    // Bit 1 set: the upper 30 bits are a signed integer, e.g. 0x1F7 gives 125, then bit 0 divides
    // by 100 to 1.25. Otherwise the upper 30 bits are the top of a double whose other bits are
    // zero.
    if (rk & 0x02) {
        value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        const std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x01) ? value / 100 : value;
}

std::string biffErrorText(std::uint8_t code) {
    switch (code) {
        case 0x00:
            return "#NULL!";
        case 0x07:
            return "#DIV/0!";
        case 0x0F:
            return "#VALUE!";
        case 0x17:
            return "#REF!";
        case 0x1D:
            return "#NAME?";
        case 0x24:
            return "#NUM!";
        case 0x2A:
            return "#N/A";
        // A code not listed above reads as "#HATA".
        default:
            return "#HATA";
    }
}

}  // namespace kavrel
