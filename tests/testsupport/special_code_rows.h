#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/program_folder.h"
#include "common/status.h"

namespace kavrel::test {

// Adds rows (description, code) to table ozkod of stokozkod.dbs in the
// folder, the way the stock special-code screen stores them.
Status addStockSpecialCodes(const ProgramFolder& folder, const std::vector<std::pair<std::string, std::string>>& rows);

// The special codes the committed stock documents were made with, in table order.
Status addFixtureSpecialCodes(const ProgramFolder& folder);

}  // namespace kavrel::test
