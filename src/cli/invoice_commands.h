#pragma once

#include <string>
#include <vector>

#include "cli/cli_args.h"

namespace kavrel {

// kavrel-cli invoices FILE.bif -o OUT --company NAME [options]
int runInvoicesCommand(const CliContext& context, const std::vector<std::string>& args);

// kavrel-cli returns REPORT.xml -o OUT --company NAME [options]
int runReturnsCommand(const CliContext& context, const std::vector<std::string>& args);

}  // namespace kavrel
