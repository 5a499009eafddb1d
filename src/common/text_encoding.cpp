/*
 * Converts text between the program's UTF-8 and the code pages of its files: Windows-1254 for
 * input and state files, ISO-8859-9 for XML documents. Conversions run through iconv, with one
 * descriptor per direction and thread. A callback decides what each sequence iconv refuses
 * becomes: undefined Windows-1254 bytes map to and from their own code points, state text gets
 * "?", and XML gets numeric character references. A hand-written UTF-8 decoder checks validity and
 * serves those callbacks. The XML paths bypass iconv for ASCII and for common Latin letters.
 */
#include "common/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace kavrel {
namespace {

struct CodePoint {
    char32_t value;
    std::size_t length;  // bytes taken from the input; 0 only at the end
    bool valid;
};

CodePoint decodeUtf8(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    // Any lead byte of 0x80 or more that is a continuation byte (10xxxxxx) or 0xF8 and above
    // matches no branch below and is invalid.
    if (c < 0x80) return {c, 1, true};
    std::size_t len = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else
        return {0xFFFD, 1, false};
    // An invalid or truncated sequence takes exactly one byte, so a scanner resumes at the next
    // byte.
    if (i + len > s.size()) return {0xFFFD, 1, false};
    for (std::size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return {0xFFFD, 1, false};
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // kMin rejects overlong forms: C0 80 decodes to 0, below 0x80 for two bytes. Values past
    // U+10FFFF and surrogates are rejected too.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0xFFFD, 1, false};
    return {cp, len, true};
}

// Windows-1254 leaves these bytes undefined; they pass through as themselves.
bool isUndefined1254(unsigned char c) {
    return c == 0x81 || c == 0x8D || c == 0x8E || c == 0x8F || c == 0x90 || c == 0x9D || c == 0x9E;
}

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        // iconv_open signals failure with (iconv_t)-1. Throwing keeps a Converter from existing
        // without a descriptor.
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv: ") + from + " -> " + to + " desteklenmiyor");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in; at a sequence iconv cannot convert, onInvalid appends its
    // replacement to out and returns how many input bytes it consumed.
    void run(std::string_view in, std::string& out,
             const std::function<std::size_t(std::string_view rest, std::string& out)>& onInvalid) {
        // Resets the conversion state so nothing left from an earlier run affects this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[8192];
        while (srcLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            // Output is appended before the error is examined, so everything converted ahead of a
            // failure is kept.
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (rc != static_cast<std::size_t>(-1)) continue;
            // E2BIG only means the buffer is full; the loop continues with a fresh buffer.
            if (errno == E2BIG) continue;
            // onInvalid must consume at least one byte, or the loop repeats forever. Consuming all
            // that is left ends the conversion.
            const std::size_t used = onInvalid(std::string_view(src, srcLeft), out);
            src += used;
            srcLeft -= used;
        }
    }

private:
    iconv_t cd_;
};

// One descriptor per direction and thread; opening iconv is costly.
Converter& from1254() {
    // Each thread opens its descriptor on first use and closes it at thread exit.
    thread_local Converter c("UTF-8", "WINDOWS-1254");
    return c;
}
Converter& to1254() {
    thread_local Converter c("WINDOWS-1254", "UTF-8");
    return c;
}
Converter& toIso88599() {
    thread_local Converter c("ISO-8859-9", "UTF-8");
    return c;
}

// The XML 1.0 Char range: tab, LF and CR, then everything from 0x20 up, except surrogates, FFFE
// and FFFF.
bool isXmlChar(char32_t cp) {
    if (cp == 0x9 || cp == 0xA || cp == 0xD) return true;
    if (cp < 0x20) return false;
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;
    return cp != 0xFFFE && cp != 0xFFFF && cp <= 0x10FFFF;
}

}  // namespace

// Expects cp no larger than 0x10FFFF. For example, U+011F (ğ) becomes C4 9F.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string decode1254(std::string_view bytes) {
    // Most fields of a supplier file are plain ASCII, which reads the same in both.
    bool ascii = true;
    for (char c : bytes) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return std::string(bytes);
    std::string out;
    // The extra eighth leaves room for letters that grow to two UTF-8 bytes.
    out.reserve(bytes.size() + bytes.size() / 8);
    // iconv refuses the undefined bytes. Each becomes its own code point, so 0x81 turns into
    // U+0081, written C2 81.
    from1254().run(bytes, out, [](std::string_view rest, std::string& o) {
        appendUtf8(o, static_cast<unsigned char>(rest.front()));
        return std::size_t{1};
    });
    return out;
}

std::optional<std::size_t> firstInvalidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const CodePoint cp = decodeUtf8(bytes, i);
        if (!cp.valid) return i;
        i += cp.length;
    }
    return std::nullopt;
}

std::optional<std::size_t> encode1254Exactly(std::string_view utf8, std::string& out) {
    out.clear();
    out.reserve(utf8.size());
    std::optional<std::size_t> failed;
    to1254().run(utf8, out, [&](std::string_view rest, std::string& o) {
        const CodePoint cp = decodeUtf8(rest, 0);
        // The reverse of decode1254: U+0081 goes back to byte 0x81.
        if (cp.valid && cp.value < 0x100 && isUndefined1254(static_cast<unsigned char>(cp.value))) {
            o += static_cast<char>(cp.value);
            return cp.length;
        }
        // rest points into utf8 itself, because iconv advances the original pointer, so the
        // difference is the offset. Returning rest.size() ends the run and leaves out with what
        // came before.
        failed = static_cast<std::size_t>(rest.data() - utf8.data());
        return rest.size();  // stops the conversion
    });
    return failed;
}

std::string encodeStateText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    to1254().run(utf8, out, [](std::string_view rest, std::string& o) {
        const CodePoint cp = decodeUtf8(rest, 0);
        if (cp.valid && cp.value < 0x100 && isUndefined1254(static_cast<unsigned char>(cp.value)))
            o += static_cast<char>(cp.value);
        else
            o += '?';
        // A valid character the code page lacks, such as the three-byte U+2713, becomes one "?".
        // Each invalid byte becomes one "?" of its own.
        return cp.length;
    });
    return out;
}

void appendXmlValue(std::string& out, std::string_view utf8) {
    // Printable ASCII other than the three escaped characters is copied in bulk.
    const auto plain = [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x80 && c != '&' && c != '<' &&
               c != '>';
    };
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t end = i;
        while (end < utf8.size() && plain(utf8[end])) ++end;
        if (end > i) {
            out.append(utf8.substr(i, end - i));
            i = end;
            continue;
        }
        const CodePoint cp = decodeUtf8(utf8, i);
        // Only escapes, control characters and non-ASCII bytes reach this point. Invalid bytes
        // (valid false) and control characters other than tab, LF and CR are dropped one byte at a
        // time.
        if (cp.value == '&')
            out += "&amp;";
        else if (cp.value == '<')
            out += "&lt;";
        else if (cp.value == '>')
            out += "&gt;";
        else if (cp.valid && isXmlChar(cp.value))
            out.append(utf8.substr(i, cp.length));
        i += cp.length;
    }
}

std::string xmlValue(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    appendXmlValue(out, utf8);
    return out;
}

namespace {

// The length of the ASCII stretch at the start of text, eight bytes at a time.
std::size_t asciiLength(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, 8);
        // Any byte with its high bit set makes the mask nonzero. That word is then rescanned byte
        // by byte below.
        if ((word & 0x8080808080808080ULL) != 0) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i;
}

// The ISO-8859-9 byte of a two-byte UTF-8 letter the documents are full of
// (Turkish letters and the rest of Latin-1 that ISO-8859-9 keeps), or 0 for
// anything the converter has to decide.
unsigned char iso88599Letter(unsigned char lead, unsigned char next) {
    // Lead bytes C2 to C5 cover U+0080 to U+017F; any other lead byte is left to the converter.
    if (lead < 0xC2 || lead > 0xC5 || (next & 0xC0) != 0x80) return 0;
    const unsigned cp = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
    // ğ is C4 9F: 0x4 << 6 | 0x1F = 0x11F, which maps to 0xF0.
    switch (cp) {
        case 0x11E:
            return 0xD0;  // Ğ
        case 0x11F:
            return 0xF0;  // ğ
        case 0x130:
            return 0xDD;  // İ
        case 0x131:
            return 0xFD;  // ı
        case 0x15E:
            return 0xDE;  // Ş
        case 0x15F:
            return 0xFE;  // ş
        case 0xD0:
        case 0xDD:
        case 0xDE:
        case 0xF0:
        case 0xFD:
        case 0xFE:
            // These Latin-1 letters (Ð Ý Þ ð ý þ) have no place in ISO-8859-9, so the converter
            // turns them into references.
            return 0;  // the places they took
        default:
            // From U+00A0 on, Latin-1 and ISO-8859-9 share the byte. U+0080 to U+009F go to the
            // converter.
            return cp >= 0xA0 && cp <= 0xFF ? static_cast<unsigned char>(cp) : 0;
    }
}

// Converts a stretch of non-ASCII text; the common letters directly, from
// the first other character on through the converter.
void appendNonAscii(std::string& out, std::string_view run) {
    std::size_t i = 0;
    while (i + 1 < run.size()) {
        const unsigned char byte =
            iso88599Letter(static_cast<unsigned char>(run[i]), static_cast<unsigned char>(run[i + 1]));
        // From the first character not handled here, the rest of the stretch goes through iconv,
        // common letters included.
        if (byte == 0) break;
        out += static_cast<char>(byte);
        i += 2;
    }
    if (i == run.size()) return;
    toIso88599().run(run.substr(i), out, [](std::string_view rest, std::string& o) {
        const CodePoint cp = decodeUtf8(rest, 0);
        // A character ISO-8859-9 lacks becomes a reference, U+2019 giving "&#8217;". Invalid bytes
        // are dropped one at a time.
        if (cp.valid) o += "&#" + std::to_string(static_cast<unsigned long>(cp.value)) + ";";
        return cp.length;
    });
}

}  // namespace

void appendXmlDocument(std::string& out, std::string_view utf8) {
    // Documents are nearly all ASCII, which reads the same in both; only the
    // other stretches need converting.
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t plain = asciiLength(utf8.substr(i));
        out.append(utf8.substr(i, plain));
        i += plain;
        std::size_t end = i;
        while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) >= 0x80) ++end;
        if (end > i) appendNonAscii(out, utf8.substr(i, end - i));
        i = end;
    }
}

std::string encodeXmlDocument(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    appendXmlDocument(out, utf8);
    return out;
}

}  // namespace kavrel
