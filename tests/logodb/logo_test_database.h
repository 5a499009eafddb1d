#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logodb/sql_connection.h"
#include "logodb/sql_settings.h"

namespace kavrel::test {

// An SQLite file with Logo's tables, reached through the SQLite ODBC driver
// the way the program reaches SQL Server.
class LogoTestDatabase {
public:
    explicit LogoTestDatabase(std::string path);

    // Runs SQL directly on the file (not through ODBC), failing the test on error.
    void exec(const std::string& sql) const;
    // The first column of the first row, nullopt for none or NULL.
    std::optional<std::string> value(const std::string& sql) const;

    // The firms table with the given (NR, NAME) rows, in this order.
    void addFirms(const std::vector<std::pair<int, std::string>>& firms) const;
    // A current-account card table LG_xxx_CLCARD.
    void addCardTable(const std::string& table, bool caseInsensitiveCodes = false) const;
    void addCard(const std::string& table, const std::string& code, const std::string& title,
                 const std::string& acceptEInvoiceSql) const;

    // sqlbaglan.vyk settings that reach this file.
    SqlSettings settings(const std::string& firm = "3- BAYI") const;
    // The same as the bytes of sqlbaglan.vyk (Windows-1254).
    std::string settingsFile(const std::string& firm = "3- BAYI") const;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Counts and records what reaches the database.
class RecordingConnection : public SqlConnection {
public:
    explicit RecordingConnection(SqlConnection& inner) : inner_(inner) {}

    struct Call {
        std::string sql;
        std::vector<std::string> params;
    };
    std::vector<Call> calls;

    Status query(const std::string& sql, const std::vector<std::string>& params, SqlResult& result) override {
        calls.push_back({sql, params});
        return inner_.query(sql, params, result);
    }
    Status execute(const std::string& sql, const std::vector<std::string>& params, long long& rows) override {
        calls.push_back({sql, params});
        return inner_.execute(sql, params, rows);
    }

private:
    SqlConnection& inner_;
};

// Opens the database through ODBC, failing the test when it cannot.
std::unique_ptr<SqlConnection> openThroughOdbc(const LogoTestDatabase& db);

}  // namespace kavrel::test
