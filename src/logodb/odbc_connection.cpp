/*
 * Wraps the unixODBC C API as an SqlConnection. open allocates the environment and connection
 * handles, sets the time-outs and connects with a connection string. query and execute each
 * allocate a fresh statement and bind every parameter as text; query then reads every cell of
 * every row as optional text. Each entry point holds a CLocale for the whole call, and the
 * destructor does the same while the handles are released. Failures become Status values that
 * carry the driver's diagnostic messages.
 */
#include "logodb/odbc_connection.h"

#include <locale.h>
#include <sql.h>
#include <sqlext.h>

namespace kavrel {
namespace {

// The driver manager and the drivers compare keywords with strcasecmp, which
// under a Turkish locale (the desktop program's) does not take "Driver" for
// "DRIVER": I and i are not a case pair there, and no connection could be
// opened. While one lives, this thread's ODBC calls run in the C locale.
class CLocale {
public:
    // When newlocale fails, c_ stays null and previous_ stays LC_GLOBAL_LOCALE, so neither
    // constructor nor destructor touches the thread's locale.
    CLocale() : c_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {
        if (c_ != static_cast<locale_t>(nullptr)) previous_ = uselocale(c_);
    }
    ~CLocale() {
        if (c_ == static_cast<locale_t>(nullptr)) return;
        // The previous locale is restored before c_ is freed, because a locale must not be freed
        // while the thread still uses it.
        uselocale(previous_);
        freelocale(c_);
    }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

private:
    locale_t c_;
    locale_t previous_ = LC_GLOBAL_LOCALE;
};

// Reads diagnostic records from number 1 upward until SQLGetDiagRec stops succeeding, which
// happens past the last record, and joins the distinct messages with newlines.
OdbcDiagnostics diagnosticsOf(SQLSMALLINT type, SQLHANDLE handle) {
    OdbcDiagnostics d;
    for (SQLSMALLINT record = 1;; ++record) {
        SQLCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLCHAR message[1024] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN r = SQLGetDiagRec(type, handle, record, state, &native, message, sizeof message, &length);
        if (!SQL_SUCCEEDED(r)) break;
        // Only the first record's SQLSTATE is kept; the 6-byte buffer holds its five characters
        // and the terminator.
        if (record == 1) d.sqlState = reinterpret_cast<const char*>(state);
        // FreeTDS repeats some messages; once is enough.
        const std::string line = reinterpret_cast<const char*>(message);
        // A message is skipped when it is already the whole text, appears followed by a newline,
        // or is the last line: with text "A\nB", a repeated "B" matches the ends_with test and a
        // repeated "A" matches the find test.
        if (d.text == line || d.text.find(line + '\n') != std::string::npos ||
            (d.text.size() > line.size() && d.text.ends_with('\n' + line)))
            continue;
        if (!d.text.empty()) d.text += '\n';
        d.text += line;
    }
    // The fixed text also covers a handle with no records at all, so callers never show a blank
    // error.
    if (d.text.empty()) d.text = "ODBC hatası (sürücü açıklama vermedi)";
    return d;
}

// A statement handle freed when it goes out of scope.
class Statement {
public:
    explicit Statement(SQLHDBC dbc) {
        // A failed allocation leaves SQL_NULL_HSTMT, which callers test through handle() before
        // running anything.
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt_))) stmt_ = SQL_NULL_HSTMT;
    }
    ~Statement() {
        if (stmt_ != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    SQLHSTMT handle() const { return stmt_; }
    Status failure() const { return Status::fail(diagnosticsOf(SQL_HANDLE_STMT, stmt_).text); }

    // Prepares, binds every value as text and runs the statement.
    Status run(const std::string& sql, const std::vector<std::string>& params) {
        // The query time-out is set on every statement and its result is not checked; if the
        // driver refuses it, the statement still runs with the driver's own time-out.
        SQLSetStmtAttr(stmt_, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN{kSqlTimeoutSeconds}), 0);
        if (!SQL_SUCCEEDED(SQLPrepare(stmt_, sqlText(sql), static_cast<SQLINTEGER>(sql.size())))) return failure();
        // The length indicators are a member because SQLBindParameter keeps pointers to them until
        // SQLExecute. The vector is sized once here and never resized afterwards, so those
        // pointers stay valid.
        lengths_.assign(params.size(), 0);
        for (std::size_t i = 0; i < params.size(); ++i) {
            lengths_[i] = static_cast<SQLLEN>(params[i].size());
            // Empty values declare a column size of 1 instead of 0, while their indicator stays 0,
            // so they are still sent as empty text.
            const SQLULEN size = params[i].empty() ? 1 : params[i].size();
            // Parameter numbers start at 1. The value pointers point into the caller's strings,
            // which live until run returns.
            const SQLRETURN r = SQLBindParameter(stmt_, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR,
                                                 SQL_VARCHAR, size, 0, sqlText(params[i]), lengths_[i], &lengths_[i]);
            if (!SQL_SUCCEEDED(r)) return failure();
        }
        const SQLRETURN r = SQLExecute(stmt_);
        // SQLExecute returns SQL_NO_DATA when a searched UPDATE or DELETE touches no rows; that
        // counts as success.
        if (!SQL_SUCCEEDED(r) && r != SQL_NO_DATA) return failure();
        return Status::ok();
    }

private:
    // The ODBC prototypes take a non-const SQLCHAR*, so the const is cast away for text the calls
    // only read.
    static SQLCHAR* sqlText(const std::string& text) {
        return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str()));
    }

    SQLHSTMT stmt_ = SQL_NULL_HSTMT;
    std::vector<SQLLEN> lengths_;
};

// One cell as text, read in pieces so that long texts are not cut.
Status readCell(Statement& st, SQLUSMALLINT column, std::optional<std::string>& cell) {
    std::string value;
    char buffer[512];
    for (;;) {
        SQLLEN indicator = 0;
        // Each call with the 512-byte buffer continues where the previous call stopped.
        // SQL_SUCCESS_WITH_INFO signals that the piece was cut.
        const SQLRETURN r = SQLGetData(st.handle(), column, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
        // When the first call already returns SQL_NO_DATA, the cell becomes an empty text, not
        // null.
        if (r == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(r)) return st.failure();
        if (indicator == SQL_NULL_DATA) {
            cell.reset();
            return Status::ok();
        }
        // A piece filled the buffer when the driver reports a cut and either gives no total or
        // reports 512 or more bytes remaining; then 511 bytes and a terminator were written. A
        // 700-byte text gives 511 bytes with indicator 700, then 189 bytes with indicator 189, and
        // the loop stops.
        const bool more =
            r == SQL_SUCCESS_WITH_INFO && (indicator == SQL_NO_TOTAL || indicator >= SQLLEN(sizeof buffer));
        value.append(buffer, more ? sizeof buffer - 1 : static_cast<std::size_t>(indicator));
        if (!more) break;
    }
    cell = std::move(value);
    return Status::ok();
}

// Column names come from SQLDescribeCol into a 256-byte buffer; the type, size, digits and
// nullability it also reports are discarded.
Status readColumns(Statement& st, SQLSMALLINT count, std::vector<std::string>& columns) {
    for (SQLSMALLINT i = 1; i <= count; ++i) {
        SQLCHAR name[256] = {};
        SQLSMALLINT length = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        if (!SQL_SUCCEEDED(SQLDescribeCol(st.handle(), static_cast<SQLUSMALLINT>(i), name, sizeof name, &length, &type,
                                          &size, &digits, &nullable)))
            return st.failure();
        columns.emplace_back(reinterpret_cast<const char*>(name));
    }
    return Status::ok();
}

}  // namespace

// Owns the environment and connection handles. The destructor releases them in the reverse order
// of allocation and calls SQLDisconnect only after a successful connect.
struct OdbcConnection::Handles {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;

    ~Handles() {
        if (connected) SQLDisconnect(dbc);
        if (dbc != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        if (env != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, env);
    }

    bool allocate() {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) return false;
        // The ODBC 3 version has to be set on the environment before a connection handle can be
        // allocated from it.
        SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        return SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc));
    }
};

OdbcConnection::OdbcConnection(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

// The handles are released while the C locale is in force, because SQLDisconnect and SQLFreeHandle
// also go through the driver.
OdbcConnection::~OdbcConnection() {
    const CLocale c;
    handles_.reset();
}

std::unique_ptr<OdbcConnection> OdbcConnection::open(const std::string& connectionString,
                                                     OdbcDiagnostics& diagnostics) {
    const CLocale c;
    auto h = std::make_unique<Handles>();
    // On this early failure h's destructor frees whichever handle was already allocated, and the
    // SQLSTATE is left empty.
    if (!h->allocate()) {
        diagnostics = {"ODBC sürücü yöneticisi başlatılamadı", ""};
        return nullptr;
    }
    // One time-out value serves both the login and later requests on the connection; whether the
    // driver accepts either is not checked.
    const auto seconds = reinterpret_cast<SQLPOINTER>(SQLULEN{kSqlTimeoutSeconds});
    SQLSetConnectAttr(h->dbc, SQL_ATTR_LOGIN_TIMEOUT, seconds, 0);
    SQLSetConnectAttr(h->dbc, SQL_ATTR_CONNECTION_TIMEOUT, seconds, 0);
    // A copy is passed because SQLDriverConnect takes a non-const buffer; the completed string it
    // writes to out is not used.
    std::string text = connectionString;
    SQLCHAR out[1024];
    SQLSMALLINT outLength = 0;
    const SQLRETURN r =
        SQLDriverConnect(h->dbc, nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                         static_cast<SQLSMALLINT>(text.size()), out, sizeof out, &outLength, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(r)) {
        diagnostics = diagnosticsOf(SQL_HANDLE_DBC, h->dbc);
        return nullptr;
    }
    // The flag is set only after a successful connect, so the destructor never disconnects a
    // handle that was never connected.
    h->connected = true;
    return std::unique_ptr<OdbcConnection>(new OdbcConnection(std::move(h)));
}

Status OdbcConnection::query(const std::string& sql, const std::vector<std::string>& params, SqlResult& result) {
    const CLocale c;
    // result is cleared first. After a failure partway through, it keeps the columns and rows read
    // up to that point.
    result = {};
    Statement st(handles_->dbc);
    // Without a statement handle there is no statement to report on, so the diagnostics come from
    // the connection handle.
    if (st.handle() == SQL_NULL_HSTMT) return Status::fail(diagnosticsOf(SQL_HANDLE_DBC, handles_->dbc).text);
    if (Status s = st.run(sql, params); !s) return s;
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(st.handle(), &count))) return st.failure();
    if (Status s = readColumns(st, count, result.columns); !s) return s;
    for (;;) {
        const SQLRETURN r = SQLFetch(st.handle());
        if (r == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(r)) return st.failure();
        // Each row is sized to the column count before reading, and its cells start as null.
        // readCell fills them from left to right, the order SQLGetData needs by default.
        auto& row = result.rows.emplace_back(static_cast<std::size_t>(count));
        for (SQLSMALLINT i = 0; i < count; ++i)
            if (Status s = readCell(st, static_cast<SQLUSMALLINT>(i + 1), row[static_cast<std::size_t>(i)]); !s)
                return s;
    }
    return Status::ok();
}

Status OdbcConnection::execute(const std::string& sql, const std::vector<std::string>& params,
                               long long& rowsAffected) {
    const CLocale c;
    rowsAffected = 0;
    Statement st(handles_->dbc);
    if (st.handle() == SQL_NULL_HSTMT) return Status::fail(diagnosticsOf(SQL_HANDLE_DBC, handles_->dbc).text);
    if (Status s = st.run(sql, params); !s) return s;
    SQLLEN count = 0;
    // A row count of -1 (unknown) and a failed SQLRowCount both leave rowsAffected at 0.
    if (SQL_SUCCEEDED(SQLRowCount(st.handle(), &count)) && count > 0) rowsAffected = count;
    return Status::ok();
}

// Walks the driver list with SQL_FETCH_FIRST and then SQL_FETCH_NEXT until SQLDrivers stops
// succeeding. If the environment cannot be allocated, the list is empty.
std::vector<std::string> installedOdbcDrivers() {
    const CLocale c;
    std::vector<std::string> drivers;
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) return drivers;
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    for (;;) {
        // A driver name longer than 255 bytes comes back cut to fit this buffer.
        SQLCHAR name[256] = {}, attributes[1024] = {};
        SQLSMALLINT nameLength = 0, attributesLength = 0;
        const SQLRETURN r = SQLDrivers(env, direction, name, sizeof name, &nameLength, attributes, sizeof attributes,
                                       &attributesLength);
        if (!SQL_SUCCEEDED(r)) break;
        drivers.emplace_back(reinterpret_cast<const char*>(name));
        direction = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return drivers;
}

}  // namespace kavrel
