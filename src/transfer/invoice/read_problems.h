#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavrel {

// A line of an input file that could not be used, kept for the one message
// that follows the read.
struct ReadProblem {
    std::uint64_t line = 0;  // from 1
    std::string text;        // what is wrong, such as: Miktar: "1O.00"
};

// `what` followed by the quoted value: Miktar: "1O.00".
std::string fieldProblem(const std::string& what, const std::string& value);

// The heading, then one line per problem ("Satır 7, Miktar: "1O.00""); a long
// list is cut after its first fifty lines with the number of lines left out.
std::string readProblemsMessage(const std::string& heading, const std::vector<ReadProblem>& problems);

}  // namespace kavrel
