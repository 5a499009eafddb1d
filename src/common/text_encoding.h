#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kavrel {

// Input files are Windows-1254; inside the program all text is UTF-8.
// Bytes that Windows-1254 leaves undefined keep their own code point (U+0081 …),
// so nothing read is lost.
std::string decode1254(std::string_view bytes);

// Byte offset of the first byte that does not start a valid UTF-8 sequence
// (overlong forms and surrogates are invalid too); nullopt when all is valid.
std::optional<std::size_t> firstInvalidUtf8(std::string_view bytes);

// Valid UTF-8 text in Windows-1254, every character kept: nullopt and out
// filled, or the byte offset of the first character the code page cannot
// hold (out then holds what came before it). U+0081 … keep their byte, as
// decode1254 gives them.
std::optional<std::size_t> encode1254Exactly(std::string_view utf8, std::string& out);

// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t codePoint);

// Text for state files: Windows-1254, "?" for what the code page cannot hold.
std::string encodeStateText(std::string_view utf8);

// A value placed into XML element content: "&", "<", ">" escaped and characters
// that XML 1.0 forbids dropped.
std::string xmlValue(std::string_view utf8);

// Appends xmlValue(utf8) to out, for writers that build large documents.
void appendXmlValue(std::string& out, std::string_view utf8);

// A whole XML document in the declared encoding ISO-8859-9; a character that
// ISO-8859-9 cannot hold becomes a numeric character reference (&#8217;).
std::string encodeXmlDocument(std::string_view utf8);

}  // namespace kavrel
