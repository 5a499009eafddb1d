#pragma once

#include <string>
#include <vector>

#include "cli/cli_args.h"

namespace kavrel {

// kavrel-cli firms: the Logo firm items, one a line, in database order.
int runFirmsCommand(const CliContext& context, const std::vector<std::string>& args);

// kavrel-cli update-titles INPUT [--firm ITEM]: the customer list's titles
// written into the firm's current-account cards.
int runUpdateTitlesCommand(const CliContext& context, const std::vector<std::string>& args);

}  // namespace kavrel
