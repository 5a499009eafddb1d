/*
 * Builds all of the command-line text from CommandSpec declarations, and runs one command against
 * its spec. synopsisWords turns a spec into words. wrap lays words into lines of at most kWidth
 * columns, and optionLines lines up each option's help at kHelpColumn; synopsis, usageText and
 * helpText are made from these pieces. runCommand sorts the spec's options into value-taking
 * options and flags, parses the arguments with them, and checks the number of positional arguments
 * against spec.argument before it calls spec.run.
 */
#include "cli/command_spec.h"

#include <algorithm>
#include <ostream>
#include <set>

namespace kavrel {
namespace {

constexpr std::size_t kWidth = 78;
constexpr std::size_t kHelpColumn = 29;  // where an option's help starts

// Width of UTF-8 text on a terminal: one column per character.
std::size_t columns(const std::string& text) {
    std::size_t n = 0;
    for (const unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Joins words into lines of at most kWidth columns; lines after the first
// start with `indent` blanks.
std::string wrap(const std::vector<std::string>& words, std::size_t firstColumn, std::size_t indent) {
    std::string text;
    std::size_t column = firstColumn;
    for (const std::string& word : words) {
        // A word that would cross kWidth starts a new line at the indent. For example, at column
        // 70 a 9-column word needs 70+1+9=80 > 78 and wraps. The first word never wraps, even when
        // it alone is too long.
        if (!text.empty() && column + 1 + columns(word) > kWidth) {
            text += '\n' + std::string(indent, ' ');
            column = indent;
        } else if (!text.empty()) {
            text += ' ';
            ++column;
        }
        text += word;
        column += columns(word);
    }
    return text;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    // The appended blank flushes the last word, and runs of blanks make no empty words.
    for (const char c : text + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            out.push_back(std::move(word));
            word.clear();
        }
    }
    return out;
}

std::string optionWithValue(const OptionSpec& option) {
    return option.value.empty() ? option.name : option.name + " " + option.value;
}

std::vector<std::string> synopsisWords(const CommandSpec& spec) {
    std::vector<std::string> out{spec.name};
    if (!spec.argument.empty()) out.push_back(spec.argument);
    for (const OptionSpec& option : spec.options) {
        const std::string word = optionWithValue(option);
        // Options marked shownBare get no brackets, and repeatable ones get "..." after them, as
        // in "[--special-code KOD]...".
        out.push_back((option.shownBare ? word : "[" + word + "]") + (option.repeatable ? "..." : ""));
    }
    return out;
}

// "  --vat-rate ORAN            Kdv Oranı" for every option.
std::string optionLines(const CommandSpec& spec, std::size_t indent) {
    std::string text;
    for (const OptionSpec& option : spec.options) {
        std::string line = std::string(indent, ' ') + optionWithValue(option);
        const std::size_t width = columns(line);
        // Pads the line to kHelpColumn when at least two blanks fit. "  --vat-rate ORAN" is 17
        // columns, so it gets 12 blanks. A longer line gets exactly two blanks, and its wrapped
        // help lines still start at kHelpColumn.
        line += width + 2 <= kHelpColumn ? std::string(kHelpColumn - width, ' ') : "  ";
        text += line + wrap(words(option.help), columns(line), kHelpColumn) + '\n';
    }
    return text;
}

}  // namespace

std::string synopsis(const CommandSpec& spec) { return wrap(synopsisWords(spec), 0, 4); }

std::string usageText(const CommandSpec& spec) {
    const std::string lead = "kullanım: kavrel-cli";
    // Continuation lines of the synopsis are indented to start just after "kullanım: kavrel-cli ",
    // whose width is counted in characters.
    return lead + ' ' + wrap(synopsisWords(spec), columns(lead) + 1, columns(lead) + 1) + '\n' + optionLines(spec, 2);
}

std::string helpText(const std::vector<CommandSpec>& commands) {
    std::string text =
        "Kullanım: kavrel-cli [--dir PROGRAM_KLASÖRÜ] KOMUT [ARGÜMANLAR]\n\n"
        "  --dir KLASÖR   durum dosyalarının ve ayar veritabanlarının klasörü\n"
        "                 (varsayılan: programın klasörü)\n"
        "  --help         bu yardımı gösterir\n\n"
        "Komutlar:\n";
    for (auto spec = commands.begin(); spec != commands.end(); ++spec) {
        text += "\n  " + wrap(synopsisWords(*spec), 2, 6) + '\n';
        text += "      " + wrap(words(spec->summary), 6, 6) + '\n';
        // Commands that drive the same screen share their options; the help lists them once.
        const auto same = std::find_if(commands.begin(), spec, [&](const CommandSpec& earlier) {
            return !spec->options.empty() && earlier.options == spec->options;
        });
        text += same == spec ? optionLines(*spec, 6) : "      seçenekleri " + same->name + " ile aynı\n";
    }
    text +=
        "\nOkuyan her komut --list ile yazmak yerine ekranın ana listesini yazdırır\n"
        "(bir satır bir kayıt, hücreler TAB ile ayrılmış).\n\n"
        "Çıkış durumu: 0 tamam, 1 dönüşüm yapılamadı, 2 hatalı kullanım.\n";
    return text;
}

int CommandRun::usage(const std::string& error) const {
    context.err << usageText(spec);
    if (!error.empty()) context.err << error << '\n';
    return kExitUsage;
}

int runCommand(const CommandSpec& spec, const CliContext& context, const std::vector<std::string>& args) {
    std::set<std::string> values, flags;
    // An option with an empty value placeholder is a flag; any other option takes a value.
    for (const OptionSpec& option : spec.options) (option.value.empty() ? flags : values).insert(option.name);
    std::string error;
    auto parsed = parseCommandArgs(args, values, flags, error);
    // The run is built even when parsing fails, so that usage() can print this spec's text through
    // it.
    CommandRun run{spec, context, parsed ? std::move(*parsed) : CommandArgs{}};
    if (!parsed) return run.usage(error);
    if (spec.argument.empty() && !run.args.positional.empty())
        return run.usage("bu komut girdi dosyası almaz: " + run.args.positional.front());
    // A command that declares an argument needs exactly one positional argument, which input()
    // reads.
    if (!spec.argument.empty() && run.args.positional.size() != 1) return run.usage("tek bir girdi dosyası gerekli");
    return spec.run(run);
}

}  // namespace kavrel
