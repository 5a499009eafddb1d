#pragma once

#include <string>
#include <vector>

#include "cli/cli_args.h"

namespace kavrel {

// kavrel-cli stock INPUT -o OUT [--special-code CODE]... [--list]
int runStockCommand(const CliContext& context, const std::vector<std::string>& args);

}  // namespace kavrel
