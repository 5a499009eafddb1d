#pragma once

#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "cli/command_spec.h"

namespace kavrel {

// The commands of kavrel-cli, in the order the help lists them.
const std::vector<CommandSpec>& cliCommands();

// kavrel-cli [--dir FOLDER] COMMAND ARGS… run in this process: args without
// the program's name; context.folder is the folder used without --dir.
// Returns the exit status.
int runCli(const std::vector<std::string>& args, const CliContext& context);

}  // namespace kavrel
