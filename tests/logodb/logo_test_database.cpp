/*
 * Builds SQLite files with Logo's table layout for the tests and reads values back from them.
 * Every helper opens its own short-lived SQLite connection and closes it on return, so no
 * connection stays open between calls or competes with the ODBC connection. Setup SQL is put
 * together as text, with string literals quoted by quotedSql. settings and settingsFile describe
 * the same connection, one as a struct and one as file bytes, and openThroughOdbc uses the struct
 * to connect the way the program does.
 */
#include "logodb/logo_test_database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

#include "common/text_encoding.h"
#include "logodb/logo_connection.h"

namespace kavrel::test {
namespace {

// The deleter lets unique_ptr close the handle on every return path.
struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

std::unique_ptr<sqlite3, Closer> openFile(const std::string& path) {
    sqlite3* db = nullptr;
    // The handle is returned even when opening fails. The failure is recorded with ADD_FAILURE, so
    // the test goes on and reports any later errors too.
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) ADD_FAILURE() << "cannot open " << path;
    return std::unique_ptr<sqlite3, Closer>(db);
}

// Wraps the text in single quotes and doubles each quote inside it, so "O'NEIL" becomes 'O''NEIL'.
// Nothing else is escaped.
std::string quotedSql(const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

}  // namespace

LogoTestDatabase::LogoTestDatabase(std::string path) : path_(std::move(path)) {}

void LogoTestDatabase::exec(const std::string& sql) const {
    auto db = openFile(path_);
    char* error = nullptr;
    // sqlite3_exec runs every statement in the string in turn, which lets addFirms send its CREATE
    // and all its INSERTs in one call.
    if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << (error ? error : "?");
        sqlite3_free(error);
    }
}

// Only the first column of the first row is read. Both "no row" and a NULL value give nullopt.
std::optional<std::string> LogoTestDatabase::value(const std::string& sql) const {
    auto db = openFile(path_);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db.get());
        return std::nullopt;
    }
    std::optional<std::string> result;
    if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
        result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return result;
}

// LOGICALREF counts from 1 in the order given, and TITLE is left empty. That order is what the
// firm list is expected to keep.
void LogoTestDatabase::addFirms(const std::vector<std::pair<int, std::string>>& firms) const {
    std::string sql = "CREATE TABLE L_CAPIFIRM (LOGICALREF INTEGER, NR INTEGER, NAME TEXT, TITLE TEXT);";
    int ref = 1;
    for (const auto& [nr, name] : firms)
        sql += "INSERT INTO L_CAPIFIRM VALUES (" + std::to_string(ref++) + ", " + std::to_string(nr) + ", " +
               quotedSql(name) + ", '');";
    exec(sql);
}

void LogoTestDatabase::addCardTable(const std::string& table, bool caseInsensitiveCodes) const {
    // The table name is put in unquoted. COLLATE NOCASE on CODE is optional, so tests can choose
    // whether card codes match regardless of case.
    exec("CREATE TABLE " + table + " (LOGICALREF INTEGER PRIMARY KEY, CODE TEXT" +
         (caseInsensitiveCodes ? " COLLATE NOCASE" : "") + ", DEFINITION_ TEXT, ACCEPTEINV INTEGER);");
}

void LogoTestDatabase::addCard(const std::string& table, const std::string& code, const std::string& title,
                               const std::string& acceptEInvoiceSql) const {
    // acceptEInvoiceSql is placed into the INSERT as raw SQL, so the caller passes a literal such
    // as "0" and not a value to be quoted.
    exec("INSERT INTO " + table + " (CODE, DEFINITION_, ACCEPTEINV) VALUES (" + quotedSql(code) + ", " +
         quotedSql(title) + ", " + acceptEInvoiceSql + ");");
}

// linesRead is set to 5 so these settings look as if they came from a full five-line file.
SqlSettings LogoTestDatabase::settings(const std::string& firm) const {
    SqlSettings s;
    s.server = "yerel";
    s.kuladi = "sa";
    s.sifre = "gizli";
    s.database = path_;
    s.firma = firm;
    s.driver = "SQLite3";
    s.linesRead = 5;
    return s;
}

std::string LogoTestDatabase::settingsFile(const std::string& firm) const {
    // The lines are in the same order as the struct fields, each ending in CRLF. The driver line
    // is sixth, and the whole text is encoded by encodeStateText.
    return encodeStateText("yerel\r\nsa\r\ngizli\r\n" + path_ + "\r\n" + firm + "\r\nSQLite3\r\n");
}

std::unique_ptr<SqlConnection> openThroughOdbc(const LogoTestDatabase& db) {
    std::unique_ptr<SqlConnection> connection;
    // EXPECT rather than ASSERT lets the function still return, possibly with a null connection,
    // so each caller checks the result with ASSERT_TRUE.
    const Status s = connectLogoDatabase(db.settings(), connection);
    EXPECT_TRUE(s.isOk()) << s.message();
    return connection;
}

}  // namespace kavrel::test
