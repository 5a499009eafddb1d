/*
 * Splits a command's arguments and holds helpers the commands share. parseCommandArgs classifies
 * every argument in one pass against the command's own option sets, and the CommandArgs accessors
 * read the result back; printList writes a ListModel for --list, and loadCommandSettings reads the
 * folder's settings with failure turned into a warning.
 */
#include "cli/cli_args.h"

#include <ostream>

namespace kavrel {

// A multimap keeps equal keys in insertion order, so the loop ends on the last one: "-o a -o b"
// gives "b"; nullopt when the option was not given.
std::optional<std::string> CommandArgs::option(const std::string& name) const {
    std::optional<std::string> value;
    const auto [first, last] = options.equal_range(name);
    for (auto it = first; it != last; ++it) value = it->second;
    return value;
}

std::vector<std::string> CommandArgs::all(const std::string& name) const {
    std::vector<std::string> values;
    const auto [first, last] = options.equal_range(name);
    for (auto it = first; it != last; ++it) values.push_back(it->second);
    return values;
}

std::optional<CommandArgs> parseCommandArgs(const std::vector<std::string>& args,
                                            const std::set<std::string>& valueOptions,
                                            const std::set<std::string>& flagOptions, std::string& error) {
    CommandArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A value option takes the next argument whatever it looks like: "-o --list" sets -o to
        // "--list".
        if (valueOptions.count(arg)) {
            if (i + 1 >= args.size()) {
                error = arg + " seçeneği bir değer bekliyor";
                return std::nullopt;
            }
            parsed.options.emplace(arg, args[++i]);
        } else if (flagOptions.count(arg)) {
            parsed.flags.insert(arg);
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "bilinmeyen seçenek: " + arg;
            return std::nullopt;
        } else {
            parsed.positional.push_back(arg);
        }
    }
    return parsed;
}

void printList(const ListModel& list, std::ostream& out) {
    for (std::size_t row = 0; row < list.rowCount(); ++row) {
        for (std::size_t col = 0; col < list.columnCount(); ++col) {
            // A TAB goes before every column but the first, so each line has one TAB fewer than
            // columns.
            if (col > 0) out << '\t';
            out << list.cell(row, col);
        }
        out << '\n';
    }
}

void loadCommandSettings(const ProgramFolder& folder, ProgramSettings& settings, std::ostream& err) {
    // The folders only choose where dialogs start, and a batch run answers
    // its dialogs from the command line; no command needs them to go on.
    if (Status s = loadProgramSettings(folder, settings); !s) err << "Uyarı: " << s.message() << '\n';
}

}  // namespace kavrel
