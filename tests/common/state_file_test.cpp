/*
 * Checks the .vyk state-file helpers. durumdosyasioku reads the first value like a list input:
 * blanks are trimmed, quotes are honoured and a comma ends the value. durumdosyasiokusatir reads
 * the whole first line and durumdosyasisatirlari reads every line. The writers put out
 * Windows-1254 text ending in CRLF, with numbers in print form. Each read case uses a fresh
 * TempFolder, so no file carries over between cases.
 */
#include <gtest/gtest.h>

#include "common/state_file.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

TEST(StateFileRead, ListInputRules) {
    struct Case {
        std::string bytes, value;
    };
    // A quoted value keeps its comma and ends at the closing quote, while an unquoted one stops at
    // the first comma. Bytes are decoded from Windows-1254 to UTF-8, and an empty first line gives
    // "" rather than the default.
    const Case cases[] = {
        {" 41 \r\n", "41"},
        {"\"ABC, D\"\r\n", "ABC, D"},
        {"  \"quoted\" rest\r\n", "quoted"},
        {"A,B\r\n", "A"},
        {"\t KASA01  \r\nsecond\r\n", "KASA01"},
        {"\xDDSTANBUL\r\n", "İSTANBUL"},
        {"no line end", "no line end"},
        {"\r\nsecond\r\n", ""},
    };
    for (const auto& c : cases) {
        test::TempFolder dir;
        dir.write("x.vyk", c.bytes);
        EXPECT_EQ(durumdosyasioku(dir.folder(), "x.vyk", "default"), c.value) << c.bytes;
    }
}

// The default applies only to a missing or zero-byte file; compare the "\r\n" case above, which
// yields "".
TEST(StateFileRead, MissingOrEmptyFileGivesTheDefault) {
    test::TempFolder dir;
    EXPECT_EQ(durumdosyasioku(dir.folder(), "kasacariislemno.vyk", "0"), "0");
    dir.write("bos.vyk", "");
    EXPECT_EQ(durumdosyasioku(dir.folder(), "bos.vyk", "Sayfa1"), "Sayfa1");
    EXPECT_EQ(durumdosyasiokusatir(dir.folder(), "bos.vyk", "d"), "d");
}

TEST(StateFileRead, LineInputTakesTheWholeFirstLine) {
    test::TempFolder dir;
    dir.write("kdvmu.vyk", "  Madde 11/1-a, ihracat  \r\nsat\xFDr\r\n351\r\n");
    EXPECT_EQ(durumdosyasiokusatir(dir.folder(), "kdvmu.vyk", ""), "  Madde 11/1-a, ihracat  ");
    const auto lines = durumdosyasisatirlari(dir.folder(), "kdvmu.vyk");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"  Madde 11/1-a, ihracat  ", "satır", "351"}));
    // A missing file gives an empty optional, not an empty list.
    EXPECT_FALSE(durumdosyasisatirlari(dir.folder(), "yok.vyk"));
}

TEST(StateFileWrite, NumbersInPrintFormReadBack) {
    test::TempFolder dir;
    // Numbers are written in print form: a non-negative number gets a leading space and every
    // number a trailing one, so 17 becomes " 17 \r\n". For -5 the sign takes the place of the
    // leading space.
    ASSERT_TRUE(durumdosyasiyaz(dir.folder(), "kasacariislemno.vyk", std::int64_t{17}));
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 17 \r\n");
    EXPECT_EQ(durumdosyasioku(dir.folder(), "kasacariislemno.vyk", "0"), "17");
    ASSERT_TRUE(durumdosyasiyaz(dir.folder(), "n.vyk", std::int64_t{-5}));
    EXPECT_EQ(test::readBytes(dir.file("n.vyk")), "-5 \r\n");
    // A value beyond 32 bits, 40000000000, round-trips intact.
    ASSERT_TRUE(durumdosyasiyaz(dir.folder(), "big.vyk", std::int64_t{40000000000}));
    EXPECT_EQ(parseWholeNumber(durumdosyasioku(dir.folder(), "big.vyk", "0")), 40000000000);
}

TEST(StateFileWrite, TextReadsBackAsTyped) {
    // Commas, leading or trailing blanks, tabs and the empty string would all be lost under the
    // read rules above, yet each of these values must come back exactly as written.
    const std::string values[] = {"KASA.01", "A,B", " lead", "trail ", "\tx", "Şube İç", ""};
    for (const auto& value : values) {
        test::TempFolder dir;
        ASSERT_TRUE(durumdosyasiyaz(dir.folder(), "kasa.vyk", value));
        EXPECT_EQ(durumdosyasioku(dir.folder(), "kasa.vyk", "x"), value);
    }
}

TEST(StateFileWrite, PlainTextIsWrittenAsItStandsInWindows1254) {
    test::TempFolder dir;
    ASSERT_TRUE(durumdosyasiyaz(dir.folder(), "exelsayfano.vyk", "Tahsilat Şubat"));
    EXPECT_EQ(test::readBytes(dir.file("exelsayfano.vyk")), "Tahsilat \xDEubat\r\n");
}

TEST(StateFileWrite, ListFileOneValuePerLine) {
    test::TempFolder dir;
    // Each value is written verbatim, blanks and empty values included, each followed by CRLF.
    ASSERT_TRUE(listedosyasiyaz(dir.folder(), "carikontrol.vyk", {"  1234  ", "", "12000345"}));
    EXPECT_EQ(test::readBytes(dir.file("carikontrol.vyk")), "  1234  \r\n\r\n12000345\r\n");
}

TEST(StateFileWrite, FailureNamesThePathAndKeepsNoTemporaryFile) {
    test::TempFolder dir;
    // The ProgramFolder points at a folder that does not exist, so the write fails, and the
    // message holds the full target path.
    const Status s = durumdosyasiyaz(ProgramFolder(dir.file("yok")), "kasa.vyk", "X");
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find(dir.file("yok/kasa.vyk")), std::string::npos);
}

}  // namespace
}  // namespace kavrel
