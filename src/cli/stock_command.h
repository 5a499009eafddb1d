#pragma once

#include "cli/command_spec.h"

namespace kavrel {

// kavrel-cli stock INPUT -o OUT [--special-code CODE]... [--list]
const CommandSpec& stockCommand();

}  // namespace kavrel
