/*
 * Checks conversions between the program's UTF-8 strings and byte encodings. decode1254 and
 * encodeStateText handle Windows-1254 state text, xmlValue escapes XML content, and
 * encodeXmlDocument produces ISO-8859-9 bytes, with character references for anything that
 * encoding cannot hold.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include "common/text_encoding.h"

namespace kavrel {
namespace {

TEST(Decode1254, TurkishLettersAndWindowsOnlySigns) {
    EXPECT_EQ(decode1254("\xDD\xFE\xF0\xD0\xDE\xFD\xD6\xFC\xE7"), "İşğĞŞıÖüç");
    EXPECT_EQ(decode1254("\x80\x92"), "€’");
}

TEST(Decode1254, UndefinedBytesKeepTheirValueAndSurviveTheWayBack) {
    // Byte 0x81 has no Windows-1254 character, so it decodes to U+0081 (UTF-8 C2 81), and
    // encodeStateText turns that back into 0x81.
    const std::string text = decode1254("a\x81z");
    EXPECT_EQ(text, "a\xC2\x81z");
    EXPECT_EQ(encodeStateText(text), "a\x81z");
}

TEST(EncodeStateText, QuestionMarkForWhatWindows1254CannotHold) {
    EXPECT_EQ(encodeStateText("İstanbul €"), "\xDDstanbul \x80");
    // The check mark has no Windows-1254 byte, so it is written as '?'.
    EXPECT_EQ(encodeStateText("a✓b"), "a?b");
}

TEST(XmlValue, EscapesMarkupAndDropsForbiddenCharacters) {
    struct Case {
        std::string in, out;
    };
    // The control-character literal is split after each \x escape because a hex escape would
    // otherwise swallow the following b or c. Quotes are not escaped, and tab, CR and LF are the
    // only controls that are kept.
    const Case cases[] = {
        {"A&B <C> D", "A&amp;B &lt;C&gt; D"},
        {"tab\tline\r\nend", "tab\tline\r\nend"},
        {std::string("a\x01"
                     "b\x1F"
                     "c",
                     5),
         "abc"},
        {"\xEF\xBF\xBE"
         "x",
         "x"},  // U+FFFE
        {"Şeker \"1\" 'a'", "Şeker \"1\" 'a'"},
    };
    for (const auto& c : cases) EXPECT_EQ(xmlValue(c.in), c.out) << c.in;
}

TEST(EncodeXmlDocument, IsoLatin5BytesAndCharacterReferences) {
    EXPECT_EQ(encodeXmlDocument("ŞİĞşığÖÜÇ"), "\xDE\xDD\xD0\xFE\xFD\xF0\xD6\xDC\xC7");
    // The right quote mark and the euro sign exist in Windows-1254 but not in ISO-8859-9, so they
    // become decimal references.
    EXPECT_EQ(encodeXmlDocument("MEHMET’İN €5"), "MEHMET&#8217;\xDDN &#8364;5");
    EXPECT_EQ(encodeXmlDocument("日本"), "&#26085;&#26412;");
}

// The letters the encoder converts itself must come out as the system's
// converter gives them: every two-byte character, alone and among others.
TEST(TextEncoding, TwoByteCharactersAsTheConverterGivesThem) {
    // Compares the encoder with iconv over every code point from U+0080 to U+07FF, which is the
    // whole two-byte UTF-8 range.
    iconv_t converter = iconv_open("ISO-8859-9", "UTF-8");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
    for (char32_t cp = 0x80; cp < 0x800; ++cp) {
        // Lead byte 0xC0 | (cp >> 6) and continuation 0x80 | (cp & 0x3F); for example cp 0xE7
        // gives C3 A7.
        const std::string utf8{static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
        char in[2] = {utf8[0], utf8[1]};
        char out[4] = {};
        char* inPtr = in;
        char* outPtr = out;
        std::size_t inLeft = 2, outLeft = sizeof out;
        const bool held = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
        // Resets the converter's state after a possible failure so the next code point starts
        // fresh.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        const std::string expected =
            held ? std::string(out, 1) : "&#" + std::to_string(static_cast<unsigned>(cp)) + ";";
        EXPECT_EQ(encodeXmlDocument(utf8), expected) << std::hex << static_cast<unsigned>(cp);
        // Placing the character around ı (C4 B1, written as 0xFD) checks that its handling does
        // not disturb its neighbours.
        EXPECT_EQ(encodeXmlDocument("a" + utf8 + "\xC4\xB1" + utf8 + "b"), "a" + expected + "\xFD" + expected + "b")
            << std::hex << static_cast<unsigned>(cp);
    }
    iconv_close(converter);
}

}  // namespace
}  // namespace kavrel
