#pragma once

#include <string>
#include <string_view>

namespace kavrel {

// One line of the distributor's customer list (fixed width, Windows-1254):
// positions 3-10 the customer code, taken as it stands with its blanks;
// positions 11-60 the title, every "," turned into a blank, blanks trimmed at
// both ends. Positions 1-2 and anything after 60 are not used.
struct CustomerLine {
    std::string code;
    std::string title;
};

CustomerLine parseCustomerLine(std::string_view rawLine);

}  // namespace kavrel
