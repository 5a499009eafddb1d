#include <gtest/gtest.h>

#include "common/text_lines.h"
#include "testsupport/temp_folder.h"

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

}  // namespace
}  // namespace kavrel
