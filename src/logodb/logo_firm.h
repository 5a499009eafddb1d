#pragma once

#include <string>
#include <vector>

#include "common/status.h"
#include "logodb/sql_connection.h"

namespace kavrel {

// Logo keeps each firm's tables under "LG_" + the firm number in at least
// three digits: the firm item "7- DEPO" and the table "CLCARD" give
// LG_007_CLCARD, "1234- X" gives LG_1234_CLCARD. The firm number is the text
// before the first "-". A table name cannot be a bound parameter, so a number
// that is not all digits is refused rather than pasted into the statement.
Status logoTableName(const std::string& firmItem, const std::string& table, std::string& name);

// The firm items of the Logo installation ("1- MERKEZ": NR, "- ", Name) in the
// order the database returns them.
Status firmayukle(SqlConnection& connection, std::vector<std::string>& items);

}  // namespace kavrel
