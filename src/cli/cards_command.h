#pragma once

#include "cli/command_spec.h"

namespace kavrel {

// kavrel-cli cards INPUT -o OUT [--list]
const CommandSpec& cardsCommand();

}  // namespace kavrel
