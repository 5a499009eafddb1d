/*
 * Maps each row struct to its table through a Table specialization giving the database file, the
 * table name and the columns after id with member pointers. Generic helpers build the SQL from
 * that list: readRows selects everything and fills each Row by column name, insertRow writes every
 * listed column, updateRow skips spare columns and matches on id, and deleteRow goes by id. Each
 * call opens its own SettingsDb and closes it on return. The yol, kdv and urun tables have their
 * own functions, and replaceDealerPrices rewrites urun inside one transaction.
 */
#include "settings/settings_tables.h"

#include <array>

#include "settings/settings_schema.h"

namespace kavrel {
namespace {

// One stored column of a table after id: its name and the field that holds
// it. A column without a field is stored empty; a spare one only by inserts,
// as the screens always did.
template <typename Row>
struct Column {
    const char* name;
    std::string Row::*field = nullptr;
    bool spare = false;
};

// The primary template is only declared, so a Row type without a specialization fails to compile.
template <typename Row>
struct Table;

template <>
struct Table<CompanyRow> {
    static constexpr SettingsFile file = SettingsFile::Data;
    static constexpr const char* name = "firma";
    static constexpr std::array<Column<CompanyRow>, 8> columns = {{
        {"frno", &CompanyRow::frno},
        {"frkod", &CompanyRow::frkod},
        {"firma", &CompanyRow::firma},
        {"kaskod", &CompanyRow::kaskod},
        {"dkod", &CompanyRow::dkod},
        {"crkod", &CompanyRow::crkod},
        {"alkod", &CompanyRow::alkod},
        {"satkod", &CompanyRow::satkod},
    }};
};

template <>
struct Table<LedgerCodeRow> {
    static constexpr SettingsFile file = SettingsFile::Data;
    static constexpr const char* name = "muh";
    static constexpr std::array<Column<LedgerCodeRow>, 10> columns = {{
        {"ind", &LedgerCodeRow::ind},
        {"kdv", &LedgerCodeRow::kdv},
        {"al", &LedgerCodeRow::al},
        {"sat", &LedgerCodeRow::sat},
        {"ali", &LedgerCodeRow::ali},
        {"sati", &LedgerCodeRow::sati},
        {"alkdv", &LedgerCodeRow::alkdv},
        {"satkdv", &LedgerCodeRow::satkdv},
        {"alikdv", &LedgerCodeRow::alikdv},
        {"satikdv", &LedgerCodeRow::satikdv},
    }};
};

template <>
struct Table<PaymentPlanRow> {
    static constexpr SettingsFile file = SettingsFile::Data;
    static constexpr const char* name = "odm";
    // The six fieldless columns are written as empty text by both insert and update, so an update
    // clears whatever was stored there.
    static constexpr std::array<Column<PaymentPlanRow>, 8> columns = {{
        {"frno", &PaymentPlanRow::code},
        {"frkod", &PaymentPlanRow::description},
        {"firma"},
        {"kaskod"},
        {"dkod"},
        {"crkod"},
        {"alkod"},
        {"satkod"},
    }};
};

template <>
struct Table<UnitSetRow> {
    static constexpr SettingsFile file = SettingsFile::Data;
    static constexpr const char* name = "birim";
    // The ek columns are spare: an insert writes them empty, and an update leaves them as they
    // were.
    static constexpr std::array<Column<UnitSetRow>, 8> columns = {{
        {"frno", &UnitSetRow::unitSetCode},
        {"frkod", &UnitSetRow::description},
        {"firma", &UnitSetRow::logoUnitCode},
        {"kaskod", &UnitSetRow::unitName},
        {"ek1", nullptr, true},
        {"ek2", nullptr, true},
        {"ek3", nullptr, true},
        {"ek4", nullptr, true},
    }};
};

template <>
struct Table<StatusRow> {
    static constexpr SettingsFile file = SettingsFile::Data;
    static constexpr const char* name = "statu";
    static constexpr std::array<Column<StatusRow>, 2> columns = {{
        {"statu", &StatusRow::statu},
        {"var", &StatusRow::var},
    }};
};

template <>
struct Table<SalespersonRow> {
    static constexpr SettingsFile file = SettingsFile::Data;
    static constexpr const char* name = "per";
    static constexpr std::array<Column<SalespersonRow>, 2> columns = {{
        {"kod", &SalespersonRow::kod},
        {"per", &SalespersonRow::per},
    }};
};

template <>
struct Table<InvoiceSpecialCodeRow> {
    static constexpr SettingsFile file = SettingsFile::InvoiceSpecialCodes;
    // Both special-code rows use table name ozkod; file selects which database is opened.
    static constexpr const char* name = "ozkod";
    static constexpr std::array<Column<InvoiceSpecialCodeRow>, 1> columns = {{
        {"ozkod", &InvoiceSpecialCodeRow::ozkod},
    }};
};

template <>
struct Table<StockSpecialCodeRow> {
    static constexpr SettingsFile file = SettingsFile::StockSpecialCodes;
    static constexpr const char* name = "ozkod";
    static constexpr std::array<Column<StockSpecialCodeRow>, 2> columns = {{
        {"ack", &StockSpecialCodeRow::ack},
        {"ozkod", &StockSpecialCodeRow::ozkod},
    }};
};

// Read and write failures name the table and carry SQLite's text, which already ends with the
// database path.
Status readFailed(const char* table, const RowSet& rows) {
    return Status::fail(std::string("Ayar tablosu okunamadı: ") + table + " (" + rows.error() + ")");
}

Status writeFailed(const char* table, const RowSet& rows) {
    return Status::fail(std::string("Ayar tablosu yazılamadı: ") + table + " (" + rows.error() + ")");
}

// Runs one statement that returns no rows on an open database.
Status write(SettingsDb& db, const char* table, const std::string& sql, const std::vector<std::string>& values) {
    const RowSet done = db.execute(sql, values);
    return done.ok() ? Status::ok() : writeFailed(table, done);
}

// Opens the table's database and runs one statement that returns no rows.
template <typename Row>
Status writeOnce(const ProgramFolder& folder, const std::string& sql, const std::vector<std::string>& values) {
    // Each call uses a fresh connection that closes on return; with no transaction open, each
    // statement commits on its own.
    SettingsDb db;
    if (Status s = openSettings(db, folder, Table<Row>::file); !s) return s;
    return write(db, Table<Row>::name, sql, values);
}

template <typename Row>
Row rowFrom(const RowSet& rows) {
    // id is always read by name; a stored id 12 gives row.id "12".
    Row row;
    row.id = rows.value("id");
    for (const auto& column : Table<Row>::columns)
        if (column.field != nullptr) row.*column.field = rows.value(column.name);
    return row;
}

template <typename Row>
std::string valueOf(const Row& row, const Column<Row>& column) {
    return column.field == nullptr ? std::string() : row.*column.field;
}

// Runs a SELECT on the table's database and turns every row it gives into a Row.
template <typename Row>
Status select(const ProgramFolder& folder, const std::string& sql, const std::vector<std::string>& params,
              std::vector<Row>& rows, SettingsAccess access = SettingsAccess::CreateMissing) {
    SettingsDb db;
    // A failed open or query returns before clear, so the caller's vector keeps its old contents.
    if (Status s = openSettings(db, folder, Table<Row>::file, access); !s) return s;
    RowSet found = db.execute(sql, params);
    if (!found.ok()) return readFailed(Table<Row>::name, found);
    rows.clear();
    for (; !found.eof(); found.moveNext()) rows.push_back(rowFrom<Row>(found));
    return Status::ok();
}

template <typename Row>
Status findFirst(const ProgramFolder& folder, const char* column, const std::string& value, std::optional<Row>& row) {
    std::vector<Row> rows;
    // The column name is pasted into the SQL and the value is bound. All matching rows are read
    // and only the first is kept.
    Status s =
        select(folder, std::string("select * from ") + Table<Row>::name + " where " + column + "=?", {value}, rows);
    // row is reset before the check, so a failed read or no match both give nullopt.
    row.reset();
    if (s && !rows.empty()) row = std::move(rows.front());
    return s;
}

}  // namespace

template <typename Row>
Status readRows(const ProgramFolder& folder, std::vector<Row>& rows, SettingsAccess access) {
    // With ReadOnly the open creates nothing, and a missing table shows as a read failure.
    return select(folder, std::string("select * from ") + Table<Row>::name, {}, rows, access);
}

// values.empty() marks the first column. For StatusRow this builds "insert into statu (statu, var)
// values (?, ?)" with those two texts. id is left out, so SQLite numbers the row.
template <typename Row>
Status insertRow(const ProgramFolder& folder, const Row& row) {
    std::string names, marks;
    std::vector<std::string> values;
    for (const auto& column : Table<Row>::columns) {
        names += std::string(values.empty() ? "" : ", ") + column.name;
        marks += values.empty() ? "?" : ", ?";
        values.push_back(valueOf(row, column));
    }
    return writeOnce<Row>(
        folder, std::string("insert into ") + Table<Row>::name + " (" + names + ") values (" + marks + ")", values);
}

// For UnitSetRow this builds "update birim set frno = ?, frkod = ?, firma = ?, kaskod = ? where id
// = ?". id is pushed last to match the final mark, and an empty id matches no row.
template <typename Row>
Status updateRow(const ProgramFolder& folder, const Row& row) {
    std::string assignments;
    std::vector<std::string> values;
    for (const auto& column : Table<Row>::columns) {
        if (column.spare) continue;
        assignments += std::string(values.empty() ? "" : ", ") + column.name + " = ?";
        values.push_back(valueOf(row, column));
    }
    values.push_back(row.id);
    return writeOnce<Row>(folder, std::string("update ") + Table<Row>::name + " set " + assignments + " where id = ?",
                          values);
}

template <typename Row>
Status deleteRow(const ProgramFolder& folder, const std::string& id) {
    // An id matching no row deletes nothing and still returns ok.
    return writeOnce<Row>(folder, std::string("delete from ") + Table<Row>::name + " where id = ?", {id});
}

// The templates are defined only here, so each row type's four operations are instantiated
// explicitly for the header's declarations to link.
#define KAVREL_SETTINGS_TABLE(Row)                                                          \
    template Status readRows<Row>(const ProgramFolder&, std::vector<Row>&, SettingsAccess); \
    template Status insertRow<Row>(const ProgramFolder&, const Row&);                       \
    template Status updateRow<Row>(const ProgramFolder&, const Row&);                       \
    template Status deleteRow<Row>(const ProgramFolder&, const std::string&);

KAVREL_SETTINGS_TABLE(CompanyRow)
KAVREL_SETTINGS_TABLE(LedgerCodeRow)
KAVREL_SETTINGS_TABLE(PaymentPlanRow)
KAVREL_SETTINGS_TABLE(UnitSetRow)
KAVREL_SETTINGS_TABLE(StatusRow)
KAVREL_SETTINGS_TABLE(SalespersonRow)
KAVREL_SETTINGS_TABLE(InvoiceSpecialCodeRow)
KAVREL_SETTINGS_TABLE(StockSpecialCodeRow)
#undef KAVREL_SETTINGS_TABLE

Status findCompany(const ProgramFolder& folder, const std::string& name, std::optional<CompanyRow>& company) {
    // The match is an exact text comparison on the firma column.
    return findFirst(folder, "firma", name, company);
}

Status findLedgerCodes(const ProgramFolder& folder, const std::string& rate, std::optional<LedgerCodeRow>& codes) {
    // kdv is text, so "18" does not match "18.0".
    return findFirst(folder, "kdv", rate, codes);
}

Status readFileLocations(const ProgramFolder& folder, DosyaKonumlari& locations, SettingsAccess access) {
    SettingsDb db;
    if (Status s = openSettings(db, folder, SettingsFile::Data, access); !s) return s;
    const RowSet row = db.execute("select * from yol where id = 1");
    if (!row.ok()) return readFailed("yol", row);
    // If row 1 is missing, for example in a read-only file made elsewhere, value returns empty at
    // eof, so all six folders come back empty without an error.
    locations = {row.value("ec"), row.value("es"), row.value("ef"), row.value("xc"), row.value("xs"), row.value("xf")};
    return Status::ok();
}

Status updateFileLocations(const ProgramFolder& folder, const DosyaKonumlari& l) {
    SettingsDb db;
    if (Status s = openSettings(db, folder, SettingsFile::Data); !s) return s;
    // In a writable file, openSettings has just ensured row 1 exists; in a read-only file the
    // update fails with SQLite's reason.
    return write(db, "yol", "update yol set ec = ?, es = ?, ef = ?, xc = ?, xs = ?, xf = ? where id = 1",
                 {l.ec, l.es, l.ef, l.xc, l.xs, l.xf});
}

Status readGeneralVat(const ProgramFolder& folder, std::string& rate) {
    SettingsDb db;
    if (Status s = openSettings(db, folder, SettingsFile::Data); !s) return s;
    const RowSet row = db.execute("select * from kdv");
    if (!row.ok()) return readFailed("kdv", row);
    // Only the first row is read; with no rows, rate keeps the caller's value.
    if (!row.eof()) rate = row.value("kdv");
    return Status::ok();
}

Status updateGeneralVat(const ProgramFolder& folder, const std::string& rate) {
    SettingsDb db;
    if (Status s = openSettings(db, folder, SettingsFile::Data); !s) return s;
    // Only row id 1 changes; other kdv rows, if any, stay as they were.
    return write(db, "kdv", "update kdv set kdv = ? where id = 1", {rate});
}

Status readDealerPrices(const ProgramFolder& folder, std::vector<DealerPriceRow>& rows) {
    SettingsDb db;
    if (Status s = openSettings(db, folder, SettingsFile::Data); !s) return s;
    // Columns are read by name, so their order in urun does not matter.
    RowSet found = db.execute("select * from urun");
    if (!found.ok()) return readFailed("urun", found);
    rows.clear();
    for (; !found.eof(); found.moveNext())
        rows.push_back({found.value("kod"), found.value("ack"), found.value("fiyat"), found.value("bfiyat")});
    return Status::ok();
}

Status replaceDealerPrices(const ProgramFolder& folder, const std::vector<DealerPriceRow>& rows) {
    SettingsDb db;
    if (Status s = openSettings(db, folder, SettingsFile::Data); !s) return s;
    // The screen rewrites the whole list; a failure half-way must not leave
    // the products after it without a price.
    if (Status s = write(db, "urun", "begin immediate", {}); !s) return s;
    Status s = write(db, "urun", "delete from urun", {});
    // The loop stops at the first failed insert, and s keeps that failure.
    for (std::size_t i = 0; s && i < rows.size(); ++i)
        s = write(db, "urun", "insert into urun (kod, ack, fiyat, bfiyat) values (?, ?, ?, ?)",
                  {rows[i].kod, rows[i].ack, rows[i].fiyat, rows[i].bfiyat});
    if (s) s = write(db, "urun", "commit", {});
    // The rollback's own result is ignored, so the first failure is what is returned; if begin
    // itself failed, the function has already returned.
    if (!s) db.execute("rollback");
    return s;
}

}  // namespace kavrel
