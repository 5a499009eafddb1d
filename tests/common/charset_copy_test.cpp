/*
 * Tests dosyakarakterseti, which rewrites a UTF-8 source file as single-byte text in the target,
 * and checks that it fails on a missing source.
 */
#include <gtest/gtest.h>

#include "common/charset_copy.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

TEST(Dosyakarakterseti, CopiesUtf8LinesIntoWindows1254) {
    test::TempFolder dir;
    const std::string source = dir.write("rapor.xml",
                                         "\xEF\xBB\xBF"
                                         "Kod: ÖRNEK\nŞ’✓\r\nson");
    const std::string target = dir.file("iadefatura.vyk");
    dir.write("iadefatura.vyk", "eski içerik uzun uzun uzun");
    ASSERT_TRUE(dosyakarakterseti(source, target));
    // The BOM is dropped, and every line, the last included, ends in CRLF. A character the target
    // set cannot hold becomes '?', and none of the longer old content remains.
    EXPECT_EQ(test::readBytes(target), "Kod: \xD6RNEK\r\n\xDE\x92?\r\nson\r\n");
}

TEST(Dosyakarakterseti, MissingSourceNamesItAndLeavesTheTarget) {
    test::TempFolder dir;
    const std::string target = dir.write("iadefatura.vyk", "eski");
    const Status s = dosyakarakterseti(dir.file("yok.xml"), target);
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find(dir.file("yok.xml")), std::string::npos);
    // When the source cannot be read, the target keeps its old content.
    EXPECT_EQ(test::readBytes(target), "eski");
}

}  // namespace
}  // namespace kavrel
