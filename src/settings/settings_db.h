#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/status.h"

struct sqlite3;

namespace kavrel {

// The rows of one SELECT, read in full. A failed statement gives an empty row
// set that carries the error text.
class RowSet {
public:
    RowSet() = default;
    static RowSet failure(std::string error);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    bool eof() const { return current_ >= rows_.size(); }
    void moveNext() {
        if (!eof()) ++current_;
    }
    std::size_t rowCount() const { return rows_.size(); }

    // The value of a column of the current row, by name (any letter case) or
    // position; NULL, an unknown column and eof give the empty text.
    std::string value(std::string_view column) const;
    std::string value(std::size_t column) const;

private:
    friend class SettingsDb;

    std::vector<std::string> columns_;
    std::vector<std::vector<std::optional<std::string>>> rows_;
    std::size_t current_ = 0;
    std::string error_;
};

// How a settings database is opened: created when missing (with what is
// missing of its tables, see openSettings), or read only, for reads that must
// leave the program folder untouched.
enum class SettingsAccess { CreateMissing, ReadOnly };

// The settings database component: opens one database file, runs statements
// with bound parameters ("?" in the SQL text, values as text) and closes it.
// Values never become part of the SQL text, so a quote is stored as typed.
class SettingsDb {
public:
    SettingsDb() = default;
    ~SettingsDb();
    SettingsDb(const SettingsDb&) = delete;
    SettingsDb& operator=(const SettingsDb&) = delete;

    Status open(const std::string& path, SettingsAccess access = SettingsAccess::CreateMissing);
    RowSet execute(std::string_view sql, const std::vector<std::string>& params = {});
    void close();

    bool isOpen() const { return db_ != nullptr; }
    // Whether the file could only be opened for reading (a folder or file
    // the user may read but not write).
    bool isReadOnly() const;
    const std::string& path() const { return path_; }

private:
    sqlite3* db_ = nullptr;
    std::string path_;
};

}  // namespace kavrel
