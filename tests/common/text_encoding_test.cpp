#include <gtest/gtest.h>

#include "common/text_encoding.h"

namespace kavrel {
namespace {

TEST(Decode1254, TurkishLettersAndWindowsOnlySigns) {
    EXPECT_EQ(decode1254("\xDD\xFE\xF0\xD0\xDE\xFD\xD6\xFC\xE7"), "İşğĞŞıÖüç");
    EXPECT_EQ(decode1254("\x80\x92"), "€’");
}

TEST(Decode1254, UndefinedBytesKeepTheirValueAndSurviveTheWayBack) {
    const std::string text = decode1254("a\x81z");
    EXPECT_EQ(text, "a\xC2\x81z");
    EXPECT_EQ(encodeStateText(text), "a\x81z");
}

TEST(EncodeStateText, QuestionMarkForWhatWindows1254CannotHold) {
    EXPECT_EQ(encodeStateText("İstanbul €"), "\xDDstanbul \x80");
    EXPECT_EQ(encodeStateText("a✓b"), "a?b");
}

TEST(XmlValue, EscapesMarkupAndDropsForbiddenCharacters) {
    struct Case { std::string in, out; };
    const Case cases[] = {
        {"A&B <C> D", "A&amp;B &lt;C&gt; D"},
        {"tab\tline\r\nend", "tab\tline\r\nend"},
        {std::string("a\x01" "b\x1F" "c", 5), "abc"},
        {"\xEF\xBF\xBE" "x", "x"},  // U+FFFE
        {"Şeker \"1\" 'a'", "Şeker \"1\" 'a'"},
    };
    for (const auto& c : cases) EXPECT_EQ(xmlValue(c.in), c.out) << c.in;
}

TEST(EncodeXmlDocument, IsoLatin5BytesAndCharacterReferences) {
    EXPECT_EQ(encodeXmlDocument("ŞİĞşığÖÜÇ"), "\xDE\xDD\xD0\xFE\xFD\xF0\xD6\xDC\xC7");
    EXPECT_EQ(encodeXmlDocument("MEHMET’İN €5"), "MEHMET&#8217;\xDDN &#8364;5");
    EXPECT_EQ(encodeXmlDocument("日本"), "&#26085;&#26412;");
}

}  // namespace
}  // namespace kavrel
