#pragma once

#include <string>
#include <string_view>

namespace kavrel {

// Input files are Windows-1254; inside the program all text is UTF-8.
// Bytes that Windows-1254 leaves undefined keep their own code point (U+0081 …),
// so nothing read is lost.
std::string decode1254(std::string_view bytes);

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
