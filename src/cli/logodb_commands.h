#pragma once

#include "cli/command_spec.h"

namespace kavrel {

// kavrel-cli firms: the Logo firm items, one a line, in database order.
const CommandSpec& firmsCommand();

// kavrel-cli update-titles INPUT [--firm ITEM]: the customer list's titles
// written into the firm's current-account cards.
const CommandSpec& updateTitlesCommand();

}  // namespace kavrel
