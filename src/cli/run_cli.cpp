/*
 * Front end of kavrel-cli: it reads the leading global options, then finds the command named by
 * the next word and runs it. Changes from --dir go into a copy of the context, and settings are
 * loaded for that folder only once a known command is found.
 */
#include "cli/run_cli.h"

#include <ostream>

#include "cli/cards_command.h"
#include "cli/collections_command.h"
#include "cli/invoice_commands.h"
#include "cli/logodb_commands.h"
#include "cli/stock_command.h"

namespace kavrel {

const std::vector<CommandSpec>& cliCommands() {
    static const std::vector<CommandSpec> commands = {cardsCommand(),       stockCommand(),   collectionsCommand(),
                                                      invoicesCommand(),    returnsCommand(), firmsCommand(),
                                                      updateTitlesCommand()};
    return commands;
}

int runCli(const std::vector<std::string>& args, const CliContext& context) {
    CliContext run = context;
    std::size_t i = 0;
    // Global options are read only before the command word. --help ends the run at once, even when
    // it follows --dir.
    for (; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            context.out << helpText(cliCommands());
            return kExitDone;
        }
        if (args[i] != "--dir") break;
        if (i + 1 >= args.size()) {
            context.err << "--dir seçeneği bir klasör bekliyor\n";
            return kExitUsage;
        }
        run.folder = ProgramFolder(args[++i]);
    }
    // With no command word, the help goes to stderr and the exit status is kExitUsage.
    if (i >= args.size()) {
        context.err << helpText(cliCommands());
        return kExitUsage;
    }
    // Everything after the command word belongs to the command.
    const std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
    for (const CommandSpec& command : cliCommands()) {
        if (args[i] != command.name) continue;
        loadCommandSettings(run.folder, run.settings, context.err);
        return runCommand(command, run, rest);
    }
    context.err << "bilinmeyen komut: " << args[i] << "\n\n" << helpText(cliCommands());
    return kExitUsage;
}

}  // namespace kavrel
