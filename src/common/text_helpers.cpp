/*
 * Small byte-level helpers for the Turkish amounts, blank-padded values and fixed-width lines of
 * the input files.
 */
#include "common/text_helpers.h"

namespace kavrel {

std::string tutarnoktasil(std::string_view amount) {
    std::string out;
    out.reserve(amount.size());
    for (char c : amount) {
        if (c == '.') continue;
        out += c == ',' ? '.' : c;
    }
    return out;
}

std::string sonbosluksil(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

std::string trimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    // Strips leading blanks here and trailing ones in sonbosluksil. Tabs are kept at both ends.
    return sonbosluksil(text);
}

std::string replaceChar(std::string_view text, char from, char to) {
    std::string out(text);
    for (char& c : out)
        if (c == from) c = to;
    return out;
}

}  // namespace kavrel

namespace kavrel {

std::string_view fixedField(std::string_view line, std::size_t position, std::size_t length) {
    // Position 0 or past the end gives an empty view, and substr shortens a field cut off by the
    // line end. For "ABCDE", position 4 with length 5 gives "DE", and position 6 gives "".
    if (position == 0 || position > line.size()) return {};
    return line.substr(position - 1, length);
}

}  // namespace kavrel
