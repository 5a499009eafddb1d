#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/cli_args.h"

namespace kavrel {

// One option of a batch command, as its usage text shows it.
struct OptionSpec {
    std::string name;         // "-o", "--special-code"
    std::string value;        // what follows it ("ÇIKTI"); empty for a flag
    std::string help;         // one line of the usage text
    bool shownBare = false;   // in the synopsis without brackets: most runs need it
    bool repeatable = false;  // may be given more than once ("..." in the synopsis)

    bool operator==(const OptionSpec&) const = default;
};

struct CommandRun;

// A batch command declared once: the argument parser, the usage of the
// command and the tool's help are all made from this.
struct CommandSpec {
    std::string name;      // "cards"
    std::string argument;  // the one input the command reads ("GİRDİ"); empty: none
    std::string summary;   // what the command does, for the help
    std::vector<OptionSpec> options;
    std::function<int(const CommandRun&)> run;
};

// One run of a command: its parsed arguments and where to report.
struct CommandRun {
    const CommandSpec& spec;
    const CliContext& context;
    CommandArgs args;

    const std::string& input() const { return args.positional.front(); }
    // Prints the command's usage and the error under it; returns kExitUsage.
    int usage(const std::string& error) const;
};

// "cards GİRDİ -o ÇIKTI [--list]"
std::string synopsis(const CommandSpec& spec);
// "kullanım: kavrel-cli …" with one line per option, as a wrong call prints it.
std::string usageText(const CommandSpec& spec);
// The text of kavrel-cli --help.
std::string helpText(const std::vector<CommandSpec>& commands);

// Parses args by the command's options and runs it; a call that does not fit
// the declaration ends with its usage.
int runCommand(const CommandSpec& spec, const CliContext& context, const std::vector<std::string>& args);

}  // namespace kavrel
