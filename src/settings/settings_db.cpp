/*
 * Wraps one SQLite connection and the row sets its statements return. open picks read-only or
 * read-write-create flags. execute prepares one statement, binds each parameter as text, copies
 * every result row into a RowSet and finalizes, so no statement outlives the call. close releases
 * the handle, and the destructor calls it. RowSet keeps the column names, the rows as optional
 * texts (NULL becomes nullopt) and a cursor that moveNext advances.
 */
#include "settings/settings_db.h"

#include <sqlite3.h>

#include <strings.h>

namespace kavrel {

// A failure row set has no columns or rows, so it is at eof at once and every value is empty.
RowSet RowSet::failure(std::string error) {
    RowSet rs;
    rs.error_ = std::move(error);
    return rs;
}

std::string RowSet::value(std::size_t column) const {
    if (eof() || column >= columns_.size()) return {};
    const auto& v = rows_[current_][column];
    return v ? *v : std::string();
}

// Names must match in length and then case-insensitively, so "ID" finds id but "i" does not; the
// first matching column wins.
std::string RowSet::value(std::string_view column) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i].size() == column.size() &&
            ::strncasecmp(columns_[i].c_str(), column.data(), column.size()) == 0)
            return value(i);
    }
    return {};
}

SettingsDb::~SettingsDb() { close(); }

// Any open connection is closed first, so a failed open leaves the object closed rather than still
// on the old file.
Status SettingsDb::open(const std::string& path, SettingsAccess access) {
    close();
    sqlite3* db = nullptr;
    const int flags =
        access == SettingsAccess::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still hand back a handle; its message is taken before it is closed,
        // and otherwise the text for the return code is used.
        std::string error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return Status::fail("Ayar veritabanı açılamadı: " + path + " (" + error + ")");
    }
    // A database locked by another connection is retried for up to 5000 ms before a statement
    // fails as busy.
    sqlite3_busy_timeout(db, 5000);
    db_ = db;
    path_ = path;
    return Status::ok();
}

// This is also 1 when read-write was asked for but SQLite could only open the file for reading.
bool SettingsDb::isReadOnly() const { return db_ != nullptr && sqlite3_db_readonly(db_, "main") == 1; }

void SettingsDb::close() {
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
}

RowSet SettingsDb::execute(std::string_view sql, const std::vector<std::string>& params) {
    if (db_ == nullptr) return RowSet::failure("Ayar veritabanı açık değil");
    sqlite3_stmt* stmt = nullptr;
    // The view's length is passed, so no terminator is needed; with no tail pointer, any text
    // after the first statement is ignored.
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
        return RowSet::failure(std::string(sqlite3_errmsg(db_)) + " [" + path_ + "]");
    // Parameters are bound from index 1. SQLITE_TRANSIENT makes SQLite copy each value.
    for (std::size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(stmt, static_cast<int>(i + 1), params[i].data(), static_cast<int>(params[i].size()),
                          SQLITE_TRANSIENT);
    RowSet rs;
    const int columns = sqlite3_column_count(stmt);
    for (int c = 0; c < columns; ++c) rs.columns_.emplace_back(sqlite3_column_name(stmt, c));
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto& row = rs.rows_.emplace_back();
        for (int c = 0; c < columns; ++c) {
            // Every value is read as text with its byte count, so an integer id 7 comes back as
            // "7".
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            if (text == nullptr)
                row.emplace_back(std::nullopt);
            else
                row.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, c))));
        }
    }
    // Any end other than SQLITE_DONE discards the rows read so far and returns only the error.
    if (rc != SQLITE_DONE) rs = RowSet::failure(std::string(sqlite3_errmsg(db_)) + " [" + path_ + "]");
    sqlite3_finalize(stmt);
    return rs;
}

}  // namespace kavrel
