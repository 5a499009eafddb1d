#pragma once

#include <string>
#include <vector>

#include "cli/cli_args.h"

namespace kavrel {

// kavrel-cli cards INPUT -o OUT [--list]
int runCardsCommand(const CliContext& context, const std::vector<std::string>& args);

}  // namespace kavrel
