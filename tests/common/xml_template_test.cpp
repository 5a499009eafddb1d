#include <gtest/gtest.h>

#include "common/xml_template.h"

namespace kavrel {
namespace {

TEST(XmlTemplate, InsertedValuesAreNeverReplacedAgain) {
    const XmlTemplate t("<TITLE>unvan</TITLE><HOUR>saat</HOUR><MONTH>ay</MONTH>",
                        {{"saat"}, {"unvan"}, {"ay"}});
    EXPECT_EQ(t.fill({"9", "Kayseri Bayi saat", "3"}),
              "<TITLE>Kayseri Bayi saat</TITLE><HOUR>9</HOUR><MONTH>3</MONTH>");
}

TEST(XmlTemplate, LongestPlaceholderWinsWhereTwoStartTogether) {
    const XmlTemplate t("<A>kasaislemno</A><B>islemno</B><C>tarihx</C><D>tarih</D>",
                        {{"islemno"}, {"kasaislemno"}, {"tarih"}, {"tarihx"}});
    EXPECT_EQ(t.fill({"NT000001", "KN000001", "07.03.2024", "X"}),
              "<A>KN000001</A><B>NT000001</B><C>X</C><D>07.03.2024</D>");
}

TEST(XmlTemplate, EveryOccurrenceIsFilled) {
    const XmlTemplate t("kod-kod-kod", {{"kod"}});
    EXPECT_EQ(t.fill({"1"}), "1-1-1");
}

TEST(XmlTemplate, ValuesAreEscapedFragmentsAreNot) {
    const XmlTemplate t("<T>unvan</T>satirlar", {{"unvan"}, {"satirlar", true}});
    EXPECT_EQ(t.fill({"A & B <C>", "<L>1</L>"}), "<T>A &amp; B &lt;C&gt;</T><L>1</L>");
}

TEST(XmlTemplate, WrongNumberOfValuesIsAProgrammingError) {
    const XmlTemplate t("<T>unvan</T>", {{"unvan"}});
    EXPECT_THROW(t.fill({}), std::logic_error);
}

}  // namespace
}  // namespace kavrel
