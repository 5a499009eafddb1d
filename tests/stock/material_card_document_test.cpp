/*
 * Pins conversionFactor: only the exact text "0.000" is written as "1", while a comma decimal,
 * other zero counts, an empty factor and nonzero factors pass through unchanged.
 */
#include <gtest/gtest.h>

#include "transfer/stock/material_card_document.h"

namespace kavrel {
namespace {

TEST(ConversionFactor, OnlyExactlyZeroPointThreeZerosBecomesOne) {
    const std::pair<std::string, std::string> cases[] = {
        {"0.000", "1"},       {"0,000", "0,000"}, {"0.00", "0.00"},     {"0.0000", "0.0000"},
        {"00.000", "00.000"}, {"", ""},           {"12.500", "12.500"}, {"1", "1"},
    };
    for (const auto& [factor, written] : cases) EXPECT_EQ(conversionFactor(factor), written) << factor;
}

}  // namespace
}  // namespace kavrel
