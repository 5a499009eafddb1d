#include "logodb/logo_connection.h"

#include <algorithm>
#include <cctype>

namespace kavrel {
namespace {

// A connection-string value; one with ";", braces or blanks goes in braces
// (a "}" inside doubled), so that a password cannot end it early.
std::string braced(const std::string& value) {
    if (value.find_first_of("; {}") == std::string::npos) return value;
    std::string out = "{";
    for (const char c : value) {
        out += c;
        if (c == '}') out += '}';
    }
    return out + "}";
}

bool containsIgnoringCase(std::string text, std::string part) {
    auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    };
    lower(text);
    lower(part);
    return text.find(part) != std::string::npos;
}

// FreeTDS does not read SQL Server's "host,port" form; it takes the port separately.
std::string freeTdsServer(const std::string& server) {
    const auto comma = server.find(',');
    if (comma == std::string::npos) return "Server=" + braced(server) + ";";
    return "Server=" + braced(server.substr(0, comma)) + ";Port=" + braced(server.substr(comma + 1)) + ";";
}

}  // namespace

std::string chooseOdbcDriver(const std::vector<std::string>& installed, const std::string& named) {
    if (!named.empty()) return named;
    for (const auto& driver : kSqlServerDrivers)
        if (std::find(installed.begin(), installed.end(), driver) != installed.end()) return driver;
    return {};
}

bool isSqliteDriver(const std::string& driver) { return containsIgnoringCase(driver, "sqlite"); }

std::string odbcConnectionText(const SqlSettings& s, const std::string& driver) {
    std::string text = "Driver=" + braced(driver) + ";";
    // The SQLite driver does not read braces; its value runs to the next ";".
    // It ignores the query time-out and waits on a locked file up to its own
    // Timeout, once to prepare a statement and once to run it: half the time
    // each. NoCreat: a mistyped path fails instead of making an empty file.
    if (isSqliteDriver(driver))
        return text + "Database=" + s.database + ";Timeout=" + std::to_string(kSqlTimeoutSeconds * 500) + ";NoCreat=1;";
    const bool freeTds = containsIgnoringCase(driver, "freetds");
    text += freeTds ? freeTdsServer(s.server) : "Server=" + braced(s.server) + ";";
    text += "UID=" + braced(s.kuladi) + ";PWD=" + braced(s.sifre) + ";Database=" + braced(s.database) + ";";
    // Texts go both ways as UTF-8, which is what the program holds inside.
    if (freeTds) text += "ClientCharset=UTF-8;";
    // FreeTDS 1.3 ignores the login time-out while it guesses the protocol
    // version and then waits forever on a server that does not answer; 7.4
    // is what SQL Server 2012 and later speak, and older ones answer it with
    // their own.
    if (freeTds) text += "TDS_Version=7.4;";
    // Driver 18 insists on a trusted certificate by default; a Logo server in
    // the office usually has none, and the old OLE DB link did not ask for one.
    if (driver == kSqlServerDrivers.front()) text += "TrustServerCertificate=yes;";
    return text;
}

std::string connectionFailureText(const std::string& server, const OdbcDiagnostics& d) {
    const std::string name = "SQL Server \"" + server + "\"";
    std::string reason;
    if (d.sqlState == "28000")
        reason = name + " kullanıcı adını ya da şifreyi kabul etmedi.";
    else if (d.sqlState == "HYT00" || d.sqlState == "HYT01" || containsIgnoringCase(d.text, "timeout") ||
             containsIgnoringCase(d.text, "timed out"))
        reason = name + " " + std::to_string(kSqlTimeoutSeconds) + " saniye içinde yanıt vermedi (zaman aşımı).";
    else if (d.sqlState == "08001" || d.sqlState == "08S01")
        reason = name + " bağlantıyı reddetti ya da bu bilgisayardan ulaşılamıyor.";
    else
        reason = name + " ile bağlantı kurulamadı.";
    return d.text + "\n" + reason;
}

Status connectLogoDatabase(const SqlSettings& settings, std::unique_ptr<SqlConnection>& connection) {
    connection.reset();
    const std::string driver = chooseOdbcDriver(installedOdbcDrivers(), settings.driver);
    if (driver.empty())
        return Status::fail("Bu bilgisayarda SQL Server için ODBC sürücüsü kurulu değil (" + kSqlServerDrivers[0] +
                            ", " + kSqlServerDrivers[1] + " ya da " + kSqlServerDrivers[2] + ").");
    OdbcDiagnostics diagnostics;
    auto opened = OdbcConnection::open(odbcConnectionText(settings, driver), diagnostics);
    if (!opened && isSqliteDriver(driver))
        return Status::fail(diagnostics.text + "\nVeritabanı dosyası \"" + settings.database + "\" açılamadı.");
    if (!opened) return Status::fail(connectionFailureText(settings.server, diagnostics));
    connection = std::move(opened);
    return Status::ok();
}

}  // namespace kavrel
