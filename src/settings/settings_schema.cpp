/*
 * Knows the file names of the three settings databases and the statements that create their
 * tables. openSettings opens the file and, unless it is read only by request or by permission,
 * runs that file's statements in order. It stops at the first failure. Every statement is CREATE
 * TABLE IF NOT EXISTS or INSERT OR IGNORE, so running them on every open leaves a complete
 * existing file unchanged.
 */
#include "settings/settings_schema.h"

#include <array>
#include <string_view>

namespace kavrel {
namespace {

// Column order is part of the format: inserts give values by position.
constexpr std::array<std::string_view, 11> kDataTables = {
    "CREATE TABLE IF NOT EXISTS yol (id INTEGER PRIMARY KEY, ec TEXT, es TEXT, ef TEXT, xc TEXT, xs TEXT, xf TEXT)",
    "CREATE TABLE IF NOT EXISTS firma (id INTEGER PRIMARY KEY, frno TEXT, frkod TEXT, firma TEXT, kaskod TEXT, "
    "dkod TEXT, crkod TEXT, alkod TEXT, satkod TEXT)",
    "CREATE TABLE IF NOT EXISTS muh (id INTEGER PRIMARY KEY, ind TEXT, kdv TEXT, al TEXT, sat TEXT, ali TEXT, "
    "sati TEXT, alkdv TEXT, satkdv TEXT, alikdv TEXT, satikdv TEXT)",
    "CREATE TABLE IF NOT EXISTS kdv (id INTEGER PRIMARY KEY, kdv TEXT)",
    "CREATE TABLE IF NOT EXISTS odm (id INTEGER PRIMARY KEY, frno TEXT, frkod TEXT, firma TEXT, kaskod TEXT, "
    "dkod TEXT, crkod TEXT, alkod TEXT, satkod TEXT)",
    "CREATE TABLE IF NOT EXISTS birim (id INTEGER PRIMARY KEY, frno TEXT, frkod TEXT, firma TEXT, kaskod TEXT, "
    "ek1 TEXT, ek2 TEXT, ek3 TEXT, ek4 TEXT)",
    "CREATE TABLE IF NOT EXISTS statu (id INTEGER PRIMARY KEY, statu TEXT, var TEXT)",
    "CREATE TABLE IF NOT EXISTS per (id INTEGER PRIMARY KEY, kod TEXT, per TEXT)",
    "CREATE TABLE IF NOT EXISTS urun (kod TEXT, ack TEXT, fiyat TEXT, bfiyat TEXT)",
    "INSERT OR IGNORE INTO yol VALUES (1, '', '', '', '', '', '')",
    "INSERT OR IGNORE INTO kdv VALUES (1, '18')",
};

// Both special-code files name their table ozkod, with different columns. IF NOT EXISTS never adds
// columns to an ozkod table that already exists.
constexpr std::string_view kInvoiceCodes = "CREATE TABLE IF NOT EXISTS ozkod (id INTEGER PRIMARY KEY, ozkod TEXT)";
constexpr std::string_view kStockCodes =
    "CREATE TABLE IF NOT EXISTS ozkod (id INTEGER PRIMARY KEY, ack TEXT, ozkod TEXT)";

// Turns a failed statement into a Status naming the database path.
Status run(SettingsDb& db, std::string_view sql) {
    RowSet rs = db.execute(sql);
    if (!rs.ok()) return Status::fail("Ayar veritabanı hazırlanamadı: " + db.path() + " (" + rs.error() + ")");
    return Status::ok();
}

}  // namespace

// The return after the switch is reached only by a value outside the enum, which falls back to
// data.dbs.
const char* settingsFileName(SettingsFile file) {
    switch (file) {
        case SettingsFile::Data:
            return "data.dbs";
        case SettingsFile::InvoiceSpecialCodes:
            return "fatozkod.dbs";
        case SettingsFile::StockSpecialCodes:
            return "stokozkod.dbs";
    }
    return "data.dbs";
}

// In a new folder with CreateMissing, an empty data.dbs is created, then nine tables are added,
// then rows yol 1 and kdv 1.
Status openSettings(SettingsDb& db, const ProgramFolder& folder, SettingsFile file, SettingsAccess access) {
    if (Status s = db.open(folder.file(settingsFileName(file)), access); !s) return s;
    // A database the user may only read is read as it is: reading settings
    // must not need write access to the program folder. Whatever is missing
    // then shows as a failed query; a write fails with the reason.
    if (access == SettingsAccess::ReadOnly || db.isReadOnly()) return Status::ok();
    // A failure part-way through keeps the tables made before it.
    switch (file) {
        case SettingsFile::Data:
            for (auto sql : kDataTables)
                if (Status s = run(db, sql); !s) return s;
            return Status::ok();
        case SettingsFile::InvoiceSpecialCodes:
            return run(db, kInvoiceCodes);
        case SettingsFile::StockSpecialCodes:
            return run(db, kStockCodes);
    }
    return Status::ok();
}

}  // namespace kavrel
