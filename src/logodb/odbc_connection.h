#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/status.h"
#include "logodb/sql_connection.h"

namespace kavrel {

// Logging in and every statement give up after this many seconds, so a
// server that does not answer never freezes the screen for longer.
inline constexpr int kSqlTimeoutSeconds = 3;

// What an ODBC call reported: the driver's messages, one a line, and the
// SQLSTATE of the first of them.
struct OdbcDiagnostics {
    std::string text;
    std::string sqlState;
};

// A connection opened through the unixODBC driver manager with a connection
// string. Not copyable; closing happens when it goes.
class OdbcConnection : public SqlConnection {
public:
    ~OdbcConnection() override;
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    // Opens with the login and query time-outs set; on failure `diagnostics`
    // holds the driver's own report.
    static std::unique_ptr<OdbcConnection> open(const std::string& connectionString, OdbcDiagnostics& diagnostics);

    Status query(const std::string& sql, const std::vector<std::string>& params, SqlResult& result) override;
    Status execute(const std::string& sql, const std::vector<std::string>& params, long long& rowsAffected) override;

private:
    struct Handles;
    explicit OdbcConnection(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles_;
};

// Names of the ODBC drivers the driver manager knows, in its order.
std::vector<std::string> installedOdbcDrivers();

}  // namespace kavrel
