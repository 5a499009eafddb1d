/*
 * Tests SettingsDb, opened through openSettings for one of the settings files, and the RowSet that
 * execute returns. A RowSet is walked by checking eof, reading values by column name or by
 * position, and calling moveNext. A failed statement still yields a RowSet, with ok false and an
 * error text. The fixture opens the data file anew in each test, which creates it with its fixed
 * rows.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "settings/settings_schema.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

class SettingsDbTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(openSettings(db, dir.folder(), SettingsFile::Data)); }

    // Collects one named column from every row in the order returned; a failing statement is
    // reported and, since it reads as eof, gives an empty list.
    std::vector<std::string> column(const std::string& sql, const std::string& name,
                                    const std::vector<std::string>& params = {}) {
        RowSet rs = db.execute(sql, params);
        EXPECT_TRUE(rs.ok()) << rs.error();
        std::vector<std::string> values;
        while (!rs.eof()) {
            values.push_back(rs.value(name));
            rs.moveNext();
        }
        return values;
    }

    test::TempFolder dir;
    SettingsDb db;
};

TEST_F(SettingsDbTest, MissingFileIsCreatedWithTheFixedRows) {
    EXPECT_TRUE(std::filesystem::exists(dir.file("data.dbs")));
    RowSet yol = db.execute("select * from yol where id='1'");
    ASSERT_FALSE(yol.eof());
    // The fixed yol row has id 1 and empty paths in all six location columns, and kdv starts with
    // one row holding 18.
    for (const char* c : {"ec", "es", "ef", "xc", "xs", "xf"}) EXPECT_EQ(yol.value(c), "") << c;
    EXPECT_EQ(yol.rowCount(), 1u);
    EXPECT_EQ(column("select * from kdv", "kdv"), (std::vector<std::string>{"18"}));
}

TEST_F(SettingsDbTest, ReopeningKeepsDataAndAddsNoSecondFixedRow) {
    db.execute("update kdv set kdv=? where id=?", {"20", "1"});
    db.close();
    // Reopening keeps the updated rate and adds no second fixed row, so exactly 20 remains.
    ASSERT_TRUE(openSettings(db, dir.folder(), SettingsFile::Data));
    EXPECT_EQ(column("select * from kdv", "kdv"), (std::vector<std::string>{"20"}));
}

TEST_F(SettingsDbTest, NullGivesEveryNewRowItsOwnId) {
    for (const char* name : {"A", "B", "C"})
        ASSERT_TRUE(db.execute("Insert Into per Values (Null, ?, ?)", {std::string("K") + name, name}).ok());
    // After the third row is deleted, the new row still gets an id apart from the two left; only
    // that the ids differ is checked, not their values.
    db.execute("delete from per where id=?", {"3"});
    db.execute("insert into per values (Null, ?, ?)", {"KD", "D"});
    const auto ids = column("select * from per", "id");
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    EXPECT_NE(ids[0], ids[2]);
}

TEST_F(SettingsDbTest, QuotedIdInWhereFindsTheRow) {
    db.execute("insert into per values (Null, ?, ?)", {"L1", "S1"});
    db.execute("insert into per values (Null, ?, ?)", {"L2", "S2"});
    // The id matches whether it is written as a quoted literal or bound as a parameter.
    EXPECT_EQ(column("select * from per where id='2'", "kod"), (std::vector<std::string>{"L2"}));
    EXPECT_EQ(column("select * from per where id=?", "kod", {"1"}), (std::vector<std::string>{"L1"}));
}

TEST_F(SettingsDbTest, ValuesComeBackAsTypedQuotesIncluded) {
    const std::vector<std::string> row = {"1",   "F01", "Öz'Tat \"Gıda\"; drop table firma;--", "K1", "D1", "",
                                          "120", "320"};
    // The name mixes quotes, a semicolon and SQL text; bound as a parameter, it is stored and
    // found unchanged.
    ASSERT_TRUE(db.execute("insert into firma values (Null, ?, ?, ?, ?, ?, ?, ?, ?)", row).ok());
    RowSet rs = db.execute("select * from firma where firma=?", {row[2]});
    ASSERT_FALSE(rs.eof());
    // FIRMA finds the firma column, so lookup by name does not depend on case here.
    EXPECT_EQ(rs.value("FIRMA"), row[2]);
    EXPECT_EQ(rs.value("crkod"), "");
    EXPECT_EQ(rs.value("satkod"), "320");
    // Position 0 is id, so position 1 is the first value bound, frno.
    EXPECT_EQ(rs.value(std::size_t{1}), "1");
}

TEST_F(SettingsDbTest, EmptyTableIsEofAtOnce) {
    RowSet rs = db.execute("select * from odm");
    EXPECT_TRUE(rs.ok());
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.rowCount(), 0u);
    // A value read from an empty RowSet is an empty string.
    EXPECT_EQ(rs.value("frno"), "");
}

TEST_F(SettingsDbTest, BirimInsertTakesEightValuesAfterNull) {
    ASSERT_TRUE(db.execute("insert into birim values (Null, ?, ?, ?, ?, ?, ?, ?, ?)",
                           {"BS01", "Adet seti", "ADET", "AD", "", "", "", ""})
                    .ok());
    RowSet rs = db.execute("select * from birim");
    // The third and fourth bound values come back under the names firma and kaskod.
    EXPECT_EQ(rs.value("kaskod"), "AD");
    EXPECT_EQ(rs.value("firma"), "ADET");
}

TEST_F(SettingsDbTest, UrunHasNoIdAndDeleteWithoutWhereEmptiesIt) {
    // urun has no id, so all four values are bound; prices stay as text with their commas.
    db.execute("insert into urun values (?, ?, ?, ?)", {"P1", "Çay", "10,5", "9,75"});
    EXPECT_EQ(column("select * from urun where kod=?", "bfiyat", {"P1"}), (std::vector<std::string>{"9,75"}));
    db.execute("delete from urun");
    EXPECT_TRUE(db.execute("select * from urun").eof());
}

TEST_F(SettingsDbTest, AFailingStatementCarriesItsError) {
    RowSet rs = db.execute("select * from yoktablo");
    EXPECT_FALSE(rs.ok());
    // The error text names the missing table, and the failed RowSet reads as eof.
    EXPECT_NE(rs.error().find("yoktablo"), std::string::npos);
    EXPECT_TRUE(rs.eof());
}

TEST(SettingsSchema, SpecialCodeDatabases) {
    test::TempFolder dir;
    SettingsDb stock;
    ASSERT_TRUE(openSettings(stock, dir.folder(), SettingsFile::StockSpecialCodes));
    // The stock table keeps a description and a code after id, the invoice table only a code, each
    // in its own file.
    stock.execute("insert into ozkod values (Null, ?, ?)", {"Koli ürünleri", "KOLI"});
    RowSet rs = stock.execute("select * from ozkod");
    EXPECT_EQ(rs.value(std::size_t{1}), "Koli ürünleri");
    EXPECT_EQ(rs.value("ozkod"), "KOLI");
    SettingsDb invoice;
    ASSERT_TRUE(openSettings(invoice, dir.folder(), SettingsFile::InvoiceSpecialCodes));
    ASSERT_TRUE(invoice.execute("insert into ozkod values (Null, ?)", {"A1"}).ok());
    EXPECT_TRUE(std::filesystem::exists(dir.file("fatozkod.dbs")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("stokozkod.dbs")));
}

TEST(SettingsSchema, AFileThatIsNotADatabaseIsReported) {
    test::TempFolder dir;
    // Text in place of the data file makes opening fail, with the file name in the status.
    dir.write("data.dbs", "this is not a database file at all, just text that is long enough");
    SettingsDb db;
    const Status s = openSettings(db, dir.folder(), SettingsFile::Data);
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("data.dbs"), std::string::npos);
}

}  // namespace
}  // namespace kavrel
