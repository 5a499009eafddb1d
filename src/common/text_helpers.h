#pragma once

#include <string>
#include <string_view>

namespace kavrel {

// An amount with Turkish separators in the form Logo reads: every "." removed,
// then every "," turned into ".". "1.234,5600" gives "1234.5600".
std::string tutarnoktasil(std::string_view amount);

// Removes trailing blanks (character 32 only).
std::string sonbosluksil(std::string_view text);

// Removes blanks (character 32 only) at both ends.
std::string trimBlanks(std::string_view text);

// Every occurrence of one character replaced by another.
std::string replaceChar(std::string_view text, char from, char to);

}  // namespace kavrel

namespace kavrel {

// Bytes of a fixed-width field, positions 1-based: as many as the line has,
// empty when the line ends before the field.
std::string_view fixedField(std::string_view line, std::size_t position, std::size_t length);

}  // namespace kavrel
