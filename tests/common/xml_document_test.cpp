/*
 * Checks XmlDocumentWriter, which takes a header in begin, records in addRecord and a footer in
 * finish. The DocumentStyle and WriteForm decide the blank lines and separators. Content is
 * encoded to ISO-8859-9, and characters that encoding lacks become references. Destroying an
 * unfinished writer leaves the target as it was and leaves no other file behind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/xml_document.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

// Writes two records, one with Ş and one with €, so that both the direct byte and the character
// reference paths show up.
std::string writeDocument(const std::string& path, DocumentStyle style, WriteForm form) {
    XmlDocumentWriter writer(path, style, form);
    EXPECT_TRUE(writer.begin(xmlHeader("X")));
    EXPECT_TRUE(writer.addRecord("<R>Ş1</R>"));
    EXPECT_TRUE(writer.addRecord("<R>€2</R>"));
    EXPECT_TRUE(writer.finish(xmlFooter("X")));
    return test::readBytes(path);
}

TEST(XmlDocumentWriter, RecordArrayStyleWithW1) {
    test::TempFolder dir;
    // With RecordArray and W1, each record ends in CRLF, and one blank line comes before </X> and
    // one after it.
    EXPECT_EQ(writeDocument(dir.file("a.xml"), DocumentStyle::RecordArray, WriteForm::W1),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\r\n<X>\r\n"
              "<R>\xDE"
              "1</R>\r\n<R>&#8364;2</R>\r\n\r\n</X>\r\n\r\n");
}

TEST(XmlDocumentWriter, RunningTextStyleWithW2) {
    test::TempFolder dir;
    // With RunningText and W2, the blank line comes right after the header and nothing follows the
    // footer.
    EXPECT_EQ(writeDocument(dir.file("b.xml"), DocumentStyle::RunningText, WriteForm::W2),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\r\n<X>\r\n"
              "\r\n<R>\xDE"
              "1</R>\r\n<R>&#8364;2</R>\r\n</X>\r\n");
}

TEST(XmlDocumentWriter, BlankSeparatedStyleWithW1) {
    test::TempFolder dir;
    // In BlankSeparated style each record and the footer gets one leading space; the records bring
    // their own CRLF.
    XmlDocumentWriter writer(dir.file("s.xml"), DocumentStyle::BlankSeparated, WriteForm::W1);
    ASSERT_TRUE(writer.begin(xmlHeader("X")));
    ASSERT_TRUE(writer.addRecord("<R>1</R>\r\n"));
    ASSERT_TRUE(writer.addRecord("<R>2</R>\r\n"));
    ASSERT_TRUE(writer.finish("</X>"));
    EXPECT_EQ(test::readBytes(dir.file("s.xml")),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\r\n<X>\r\n <R>1</R>\r\n <R>2</R>\r\n </X>\r\n");
}

TEST(XmlDocumentWriter, NoRecords) {
    test::TempFolder dir;
    XmlDocumentWriter writer(dir.file("c.xml"), DocumentStyle::RecordArray, WriteForm::W2);
    ASSERT_TRUE(writer.begin("H\r\n"));
    ASSERT_TRUE(writer.finish("F\r\n"));
    // Even with no records, an empty line is written between the header and the footer.
    EXPECT_EQ(test::readBytes(dir.file("c.xml")), "H\r\n\r\nF\r\n");
}

TEST(XmlDocumentWriter, UnwritableTargetIsReportedWithItsPath) {
    test::TempFolder dir;
    // The parent folders do not exist, so begin already fails and names the path.
    const std::string path = dir.file("yok/klasor/d.xml");
    XmlDocumentWriter writer(path, DocumentStyle::RecordArray, WriteForm::W1);
    const Status s = writer.begin(xmlHeader("X"));
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find(path), std::string::npos);
}

TEST(XmlDocumentWriter, UnfinishedDocumentLeavesTheOldFileAlone) {
    test::TempFolder dir;
    const std::string path = dir.write("e.xml", "old");
    {
        XmlDocumentWriter writer(path, DocumentStyle::RecordArray, WriteForm::W1);
        ASSERT_TRUE(writer.begin(xmlHeader("X")));
        ASSERT_TRUE(writer.addRecord("<R/>"));
    }
    // The old content is intact and e.xml is the only entry in the folder, so no partial file was
    // left.
    EXPECT_EQ(test::readBytes(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace kavrel
