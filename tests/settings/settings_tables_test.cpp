/*
 * Tests the typed table functions: readRows, insertRow, updateRow and deleteRow for each row type,
 * the single-row file locations and general VAT rate, the key lookups for companies and ledger
 * codes, and the dealer price list that is replaced as a whole. Each Sample specialization names
 * the settings file and table of a row type, gives two rows, and lists the order in which its
 * fields must sit in the table after the id. One typed test runs over all eight row types and
 * compares what the functions read back with what raw SQL finds in the file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "settings/settings_schema.h"
#include "settings/settings_tables.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

// For each table: two rows to store, and the values the table must hold after
// id, in its column order, for a row.
template <typename Row>
struct Sample;

// Ids are left empty in the samples because the database gives them. The company name carries
// quotes, a semicolon and SQL text, which must be stored and read back unchanged.
template <>
struct Sample<CompanyRow> {
    static constexpr SettingsFile file = SettingsFile::Data;
    static constexpr const char* table = "firma";
    static CompanyRow first() {
        return {"", "1", "F'01", "Öz'Tat \"Gıda\"; drop table firma;--", "K1", "D1", "", "120", "320"};
    }
    static CompanyRow second() { return {"", "2", "F02", "ŞUBE", "K2", "D2", "C2", "121", "321"}; }
    // The firma columns after id, with crkod sitting between dkod and alkod.
    static std::vector<std::string> stored(const CompanyRow& r) {
        return {r.frno, r.frkod, r.firma, r.kaskod, r.dkod, r.crkod, r.alkod, r.satkod};
    }
};

template <>
struct Sample<LedgerCodeRow> {
    static constexpr SettingsFile file = SettingsFile::Data;
    static constexpr const char* table = "muh";
    static LedgerCodeRow first() {
        // Several fields are empty or carry a quote, so both empty text and quotes must survive a
        // round trip.
        return {"", "611", "18", "153", "600.01", "153'1", "610", "191", "391.01", "", "391"};
    }
    static LedgerCodeRow second() { return {"", "612", "8", "153.8", "600.08", "", "", "191.8", "391.08", "", ""}; }
    static std::vector<std::string> stored(const LedgerCodeRow& r) {
        return {r.ind, r.kdv, r.al, r.sat, r.ali, r.sati, r.alkdv, r.satkdv, r.alikdv, r.satikdv};
    }
};

template <>
struct Sample<PaymentPlanRow> {
    static constexpr SettingsFile file = SettingsFile::Data;
    static constexpr const char* table = "odm";
    static PaymentPlanRow first() { return {"", "P30", "30 gün 'vadeli'"}; }
    static PaymentPlanRow second() { return {"", "P60", "60 gün"}; }
    // The odm table is read over eight positions after id; only the code and the description are
    // typed, and the other six must come back empty.
    static std::vector<std::string> stored(const PaymentPlanRow& r) {
        return {r.code, r.description, "", "", "", "", "", ""};
    }
};

template <>
struct Sample<UnitSetRow> {
    static constexpr SettingsFile file = SettingsFile::Data;
    static constexpr const char* table = "birim";
    static UnitSetRow first() { return {"", "BS01", "Koli seti", "KOLI", "KARTON"}; }
    static UnitSetRow second() { return {"", "BS02", "Paket 'seti'", "PK", "PAKET"}; }
    // As with odm, four typed fields are followed by four positions the row type does not fill,
    // and these read back empty.
    static std::vector<std::string> stored(const UnitSetRow& r) {
        return {r.unitSetCode, r.description, r.logoUnitCode, r.unitName, "", "", "", ""};
    }
};

template <>
struct Sample<StatusRow> {
    static constexpr SettingsFile file = SettingsFile::Data;
    static constexpr const char* table = "statu";
    // The status text carries quotes; var is stored as the text 1 or 0.
    static StatusRow first() { return {"", "Aktif 'A'", "1"}; }
    static StatusRow second() { return {"", "Pasif", "0"}; }
    static std::vector<std::string> stored(const StatusRow& r) { return {r.statu, r.var}; }
};

template <>
struct Sample<SalespersonRow> {
    static constexpr SettingsFile file = SettingsFile::Data;
    static constexpr const char* table = "per";
    // Both values are codes kept as text, so the leading zeros of 005 must survive.
    static SalespersonRow first() { return {"", "005", "S'0012"}; }
    static SalespersonRow second() { return {"", "006", "S0013"}; }
    static std::vector<std::string> stored(const SalespersonRow& r) { return {r.kod, r.per}; }
};

template <>
struct Sample<InvoiceSpecialCodeRow> {
    static constexpr SettingsFile file = SettingsFile::InvoiceSpecialCodes;
    static constexpr const char* table = "ozkod";
    static InvoiceSpecialCodeRow first() { return {"", "OZ'1"}; }
    // The second code is empty, so an empty special code is still a row of its own.
    static InvoiceSpecialCodeRow second() { return {"", ""}; }
    static std::vector<std::string> stored(const InvoiceSpecialCodeRow& r) { return {r.ozkod}; }
};

template <>
struct Sample<StockSpecialCodeRow> {
    // Stock and invoice special codes both use a table named ozkod, each in its own file.
    static constexpr SettingsFile file = SettingsFile::StockSpecialCodes;
    static constexpr const char* table = "ozkod";
    // The description is stored first, then the code; the description carries a quote and an
    // ampersand.
    static StockSpecialCodeRow first() { return {"", "O'Neil & Co", "A01"}; }
    static StockSpecialCodeRow second() { return {"", "Palet", "B01"}; }
    static std::vector<std::string> stored(const StockSpecialCodeRow& r) { return {r.ack, r.ozkod}; }
};

template <typename Row>
class SettingsTableTest : public testing::Test {
protected:
    using S = Sample<Row>;

    // Reads with the default access and fails the test on an error status, while still returning
    // whatever rows were filled.
    std::vector<Row> read() {
        std::vector<Row> rows;
        const Status s = readRows(dir.folder(), rows);
        EXPECT_TRUE(s) << s.message();
        return rows;
    }

    // The table as stored: every column after id of every row, by position.
    std::vector<std::vector<std::string>> storedColumns() {
        // Opens the file directly, so the check sees the table's own column order rather than what
        // readRows makes of it.
        SettingsDb db;
        EXPECT_TRUE(openSettings(db, dir.folder(), S::file));
        RowSet rows = db.execute(std::string("select * from ") + S::table);
        std::vector<std::vector<std::string>> table;
        for (; !rows.eof(); rows.moveNext()) {
            auto& row = table.emplace_back();
            // Position 0 is the id and is skipped; the width comes from the sample, so positions
            // beyond the typed layout are not checked.
            for (std::size_t c = 1; c <= S::stored(S::first()).size(); ++c) row.push_back(rows.value(c));
        }
        return table;
    }

    test::TempFolder dir;
};

using TablesWithKeys = testing::Types<CompanyRow, LedgerCodeRow, PaymentPlanRow, UnitSetRow, StatusRow, SalespersonRow,
                                      InvoiceSpecialCodeRow, StockSpecialCodeRow>;
TYPED_TEST_SUITE(SettingsTableTest, TablesWithKeys);

TYPED_TEST(SettingsTableTest, StoresReadsChangesAndDeletesRowsAsTyped) {
    using S = Sample<TypeParam>;
    // On a fresh folder a default read succeeds and finds no rows.
    EXPECT_TRUE(this->read().empty());
    ASSERT_TRUE(insertRow(this->dir.folder(), S::first()));
    ASSERT_TRUE(insertRow(this->dir.folder(), S::second()));

    auto rows = this->read();
    ASSERT_EQ(rows.size(), 2u);
    // Rows come back in insertion order, each with a database id that differs from the other's.
    EXPECT_EQ(S::stored(rows[0]), S::stored(S::first()));
    EXPECT_EQ(S::stored(rows[1]), S::stored(S::second()));
    EXPECT_FALSE(rows[0].id.empty());
    EXPECT_NE(rows[0].id, rows[1].id);
    // The raw table must hold the same values in the same positions, so the field order in the
    // file is fixed, not only the round trip.
    EXPECT_EQ(this->storedColumns(), (std::vector{S::stored(S::first()), S::stored(S::second())}));

    // This row has the values of second() under the first row's id, so after the update both rows
    // hold equal values and only their ids tell them apart.
    TypeParam changed = S::second();
    changed.id = rows[0].id;
    ASSERT_TRUE(updateRow(this->dir.folder(), changed));
    rows = this->read();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, changed.id);
    EXPECT_EQ(S::stored(rows[0]), S::stored(S::second()));

    // deleteRow takes only the id; the row that remains is the original second one.
    ASSERT_TRUE(deleteRow<TypeParam>(this->dir.folder(), changed.id));
    rows = this->read();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0].id, changed.id);
    EXPECT_EQ(S::stored(rows[0]), S::stored(S::second()));

    // An id that no row has changes nothing and is no error.
    changed.id = "999";
    EXPECT_TRUE(updateRow(this->dir.folder(), changed));
    EXPECT_TRUE(deleteRow<TypeParam>(this->dir.folder(), "999"));
    EXPECT_EQ(this->read().size(), 1u);
}

TYPED_TEST(SettingsTableTest, AnUnopenableDatabaseIsAStatusNamingTheFile) {
    using S = Sample<TypeParam>;
    // A folder under the temporary one that was never created, so every open of a file in it
    // fails.
    const ProgramFolder missing(this->dir.file("yok"));
    // Each status must contain the full path of the file this row type lives in, built from the
    // missing folder.
    const std::string file = missing.file(settingsFileName(S::file));
    std::vector<TypeParam> rows;
    const Status read = readRows(missing, rows);
    ASSERT_FALSE(read);
    EXPECT_NE(read.message().find(file), std::string::npos) << read.message();
    // Inserts, updates and deletes fail as the read does, each status naming the same path.
    for (const Status& write :
         {insertRow(missing, S::first()), updateRow(missing, S::first()), deleteRow<TypeParam>(missing, "1")}) {
        ASSERT_FALSE(write);
        EXPECT_NE(write.message().find(file), std::string::npos) << write.message();
    }
}

TYPED_TEST(SettingsTableTest, AMissingTableIsAStatusNamingTableAndFile) {
    using S = Sample<TypeParam>;
    {
        SettingsDb db;
        ASSERT_TRUE(openSettings(db, this->dir.folder(), S::file));
        ASSERT_TRUE(db.execute(std::string("drop table ") + S::table).ok());
    }
    std::vector<TypeParam> rows;
    // The read is ReadOnly, and its status must name both the missing table and the file.
    const Status read = readRows(this->dir.folder(), rows, SettingsAccess::ReadOnly);
    ASSERT_FALSE(read);
    EXPECT_NE(read.message().find(S::table), std::string::npos) << read.message();
    EXPECT_NE(read.message().find(settingsFileName(S::file)), std::string::npos) << read.message();
}

TEST(SettingsTables, ReadOnlyReadsNeitherCreateNorChangeAnything) {
    test::TempFolder dir;
    std::vector<CompanyRow> rows;
    // A ReadOnly read of a missing file fails and leaves no file behind.
    EXPECT_FALSE(readRows(dir.folder(), rows, SettingsAccess::ReadOnly));
    EXPECT_FALSE(std::filesystem::exists(dir.file("data.dbs")));

    // Once an insert has created the file, ReadOnly reads work, but a ReadOnly handle refuses a
    // delete.
    ASSERT_TRUE(insertRow(dir.folder(), CompanyRow{.firma = "MERKEZ"}));
    ASSERT_TRUE(readRows(dir.folder(), rows, SettingsAccess::ReadOnly));
    ASSERT_EQ(rows.size(), 1u);
    SettingsDb db;
    ASSERT_TRUE(openSettings(db, dir.folder(), SettingsFile::Data, SettingsAccess::ReadOnly));
    EXPECT_FALSE(db.execute("delete from firma").ok());
}

TEST(SettingsTables, CompanyAndLedgerCodesAreFoundByTheirKeys) {
    test::TempFolder dir;
    // Companies 2 and 3 share a name that contains quotes; the lookup returns the first one
    // inserted, frno 2.
    ASSERT_TRUE(insertRow(dir.folder(), CompanyRow{.frno = "1", .firma = "MERKEZ"}));
    ASSERT_TRUE(insertRow(dir.folder(), CompanyRow{.frno = "2", .firma = "ŞUBE 'A'"}));
    ASSERT_TRUE(insertRow(dir.folder(), CompanyRow{.frno = "3", .firma = "ŞUBE 'A'"}));
    std::optional<CompanyRow> company;
    ASSERT_TRUE(findCompany(dir.folder(), "ŞUBE 'A'", company));
    ASSERT_TRUE(company);
    EXPECT_EQ(company->frno, "2");
    // A name with no row is no error: the status is true, and the optional, which still held
    // company 2 before the call, is reset.
    ASSERT_TRUE(findCompany(dir.folder(), "YOK", company));
    EXPECT_FALSE(company);

    ASSERT_TRUE(insertRow(dir.folder(), LedgerCodeRow{.kdv = "18", .sat = "600.01"}));
    std::optional<LedgerCodeRow> codes;
    ASSERT_TRUE(findLedgerCodes(dir.folder(), "18", codes));
    ASSERT_TRUE(codes);
    EXPECT_EQ(codes->sat, "600.01");
    // The rate is matched whole, so 8 does not find the row stored under 18; a missing folder
    // fails the status instead.
    ASSERT_TRUE(findLedgerCodes(dir.folder(), "8", codes));
    EXPECT_FALSE(codes);
    EXPECT_FALSE(findLedgerCodes(ProgramFolder(dir.file("yok")), "18", codes));
}

TEST(SettingsTables, FileLocationsAndGeneralVatAreTheirOneRow) {
    test::TempFolder dir;
    // Every field is prefilled with x, so the read must overwrite all six; a fresh file gives
    // empty paths and the rate 18.
    DosyaKonumlari locations{"x", "x", "x", "x", "x", "x"};
    ASSERT_TRUE(readFileLocations(dir.folder(), locations));
    EXPECT_EQ(locations.ec + locations.es + locations.ef + locations.xc + locations.xs + locations.xf, "");
    std::string rate;
    ASSERT_TRUE(readGeneralVat(dir.folder(), rate));
    EXPECT_EQ(rate, "18");

    const DosyaKonumlari typed{"/gelen/cari", "/gelen/stok", "/gelen/fatura'lar",
                               "/xml/cari",   "/xml/stok",   "/xml/fatura"};
    // One path carries a quote. Storing the rate twice checks that an update replaces the one row,
    // and the counts below confirm that yol and kdv still hold one row each.
    ASSERT_TRUE(updateFileLocations(dir.folder(), typed));
    ASSERT_TRUE(updateGeneralVat(dir.folder(), "2"));
    ASSERT_TRUE(updateGeneralVat(dir.folder(), "20"));
    ASSERT_TRUE(readFileLocations(dir.folder(), locations, SettingsAccess::ReadOnly));
    EXPECT_EQ(locations.ec, typed.ec);
    EXPECT_EQ(locations.es, typed.es);
    EXPECT_EQ(locations.ef, typed.ef);
    EXPECT_EQ(locations.xc, typed.xc);
    EXPECT_EQ(locations.xs, typed.xs);
    EXPECT_EQ(locations.xf, typed.xf);
    ASSERT_TRUE(readGeneralVat(dir.folder(), rate));
    EXPECT_EQ(rate, "20");

    SettingsDb db;
    ASSERT_TRUE(openSettings(db, dir.folder(), SettingsFile::Data));
    EXPECT_EQ(db.execute("select * from yol").rowCount(), 1u);
    EXPECT_EQ(db.execute("select * from kdv").rowCount(), 1u);

    // Each of the four functions reports failure for a folder that does not exist.
    const ProgramFolder missing(dir.file("yok"));
    EXPECT_FALSE(readFileLocations(missing, locations));
    EXPECT_FALSE(updateFileLocations(missing, typed));
    EXPECT_FALSE(readGeneralVat(missing, rate));
    EXPECT_FALSE(updateGeneralVat(missing, "18"));
}

// Dealer prices live in urun, a table without id, and are written by replacing the whole list.
class DealerPrices : public testing::Test {
protected:
    std::vector<DealerPriceRow> read() {
        std::vector<DealerPriceRow> rows;
        const Status s = readDealerPrices(dir.folder(), rows);
        EXPECT_TRUE(s) << s.message();
        return rows;
    }

    // Flattens rows into their four cells in order, so comparisons catch order, duplicates and any
    // changed cell.
    static std::vector<std::string> flat(const std::vector<DealerPriceRow>& rows) {
        std::vector<std::string> cells;
        for (const auto& r : rows) cells.insert(cells.end(), {r.kod, r.ack, r.fiyat, r.bfiyat});
        return cells;
    }

    test::TempFolder dir;
    // Prices are text with decimal commas and are compared as written.
    const std::vector<DealerPriceRow> before = {{"U100", "Çay 'Rize'", "4,80", "5,5"},
                                                {"U200", "Kahve", "10", "12,50"}};
};

TEST_F(DealerPrices, ReplacingWritesTheRowsInOrderAndNothingElse) {
    ASSERT_TRUE(replaceDealerPrices(dir.folder(), before));
    EXPECT_EQ(flat(read()), flat(before));
    const std::vector<DealerPriceRow> after = {
        {"U300", "Su", "1", "1,25"}, {"U100", "Çay", "5", "6"}, {"U100", "Çay ikinci", "5", "7"}};
    ASSERT_TRUE(replaceDealerPrices(dir.folder(), after));
    EXPECT_EQ(flat(read()), flat(after));
    ASSERT_TRUE(replaceDealerPrices(dir.folder(), {}));
    EXPECT_TRUE(read().empty());
}

TEST_F(DealerPrices, AFailedInsertLeavesTheTableAsItWas) {
    ASSERT_TRUE(replaceDealerPrices(dir.folder(), before));
    {
        SettingsDb db;
        ASSERT_TRUE(openSettings(db, dir.folder(), SettingsFile::Data));
        // The trigger aborts any insert with kod BOZUK. In the replacement U900 goes in first and
        // BOZUK then fails, yet the table still holds the old list, so the replacement is all or
        // nothing.
        ASSERT_TRUE(db.execute("create trigger refuse before insert on urun when new.kod = 'BOZUK' "
                               "begin select raise(abort, 'refused'); end")
                        .ok());
    }
    const Status s = replaceDealerPrices(dir.folder(), {{"U900", "Yeni", "1", "2"}, {"BOZUK", "", "", ""}});
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("urun"), std::string::npos) << s.message();
    EXPECT_NE(s.message().find(dir.file("data.dbs")), std::string::npos) << s.message();
    EXPECT_EQ(flat(read()), flat(before));
}

TEST_F(DealerPrices, AReadOnlyFileIsLeftAsItWas) {
    ASSERT_TRUE(replaceDealerPrices(dir.folder(), before));
    // Only the owner may read. For a user who can still write despite this, the failure cannot
    // happen, so the test is skipped.
    std::filesystem::permissions(dir.file("data.dbs"), std::filesystem::perms::owner_read);
    if (::access(dir.file("data.dbs").c_str(), W_OK) == 0) GTEST_SKIP() << "files stay writable for this user";
    EXPECT_FALSE(replaceDealerPrices(dir.folder(), {{"U900", "Yeni", "1", "2"}}));
    // Write permission is added back before the contents are compared.
    std::filesystem::permissions(dir.file("data.dbs"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(flat(read()), flat(before));
}

TEST_F(DealerPrices, AnUnopenableDatabaseIsAStatusNamingTheFile) {
    const ProgramFolder missing(dir.file("yok"));
    std::vector<DealerPriceRow> rows;
    // Both the read and the replace name the path of data.dbs inside the missing folder.
    for (const Status& s : {readDealerPrices(missing, rows), replaceDealerPrices(missing, before)}) {
        ASSERT_FALSE(s);
        EXPECT_NE(s.message().find(missing.file("data.dbs")), std::string::npos) << s.message();
    }
}

}  // namespace
}  // namespace kavrel
