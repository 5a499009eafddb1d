#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/status.h"

namespace kavrel {

// Rows of a query as text, the column names in the order the database gives
// them; a NULL cell is nullopt.
struct SqlResult {
    std::vector<std::string> columns;
    std::vector<std::vector<std::optional<std::string>>> rows;

    // Position of a column by name, compared without regard to case; nullopt when absent.
    std::optional<std::size_t> column(const std::string& name) const;
};

// An open connection to a Logo database. Values always travel as bound
// parameters ("?" in the text), so a quote in a code or title is stored as typed.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;

    // A failure carries the database driver's own description.
    virtual Status query(const std::string& sql, const std::vector<std::string>& params, SqlResult& result) = 0;
    virtual Status execute(const std::string& sql, const std::vector<std::string>& params, long long& rowsAffected) = 0;
};

}  // namespace kavrel
