/*
 * Tests how a connection to the Logo database is opened over ODBC. It covers which installed
 * driver is chosen, the connection text written for each driver, and the failure text built from
 * the driver's diagnostics. Real connections are tried against SQLite test databases, under a
 * Turkish locale, and against FreeTDS targets on loopback that refuse or never answer. Those last
 * two are timed: refusal must fail fast and silence must fail after the login timeout.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <thread>

#include "logodb/logo_connection.h"
#include "logodb/logo_firm.h"
#include "logodb/logo_test_database.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

TEST(OdbcDriverChoice, NamedDriverFirstThenTheBestInstalled) {
    const std::vector<std::string> all = {"SQLite3", "FreeTDS", "ODBC Driver 17 for SQL Server",
                                          "ODBC Driver 18 for SQL Server"};
    // With no driver named, ODBC Driver 18 comes first, then 17, then FreeTDS; SQLite3 is taken
    // only when named, so it alone gives an empty choice.
    EXPECT_EQ(chooseOdbcDriver(all, ""), "ODBC Driver 18 for SQL Server");
    EXPECT_EQ(chooseOdbcDriver({"FreeTDS", "ODBC Driver 17 for SQL Server"}, ""), "ODBC Driver 17 for SQL Server");
    EXPECT_EQ(chooseOdbcDriver({"SQLite3", "FreeTDS"}, ""), "FreeTDS");
    EXPECT_EQ(chooseOdbcDriver({"SQLite3"}, ""), "");
    EXPECT_EQ(chooseOdbcDriver(all, "SQLite3"), "SQLite3");
}

TEST(OdbcDriverChoice, TheDebianPackagesRegisterTheirDrivers) {
    const auto installed = installedOdbcDrivers();
    for (const char* driver : {"FreeTDS", "SQLite3"})
        EXPECT_NE(std::find(installed.begin(), installed.end(), driver), installed.end()) << driver;
}

TEST(OdbcConnectionText, PerDriver) {
    SqlSettings s;
    s.server = "127.0.0.1,1433";
    s.kuladi = "sa";
    // A password containing ; or } is wrapped in braces with each } doubled, so a;b}c becomes
    // {a;b}}c}.
    s.sifre = "a;b}c";
    s.database = "LOGO";
    // FreeTDS gets host,port split into separate Server and Port keys.
    EXPECT_EQ(odbcConnectionText(s, "FreeTDS"),
              "Driver=FreeTDS;Server=127.0.0.1;Port=1433;UID=sa;PWD={a;b}}c};Database=LOGO;ClientCharset=UTF-8;"
              "TDS_Version=7.4;");
    s.server = "SUNUCU\\LOGO";
    s.sifre = "gizli";
    // Driver names with spaces go in braces, and only Driver 18 adds TrustServerCertificate=yes.
    EXPECT_EQ(odbcConnectionText(s, "ODBC Driver 18 for SQL Server"),
              "Driver={ODBC Driver 18 for SQL Server};Server=SUNUCU\\LOGO;UID=sa;PWD=gizli;Database=LOGO;"
              "TrustServerCertificate=yes;");
    EXPECT_EQ(odbcConnectionText(s, "ODBC Driver 17 for SQL Server"),
              "Driver={ODBC Driver 17 for SQL Server};Server=SUNUCU\\LOGO;UID=sa;PWD=gizli;Database=LOGO;");
    s.database = "/veri/logo.db";
    // NoCreat=1 keeps the driver from making a missing file, and Timeout is 1500.
    EXPECT_EQ(odbcConnectionText(s, "SQLite3"), "Driver=SQLite3;Database=/veri/logo.db;Timeout=1500;NoCreat=1;");
}

TEST(ConnectionFailureText, SaysWhatHappenedAfterTheDriversText) {
    // The reason follows the SQLSTATE: 08001 refused or unreachable, HYT00 timeout, 28000 login
    // refused, and anything else a general failure; the server name is quoted each time.
    const std::pair<OdbcDiagnostics, std::string> cases[] = {
        {{"[FreeTDS]Unable to connect", "08001"},
         "SQL Server \"S\" bağlantıyı reddetti ya da bu bilgisayardan ulaşılamıyor."},
        {{"[FreeTDS]Timeout expired", "HYT00"}, "SQL Server \"S\" 3 saniye içinde yanıt vermedi (zaman aşımı)."},
        {{"Login failed for user 'sa'.", "28000"}, "SQL Server \"S\" kullanıcı adını ya da şifreyi kabul etmedi."},
        {{"?", "IM002"}, "SQL Server \"S\" ile bağlantı kurulamadı."},
    };
    for (const auto& [diagnostics, reason] : cases)
        EXPECT_EQ(connectionFailureText("S", diagnostics), diagnostics.text + "\n" + reason);
}

TEST(LogoConnection, AMissingSqliteFileIsNotCreated) {
    test::TempFolder dir;
    SqlSettings s;
    s.database = dir.file("yok.db");
    s.driver = "SQLite3";
    std::unique_ptr<SqlConnection> connection;
    const Status st = connectLogoDatabase(s, connection);
    EXPECT_FALSE(st.isOk());
    EXPECT_FALSE(connection);
    EXPECT_NE(st.message().find("yok.db"), std::string::npos) << st.message();
    // access returns -1, so the file still does not exist after the attempt.
    EXPECT_EQ(::access(dir.file("yok.db").c_str(), F_OK), -1);
}

// The desktop program runs in the user's locale. Under a Turkish one I and i
// are no case pair, and the driver manager compares its keywords ("Driver")
// without regard to case.
TEST(LogoConnection, ConnectsAndQueriesUnderATurkishLocale) {
    // Copied at once, because the string setlocale returns may be overwritten by its next call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "tr_TR.UTF-8") == nullptr) GTEST_SKIP() << "the tr_TR.UTF-8 locale is not installed";
    test::TempFolder dir;
    const test::LogoTestDatabase db(dir.file("logo.db"));
    db.addFirms({{1, "MERKEZ"}, {3, "BAYİ"}});
    std::unique_ptr<SqlConnection> connection;
    const Status st = connectLogoDatabase(db.settings(), connection);
    std::vector<std::string> firms;
    const bool listed = st.isOk() && firmayukle(*connection, firms);
    const std::vector<std::string> drivers = installedOdbcDrivers();
    // The connection is closed and the locale restored before any check, so later tests run in the
    // previous locale whatever the checks find.
    connection.reset();
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_TRUE(st.isOk()) << st.message();
    EXPECT_TRUE(listed);
    EXPECT_EQ(firms, (std::vector<std::string>{"1- MERKEZ", "3- BAYİ"}));
    EXPECT_NE(std::find(drivers.begin(), drivers.end(), "SQLite3"), drivers.end());
}

// A socket on loopback that accepts connections and never says a word, like
// a server that hangs; it stops by itself when the test ends.
class SilentServer {
public:
    SilentServer() {
        // The zeroed address leaves port 0, so the system picks a free port, which getsockname
        // reads back.
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 4);
        socklen_t length = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Accepting runs on its own thread, so the test thread can connect in the meantime.
        thread_ = std::thread([this] { serve(); });
    }
    ~SilentServer() {
        // The thread is stopped first, because clients_ is only touched by serve until join
        // returns.
        stop_ = true;
        thread_.join();
        for (const int c : clients_) ::close(c);
        ::close(fd_);
    }
    int port() const { return port_; }

private:
    void serve() {
        // Stops after 30 seconds even without stop_, and polls in 50 ms steps so stop_ is noticed
        // quickly; accepted sockets stay open and are never read or written.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!stop_ && std::chrono::steady_clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) == 1) clients_.push_back(::accept(fd_, nullptr, nullptr));
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::vector<int> clients_;
    std::thread thread_;
};

SqlSettings freeTdsOnLoopback(int port) {
    SqlSettings s;
    // The host,port form, which the FreeTDS connection text splits.
    s.server = "127.0.0.1," + std::to_string(port);
    s.kuladi = "sa";
    s.sifre = "gizli";
    s.database = "LOGO";
    s.driver = "FreeTDS";
    return s;
}

double secondsToConnect(const SqlSettings& s, Status& status) {
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<SqlConnection> connection;
    status = connectLogoDatabase(s, connection);
    // Every caller here expects the connect to fail, so no connection object may be handed back.
    EXPECT_FALSE(connection);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(LogoConnection, AClosedPortFailsAtOnceWithTheDriversMessage) {
    // A bound socket that does not listen: connecting to its port is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    const int port = ntohs(address.sin_port);

    Status status = Status::ok();
    const double seconds = secondsToConnect(freeTdsOnLoopback(port), status);
    ::close(fd);
    EXPECT_FALSE(status.isOk());
    // Refusal must come well within the 3-second login timeout.
    EXPECT_LT(seconds, 2.0);
    EXPECT_EQ(status.message().rfind("[FreeTDS]", 0), 0u) << status.message();
    EXPECT_TRUE(status.message().ends_with("\nSQL Server \"127.0.0.1," + std::to_string(port) +
                                           "\" bağlantıyı reddetti ya da bu bilgisayardan ulaşılamıyor."))
        << status.message();
}

TEST(LogoConnection, AServerThatNeverAnswersFailsAfterTheLoginTimeout) {
    SilentServer server;
    Status status = Status::ok();
    const double seconds = secondsToConnect(freeTdsOnLoopback(server.port()), status);
    EXPECT_FALSE(status.isOk());
    // The silent server is left only by the timeout: at least 2.5 s and under 8 s, around the 3
    // seconds the message names.
    EXPECT_GE(seconds, 2.5);
    EXPECT_LT(seconds, 8.0);
    EXPECT_EQ(status.message().rfind("[FreeTDS]", 0), 0u) << status.message();
    EXPECT_NE(status.message().find("3 saniye içinde yanıt vermedi (zaman aşımı)."), std::string::npos)
        << status.message();
}

}  // namespace
}  // namespace kavrel
