/*
 * Reads the source whole, rebuilds the text line by line with CR LF endings, then encodes it with
 * encodeStateText and writes the target through writeFileAtomically.
 */
#include "common/charset_copy.h"

#include "common/atomic_file.h"
#include "common/text_encoding.h"
#include "common/text_lines.h"

namespace kavrel {

Status dosyakarakterseti(const std::string& source, const std::string& target) {
    std::string bytes;
    if (Status s = readWholeFile(source, bytes); !s) return s;
    std::string_view text(bytes);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::string utf8;
    // A sixteenth extra leaves room for the CR added to lines that ended with LF alone.
    utf8.reserve(text.size() + text.size() / 16);
    for (const auto line : splitLines(text)) {
        utf8 += line;
        utf8 += "\r\n";
    }
    return writeFileAtomically(target, encodeStateText(utf8));
}

}  // namespace kavrel
