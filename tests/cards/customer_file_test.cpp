/*
 * Checks how parseCustomerLine cuts the code and the title from fixed positions in a raw line.
 */
#include <gtest/gtest.h>

#include "transfer/cards/customer_file.h"

namespace kavrel {
namespace {

TEST(CustomerLine, FieldsAreCutByPosition) {
    struct Case {
        std::string raw, code, title;
    };
    // The first two characters are skipped, and the code is the next eight as they stand. The
    // title is at most 50 characters after that, with commas turned to spaces and trailing spaces
    // dropped.
    const Case cases[] = {
        {"0112000345ACME GIDA, TEKEL VE T\xDD"
         "C.",
         "12000345", "ACME GIDA  TEKEL VE TİC."},
        {"01  1234    Bayi  ", "  1234  ", "Bayi"},
        {"", "", ""},
        {"03120", "120", ""},
        {"0412345678" + std::string(50, 'X') + "IGNORED", "12345678", std::string(50, 'X')},
        {"05ABCDEFGH,,,", "ABCDEFGH", ""},
    };
    for (const auto& c : cases) {
        const CustomerLine line = parseCustomerLine(c.raw);
        EXPECT_EQ(line.code, c.code) << c.raw;
        EXPECT_EQ(line.title, c.title) << c.raw;
    }
}

}  // namespace
}  // namespace kavrel
