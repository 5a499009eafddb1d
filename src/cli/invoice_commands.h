#pragma once

#include "cli/command_spec.h"

namespace kavrel {

// kavrel-cli invoices FILE.bif -o OUT --company NAME [options]
const CommandSpec& invoicesCommand();

// kavrel-cli returns REPORT.xml -o OUT --company NAME [options]
const CommandSpec& returnsCommand();

}  // namespace kavrel
