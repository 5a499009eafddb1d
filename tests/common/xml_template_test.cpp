/*
 * Checks XmlTemplate and NamedTemplate. A template text contains placeholder words, and fill puts
 * a value at every occurrence: escaped, or inserted as is when the word is marked as a fragment.
 * Inserted text is never scanned again, and values match words by name in any order. Building a
 * template checks the word list against the text and throws logic_error with the template's name.
 */
#include <gtest/gtest.h>

#include "common/xml_template.h"

namespace kavrel {
namespace {

// The word list is a constexpr array used as a template argument of NamedTemplate.
constexpr std::array<TemplateWord, 3> kTitleWords = {{{"saat"}, {"unvan"}, {"ay"}}};

TEST(XmlTemplate, InsertedValuesAreNeverReplacedAgain) {
    const NamedTemplate<kTitleWords> t("deneme", "<TITLE>unvan</TITLE><HOUR>saat</HOUR><MONTH>ay</MONTH>");
    // The value for unvan contains the word "saat", which stays literal in the output.
    EXPECT_EQ(t.fill({{"saat", "9"}, {"unvan", "Kayseri Bayi saat"}, {"ay", "3"}}),
              "<TITLE>Kayseri Bayi saat</TITLE><HOUR>9</HOUR><MONTH>3</MONTH>");
}

TEST(XmlTemplate, ValuesGoByWordWhateverTheirOrder) {
    const NamedTemplate<kTitleWords> t("deneme", "<TITLE>unvan</TITLE><HOUR>saat</HOUR><MONTH>ay</MONTH>");
    EXPECT_EQ(t.fill({{"ay", "3"}, {"unvan", "U"}, {"saat", "9"}}), "<TITLE>U</TITLE><HOUR>9</HOUR><MONTH>3</MONTH>");
}

constexpr std::array<TemplateWord, 4> kNumberWords = {{{"islemno"}, {"kasaislemno"}, {"tarih"}, {"tarihx"}}};

TEST(XmlTemplate, LongestPlaceholderWinsWhereTwoStartTogether) {
    // "tarihx" begins with "tarih", so where both match the longer one is taken. "kasaislemno" is
    // consumed whole, so the "islemno" inside it is not filled separately.
    const NamedTemplate<kNumberWords> t("deneme", "<A>kasaislemno</A><B>islemno</B><C>tarihx</C><D>tarih</D>");
    EXPECT_EQ(t.fill({{"islemno", "NT000001"}, {"kasaislemno", "KN000001"}, {"tarih", "07.03.2024"}, {"tarihx", "X"}}),
              "<A>KN000001</A><B>NT000001</B><C>X</C><D>07.03.2024</D>");
}

constexpr std::array<TemplateWord, 1> kCodeWords = {{{"kod"}}};

TEST(XmlTemplate, EveryOccurrenceIsFilled) {
    const NamedTemplate<kCodeWords> t("deneme", "kod-kod-kod");
    EXPECT_EQ(t.fill({{"kod", "1"}}), "1-1-1");
}

// The second field, true, marks satirlar as a fragment that is inserted unescaped.
constexpr std::array<TemplateWord, 2> kFragmentWords = {{{"unvan"}, {"satirlar", true}}};

TEST(XmlTemplate, ValuesAreEscapedFragmentsAreNot) {
    const NamedTemplate<kFragmentWords> t("deneme", "<T>unvan</T>satirlar");
    EXPECT_EQ(t.fill({{"unvan", "A & B <C>"}, {"satirlar", "<L>1</L>"}}), "<T>A &amp; B &lt;C&gt;</T><L>1</L>");
}

TEST(XmlTemplate, AWordGivenTwiceIsAProgrammingError) {
    const NamedTemplate<kTitleWords> t("deneme", "<T>unvan</T>saat ay");
    // Giving the same word twice throws logic_error.
    EXPECT_THROW(t.fill({{"unvan", "1"}, {"unvan", "2"}, {"ay", "3"}}), std::logic_error);
}

TEST(XmlTemplate, AVariantMayLeaveOutTheWordsItNames) {
    // "ay" is named as absent from this text, so its value is accepted and dropped.
    const NamedTemplate<kTitleWords> t("deneme", "<T>unvan</T>saat", {"ay"});
    EXPECT_EQ(t.fill({{"unvan", "U"}, {"saat", "9"}, {"ay", "3"}}), "<T>U</T>9");
}

// Faults of a template stop the program where the template is built, naming it.
TEST(XmlTemplate, FaultsOfTheWordListNameTheTemplate) {
    struct Case {
        std::string text;
        std::vector<XmlTemplate::Placeholder> words;
        std::vector<std::string> absent;
        std::string fault;
    };
    // The faults are: a listed word missing from the text, a word listed twice, an empty word, a
    // word named absent that does appear, and an absent word that is not in the list.
    const Case cases[] = {
        {"<T>unvan</T>", {{"unvan"}, {"ay"}}, {}, "metinde olmayan yer tutucu: \"ay\""},
        {"<T>unvan</T>", {{"unvan"}, {"unvan"}}, {}, "iki kez verilen yer tutucu: \"unvan\""},
        {"<T>unvan</T>", {{"unvan"}, {""}}, {}, "boş yer tutucu"},
        {"<T>unvan</T>", {{"unvan"}}, {"unvan"}, "metinde olan, olmayacak yer tutucu: \"unvan\""},
        {"<T>unvan</T>", {{"unvan"}}, {"ay"}, "listede olmayan yer tutucu: \"ay\""},
    };
    for (const Case& c : cases) {
        try {
            XmlTemplate t("cari kartı", c.text, c.words, c.absent);
            // Reached only when construction did not throw, which means the fault went undetected.
            ADD_FAILURE() << c.fault;
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("Belge şablonu \"cari kartı\": " + c.fault), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
}  // namespace kavrel
