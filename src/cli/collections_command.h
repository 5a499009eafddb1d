#pragma once

#include <string>
#include <vector>

#include "cli/cli_args.h"

namespace kavrel {

// kavrel-cli collections BOOK -o OUT [--sheet NAME] [--rows LIST] [--list]
int runCollectionsCommand(const CliContext& context, const std::vector<std::string>& args);

}  // namespace kavrel
