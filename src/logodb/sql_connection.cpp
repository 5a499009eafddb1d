/*
 * Finds a result column by name without regard to case, comparing each byte after std::tolower.
 */
#include "logodb/sql_connection.h"

#include <algorithm>
#include <cctype>

namespace kavrel {

namespace {
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    // The four-iterator std::equal gives false when the lengths differ, so a name that is only a
    // prefix of a column never matches.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
}  // namespace

std::optional<std::size_t> SqlResult::column(const std::string& name) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (sameIgnoringCase(columns[i], name)) return i;
    return std::nullopt;
}

}  // namespace kavrel
