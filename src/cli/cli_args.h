#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/list_model.h"
#include "common/program_folder.h"
#include "settings/program_settings.h"

namespace kavrel {

// Exit statuses of kavrel-cli.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// A command's arguments: positional words, options with a value (in the
// order given) and flags.
struct CommandArgs {
    std::vector<std::string> positional;
    std::multimap<std::string, std::string> options;
    std::set<std::string> flags;

    bool has(const std::string& flag) const { return flags.count(flag) != 0; }
    std::optional<std::string> option(const std::string& name) const;  // the last one given
    std::vector<std::string> all(const std::string& name) const;       // every one, in order
};

// Splits args by the option names a command knows; the error names the
// first argument it could not place.
std::optional<CommandArgs> parseCommandArgs(const std::vector<std::string>& args,
                                            const std::set<std::string>& valueOptions,
                                            const std::set<std::string>& flagOptions, std::string& error);

// What every command gets.
struct CliContext {
    ProgramFolder folder;
    const Clock& clock;
    std::ostream& out;
    std::ostream& err;
    ProgramSettings& settings;  // read once before the command runs
};

// Reads the program settings of the folder for a command. A failure does not
// stop the run: it is printed on err as a warning and the values that could
// not be read stay empty.
void loadCommandSettings(const ProgramFolder& folder, ProgramSettings& settings, std::ostream& err);

// A list as --list prints it: one row a line, every column, cells separated by TAB.
void printList(const ListModel& list, std::ostream& out);

}  // namespace kavrel
