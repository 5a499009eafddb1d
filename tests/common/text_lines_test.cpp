/*
 * Checks line splitting and file reading. splitLines treats CRLF, a lone LF and a lone CR each as
 * one line end. readTextAs1254 looks at the whole file to decide whether it is UTF-8, and turns it
 * into Windows-1254 bytes or refuses it with the path and a line and column. LineReader streams a
 * file and splits it the same way, and it also reports line numbers, line start offsets, the file
 * size and reads at an offset.
 */
#include <gtest/gtest.h>

#include "common/text_lines.h"
#include "testsupport/temp_folder.h"

#include <string>
#include <vector>

namespace kavrel {
namespace {

TEST(SplitLines, EveryLineEndEndsALine) {
    struct Case {
        std::string text;
        std::vector<std::string_view> lines;
    };
    // A final line end adds no empty line and "" gives no lines. "\n\r" is two line ends, LF then
    // CR, so an empty line falls between A and B.
    const Case cases[] = {
        {"", {}},
        {"A", {"A"}},
        {"A\r\nB\r\n", {"A", "B"}},
        {"A\nB", {"A", "B"}},
        {"A\rB\r\n", {"A", "B"}},
        {"A\r\n\r\nB", {"A", "", "B"}},
        {"\r\n", {""}},
        {"A\n\rB", {"A", "", "B"}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitLines(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(ReadWholeFile, MissingFileNamesThePath) {
    test::TempFolder dir;
    std::string bytes;
    const Status s = readWholeFile(dir.file("yok.txt"), bytes);
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find(dir.file("yok.txt")), std::string::npos);
}

TEST(ReadWholeFile, AFolderIsNotAFile) {
    test::TempFolder dir;
    std::string bytes;
    // A folder path is refused even though it exists.
    EXPECT_FALSE(readWholeFile(dir.path(), bytes));
}

TEST(ReadTextAs1254, TheWholeFileDecidesWhetherItIsUtf8) {
    struct Case {
        const char* what;
        std::string file;
        std::string bytes;
    };
    // A single sequence that is not valid UTF-8 anywhere in the file makes the whole file
    // Windows-1254, as the mixed case shows. A byte-order mark is dropped, and form feed, SUB and
    // tab count as text. The "half" control case is accepted, while the refused case below has one
    // more control byte.
    const Case cases[] = {
        {"Windows-1254 stays", "\xD6ZT\xDCRK\r\n", "\xD6ZT\xDCRK\r\n"},
        {"UTF-8 is converted", "\xC3\x96ZT\xC3\x9CRK\r\n\xC4\xB0\xC5\x9E\r\n", "\xD6ZT\xDCRK\r\n\xDD\xDE\r\n"},
        {"Windows signs", "\xE2\x82\xAC\xE2\x80\x99", "\x80\x92"},
        {"undefined byte kept", "\xC2\x81\xC3\x96", "\x81\xD6"},
        {"ASCII stays", "ABC 12\r\n", "ABC 12\r\n"},
        {"mark dropped",
         "\xEF\xBB\xBF"
         "ABC\r\n",
         "ABC\r\n"},
        {"marked UTF-8", "\xEF\xBB\xBF\xC3\x96", "\xD6"},
        // UTF-8 on one line, Windows-1254 on the next: the file is not UTF-8.
        {"mixed is Windows-1254", "\xC3\x96Z\r\n\xD6Z\r\n", "\xC3\x96Z\r\n\xD6Z\r\n"},
        {"page breaks are text", "A\fB\x1A\tC\r\n", "A\fB\x1A\tC\r\n"},
        {"a few stray controls",
         "A\x1B"
         "BCDE\r\n",
         "A\x1B"
         "BCDE\r\n"},
        {"half of it controls",
         "\x01\x02\x03\x7F"
         "AB\r\n",
         "\x01\x02\x03\x7F"
         "AB\r\n"},
        {"empty", "", ""},
    };
    test::TempFolder dir;
    for (const auto& c : cases) {
        // Starting with "old" shows that the result replaces the output instead of being appended
        // to it.
        std::string bytes = "old";
        ASSERT_TRUE(readTextAs1254(dir.write("liste.txt", c.file), bytes)) << c.what;
        EXPECT_EQ(bytes, c.bytes) << c.what;
    }
}

TEST(ReadTextAs1254, RefusedFilesNamePathAndPlace) {
    struct Case {
        std::string file;
        std::string message;  // after the path, or before it
    };
    const Case cases[] = {
        {std::string("AB\0CD\r\n", 8), "Dosya bir metin dosyası değil: {} (NUL karakteri içeriyor)"},
        {"\x01\x02\x03\x04\x7F"
         "AB\r\n",
         "Dosya bir metin dosyası değil: {} (karakterlerinin çoğu denetim karakteri)"},
        {"AB\r\n\xC3\x96Z\xC5\x82\r\n",
         "Dosyadaki \"\xC5\x82\" karakteri Windows-1254 kod sayfasında yok: {}, satır 2, sütun 3"},
        {"A\rB\nC\xE4\xB8\xAD",
         "Dosyadaki \"\xE4\xB8\xAD\" karakteri Windows-1254 kod sayfasında yok: {}, satır 3, sütun 2"},
        {"\xEF\xBB\xBF"
         "A\r\n\xC3\x96\xD6",
         "Dosya UTF-8 olarak işaretli, ama geçerli UTF-8 değil: {}, satır 2, sütun 2"},
    };
    test::TempFolder dir;
    for (const auto& c : cases) {
        const std::string path = dir.write("liste.txt", c.file);
        std::string bytes;
        const Status s = readTextAs1254(path, bytes);
        ASSERT_FALSE(s) << c.message;
        std::string expected = c.message;
        expected.replace(expected.find("{}"), 2, path);
        EXPECT_EQ(s.message(), expected);
        // On refusal the output is left empty.
        EXPECT_TRUE(bytes.empty());
    }
}

// Reads a whole file through LineReader, checking that lineNumber is the count of lines read so
// far. It records each lineStart when asked and expects a good status after the last line.
std::vector<std::string> readLines(const std::string& path, std::vector<std::uint64_t>* starts = nullptr) {
    LineReader reader;
    EXPECT_TRUE(reader.open(path));
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.next(line)) {
        lines.emplace_back(line);
        EXPECT_EQ(reader.lineNumber(), lines.size());
        if (starts) starts->push_back(reader.lineStart());
    }
    EXPECT_TRUE(reader.status());
    return lines;
}

TEST(LineReader, SplitsLikeSplitLines) {
    test::TempFolder dir;
    // "A\r" ends in a lone CR with no byte after it, an edge that splitLines on a whole string
    // does not face.
    for (const std::string text : {"", "A", "A\r\nB\r\n", "A\nB", "A\rB\r\n", "A\r\n\r\nB", "\r\n", "A\n\rB", "A\r"}) {
        const std::string path = dir.write("a.txt", text);
        std::vector<std::string> expected;
        for (auto line : splitLines(text)) expected.emplace_back(line);
        EXPECT_EQ(readLines(path), expected) << testing::PrintToString(text);
    }
}

TEST(LineReader, LinesAcrossReadChunksAndOffsets) {
    test::TempFolder dir;
    const std::size_t chunk = 1 << 20;
    // The CR of the first line is the last byte of the first chunk; the
    // second line is longer than a chunk.
    const std::string first(chunk - 1, 'a');
    const std::string second(chunk + 10, 'b');
    const std::string path = dir.write("big.txt", first + "\r\n" + second + "\rlast");
    std::vector<std::uint64_t> starts;
    const auto lines = readLines(path, &starts);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], first);
    EXPECT_EQ(lines[1], second);
    EXPECT_EQ(lines[2], "last");
    EXPECT_EQ(starts, (std::vector<std::uint64_t>{0, chunk + 1, 2 * chunk + 12}));

    LineReader reader;
    ASSERT_TRUE(reader.open(path));
    // The size is (chunk-1) + 2 + (chunk+10) + 1 + 4 = 2*chunk+16.
    EXPECT_EQ(reader.size(), 2 * chunk + 16);
    std::string bytes;
    ASSERT_TRUE(reader.readAt(2 * chunk + 11, 5, bytes));
    EXPECT_EQ(bytes, "\rlast");
    // Only 4 bytes remain from 2*chunk+12, so asking for 10 fails.
    EXPECT_FALSE(reader.readAt(2 * chunk + 12, 10, bytes));
}

TEST(LineReader, MissingFileNamesThePath) {
    test::TempFolder dir;
    LineReader reader;
    const Status s = reader.open(dir.file("yok.bif"));
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find(dir.file("yok.bif")), std::string::npos);
    std::string_view line;
    // After a failed open, next yields no lines.
    EXPECT_FALSE(reader.next(line));
}

}  // namespace
}  // namespace kavrel
