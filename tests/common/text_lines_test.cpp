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
    EXPECT_FALSE(readWholeFile(dir.path(), bytes));
}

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
    EXPECT_EQ(reader.size(), 2 * chunk + 16);
    std::string bytes;
    ASSERT_TRUE(reader.readAt(2 * chunk + 11, 5, bytes));
    EXPECT_EQ(bytes, "\rlast");
    EXPECT_FALSE(reader.readAt(2 * chunk + 12, 10, bytes));
}

TEST(LineReader, MissingFileNamesThePath) {
    test::TempFolder dir;
    LineReader reader;
    const Status s = reader.open(dir.file("yok.bif"));
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find(dir.file("yok.bif")), std::string::npos);
    std::string_view line;
    EXPECT_FALSE(reader.next(line));
}

}  // namespace
}  // namespace kavrel
