#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/status.h"
#include "logodb/odbc_connection.h"
#include "logodb/sql_connection.h"
#include "logodb/sql_settings.h"

namespace kavrel {

// The SQL Server drivers tried, best first, when sqlbaglan.vyk names none.
inline const std::vector<std::string> kSqlServerDrivers = {"ODBC Driver 18 for SQL Server",
                                                           "ODBC Driver 17 for SQL Server", "FreeTDS"};

// The driver named on line 6 when there is one, otherwise the first installed
// of kSqlServerDrivers; empty when none of them is installed.
std::string chooseOdbcDriver(const std::vector<std::string>& installed, const std::string& named);

// Whether the driver reads the database line as the path of an SQLite file.
bool isSqliteDriver(const std::string& driver);

// The ODBC connection string for the settings through the driver.
std::string odbcConnectionText(const SqlSettings& settings, const std::string& driver);

// The driver's report followed by a line that names the server and says
// whether it refused the connection, did not answer in time or rejected the login.
std::string connectionFailureText(const std::string& server, const OdbcDiagnostics& diagnostics);

// Opens the Logo database of the settings (server, user, password, database)
// with the chosen driver.
Status connectLogoDatabase(const SqlSettings& settings, std::unique_ptr<SqlConnection>& connection);

}  // namespace kavrel
