/*
 * Formats the problems of one read into a single message, listing at most kShown of them in the
 * order given.
 */
#include "transfer/invoice/read_problems.h"

namespace kavrel {
namespace {
constexpr std::size_t kShown = 50;
}

std::string fieldProblem(const std::string& what, const std::string& value) { return what + ": \"" + value + "\""; }

std::string readProblemsMessage(const std::string& heading, const std::vector<ReadProblem>& problems) {
    std::string text = heading;
    for (std::size_t i = 0; i < problems.size() && i < kShown; ++i)
        text += "\r\nSatır " + std::to_string(problems[i].line) + ", " + problems[i].text;
    // With 53 problems, 50 are listed and the last line says 3 more.
    if (problems.size() > kShown) text += "\r\n... ve " + std::to_string(problems.size() - kShown) + " satır daha";
    return text;
}

}  // namespace kavrel
