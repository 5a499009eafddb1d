#pragma once

#include "cli/command_spec.h"

namespace kavrel {

// kavrel-cli collections BOOK -o OUT [--sheet NAME] [--rows LIST] [--list]
const CommandSpec& collectionsCommand();

}  // namespace kavrel
