#include "logodb/logo_einvoice_directory.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "common/text_helpers.h"
#include "logodb/logo_firm.h"

namespace kavrel {
namespace {

std::string placeholders(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += i == 0 ? "?" : ", ?";
    return text;
}

}  // namespace

bool acceptEInvoiceValue(const std::optional<std::string>& value) {
    if (!value) return false;
    const std::string text = trimBlanks(*value);
    if (text.empty()) return false;
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    return end != nullptr && *end == '\0' && number == 1.0;
}

LogoEInvoiceDirectory::LogoEInvoiceDirectory(SqlConnection& connection, std::string firmItem)
    : connection_(connection), firmItem_(std::move(firmItem)) {}

Status LogoEInvoiceDirectory::acceptsEInvoice(const std::string& customerCode, bool& accepts) {
    accepts = false;
    std::string table;
    if (Status s = logoTableName(firmItem_, "CLCARD", table); !s) return s;
    SqlResult result;
    if (Status s = connection_.query("SELECT ACCEPTEINV FROM " + table + " WHERE CODE = ?", {customerCode}, result); !s)
        return s;
    accepts = !result.rows.empty() && acceptEInvoiceValue(result.rows.front()[0]);
    return Status::ok();
}

Status LogoEInvoiceDirectory::acceptsEInvoices(const std::vector<std::string>& customerCodes,
                                               std::vector<bool>& accepts) {
    accepts.clear();
    for (std::size_t first = 0; first < customerCodes.size(); first += kEInvoiceBatch) {
        const auto begin = customerCodes.begin() + static_cast<std::ptrdiff_t>(first);
        const std::vector<std::string> part(
            begin, begin + static_cast<std::ptrdiff_t>(std::min(kEInvoiceBatch, customerCodes.size() - first)));
        std::vector<bool> answers;
        if (Status s = askBatch(part, answers); !s) return s;
        accepts.insert(accepts.end(), answers.begin(), answers.end());
    }
    return Status::ok();
}

// The database compares codes by its collation (SQL Server ignores case and
// trailing blanks), so a card may come back under a spelling that is not the
// one asked for. Codes whose answer cannot be told from the spelling are then
// asked one by one, as the single query would have answered them.
Status LogoEInvoiceDirectory::askBatch(const std::vector<std::string>& codes, std::vector<bool>& accepts) {
    std::string table;
    if (Status s = logoTableName(firmItem_, "CLCARD", table); !s) return s;
    std::set<std::string> distinctSet;
    std::vector<std::string> distinct;  // in the order of the list
    for (const auto& code : codes)
        if (distinctSet.insert(code).second) distinct.push_back(code);
    SqlResult result;
    enum Column { kCode, kAcceptEInvoice };  // as the query lists them
    const std::string sql =
        "SELECT CODE, ACCEPTEINV FROM " + table + " WHERE CODE IN (" + placeholders(distinct.size()) + ")";
    if (Status s = connection_.query(sql, distinct, result); !s) return s;

    std::map<std::string, bool> firstAnswer;  // the first card returned for each spelling
    bool otherSpelling = false;
    for (const auto& row : result.rows) {
        const std::string code = row[kCode].value_or("");
        if (distinctSet.count(code) == 0) otherSpelling = true;
        firstAnswer.emplace(code, acceptEInvoiceValue(row[kAcceptEInvoice]));
    }
    for (const auto& code : codes) {
        const auto found = firstAnswer.find(code);
        if (found != firstAnswer.end() || !otherSpelling) {
            accepts.push_back(found != firstAnswer.end() && found->second);
            continue;
        }
        bool answer = false;
        if (Status s = acceptsEInvoice(code, answer); !s) return s;
        firstAnswer.emplace(code, answer);
        accepts.push_back(answer);
    }
    return Status::ok();
}

}  // namespace kavrel
