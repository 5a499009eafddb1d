/*
 * Tests how stock special codes are read from the settings folder into "code- description" entries
 * and how the code part is cut from an entry. It also tests SpecialCodeChoice, which holds a list
 * of entries headed by an empty one, together with the index of the chosen entry. A missing
 * database gives success with no entries, and an unreadable one fails with its path in the
 * message.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "testsupport/special_code_rows.h"
#include "testsupport/temp_folder.h"
#include "transfer/stock/special_codes.h"

namespace kavrel {
namespace {

// Entries keep the insertion order of the rows, and an empty description still gets the "- "
// separator.
TEST(StockSpecialCodes, EntriesJoinCodeAndDescriptionInTableOrder) {
    test::TempFolder dir;
    ASSERT_TRUE(test::addStockSpecialCodes(dir.folder(), {{"Koli", "A01"}, {"O'Neil & Co", "Z9"}, {"", "B02"}}));
    std::vector<std::string> entries;
    ASSERT_TRUE(readStockSpecialCodes(dir.folder(), entries));
    EXPECT_EQ(entries, (std::vector<std::string>{"A01- Koli", "Z9- O'Neil & Co", "B02- "}));
}

TEST(StockSpecialCodes, MissingDatabaseGivesNoEntries) {
    test::TempFolder dir;
    std::vector<std::string> entries;
    EXPECT_TRUE(readStockSpecialCodes(dir.folder(), entries));
    EXPECT_TRUE(entries.empty());
}

TEST(StockSpecialCodes, UnreadableDatabaseIsReportedWithItsPath) {
    test::TempFolder dir;
    dir.write("stokozkod.dbs", "this is not a database, only text that fills a page or so............");
    std::vector<std::string> entries;
    const Status read = readStockSpecialCodes(dir.folder(), entries);
    EXPECT_FALSE(read);
    EXPECT_NE(read.message().find(dir.file("stokozkod.dbs")), std::string::npos) << read.message();
}

// The code part is the text before the first "-", so "A-1- Koli" gives "A", and an entry with no
// dash is returned whole.
TEST(StockSpecialCodes, CodePartIsTheTextBeforeTheFirstDash) {
    const std::pair<std::string, std::string> cases[] = {
        {"A01- Koli", "A01"}, {"A-1- Koli", "A"}, {"", ""}, {"- Adsız", ""}, {"KOD", "KOD"}, {"Ç01- Şişe", "Ç01"},
    };
    for (const auto& [entry, code] : cases) EXPECT_EQ(specialCodePart(entry), code) << entry;
}

TEST(SpecialCodeChoice, StartsWithTheEmptyEntryChosen) {
    SpecialCodeChoice choice;
    EXPECT_EQ(choice.entries(), std::vector<std::string>{""});
    EXPECT_EQ(choice.currentText(), "");
    EXPECT_EQ(choice.code(), "");
}

// setCodes puts the empty entry first, which makes four entries and puts "B01- Palet" at index 3.
// "A-1" selects "A-1- Koli" even though code() then gives "A", and "A" selects "A- Kasa" rather
// than the earlier entry. A partial code such as "B0" or an unknown code fails and leaves the
// choice unchanged, while "" chooses the empty entry.
TEST(SpecialCodeChoice, ChoosesByWholeEntryOrByCode) {
    SpecialCodeChoice choice;
    choice.setCodes({"A-1- Koli", "A- Kasa", "B01- Palet"});
    EXPECT_EQ(choice.entries().size(), 4u);

    EXPECT_TRUE(choice.chooseCode("A-1"));
    EXPECT_EQ(choice.currentText(), "A-1- Koli");
    EXPECT_EQ(choice.code(), "A");
    EXPECT_TRUE(choice.chooseCode("A"));
    EXPECT_EQ(choice.currentText(), "A- Kasa");
    EXPECT_TRUE(choice.chooseCode("B01- Palet"));
    EXPECT_EQ(choice.current(), 3u);
    EXPECT_FALSE(choice.chooseCode("B0"));
    EXPECT_FALSE(choice.chooseCode("C01"));
    EXPECT_EQ(choice.current(), 3u);
    EXPECT_TRUE(choice.chooseCode(""));
    EXPECT_EQ(choice.current(), 0u);
}

// The chosen entry is followed by its text, so "B01- Palet" moves from index 2 to index 2 of the
// new list. Once that entry disappears the choice falls back to 0, and setCurrent(5) past the end
// leaves it at 0.
TEST(SpecialCodeChoice, NewCodesKeepTheChosenEntryWhileItExists) {
    SpecialCodeChoice choice;
    choice.setCodes({"A01- Koli", "B01- Palet"});
    choice.setCurrent(2);
    choice.setCodes({"C01- Kasa", "B01- Palet"});
    EXPECT_EQ(choice.currentText(), "B01- Palet");
    choice.setCodes({"C01- Kasa"});
    EXPECT_EQ(choice.current(), 0u);
    choice.setCurrent(5);
    EXPECT_EQ(choice.current(), 0u);
}

}  // namespace
}  // namespace kavrel
