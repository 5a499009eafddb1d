/*
 * Checks the README's batch-tool examples against the samples. readmeExamples collects the
 * indented "./run.sh" lines that mention samples/. prepare splits each line into words and moves
 * its README paths onto a fresh copy of samples/program and a temporary output folder, and runCli
 * then runs it in-process. A writing example must leave well-formed ISO-8859-9 XML with at least
 * one record, checked by converting with iconv and parsing with expat. A listing example must
 * print tab-separated, newline-ended text. An example on samples/program itself must change no
 * file there. Other tests check that each command has examples and that the UTF-8 customer list
 * lists the same as the Windows-1254 one.
 */
#include <gtest/gtest.h>

#include <expat.h>
#include <iconv.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "cli/run_cli.h"
#include "testsupport/files.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

namespace fs = std::filesystem;

const std::string kSource = KAVREL_SOURCE_DIR;
const std::string kSamples = kSource + "/samples";

// The README's examples in the README's paths: the samples' program folder,
// its copy and the output folder.
constexpr std::string_view kSamplesProgram = "samples/program";
// Both /tmp paths are matched as text prefixes in the README's words; nothing is written to /tmp.
constexpr std::string_view kProgramCopy = "/tmp/kavrel-ornek";
constexpr std::string_view kOutputs = "/tmp/";

// Shell words: blanks separate them; '…' and "…" quote.
std::vector<std::string> shellWords(std::string_view line) {
    // Quotes are dropped, and a word may mix quoted and unquoted parts, so a 'b c'd gives "a" and
    // "b cd". Two quote marks in a row give an empty word. Only spaces separate words, and there
    // are no escapes.
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (const char c : line) {
        if (quote != 0) {
            if (c == quote)
                quote = 0;
            else
                word += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            inWord = true;
        } else if (c == ' ') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

// Every command line of the README that runs the batch tool on the samples.
std::vector<std::string> readmeExamples() {
    // A missing README fails the expectation and yields no examples.
    std::ifstream in(kSource + "/README.md");
    EXPECT_TRUE(in.good());
    std::vector<std::string> examples;
    // A four-space indent marks a Markdown code line; substr(4) removes it so the command starts
    // at "./run.sh".
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("    ./run.sh ") && line.find("samples/") != std::string::npos)
            examples.push_back(line.substr(4));
    return examples;
}

struct ExampleRun {
    std::string command;  // as the README has it
    std::vector<std::string> args;
    bool inPlace = false;  // on samples/program itself, so it must change nothing there
    std::string output;    // the -o path, or empty
};

// Order matters. samples/program is tested before samples/, and /tmp/kavrel-ornek before /tmp/,
// because each longer prefix also starts with the shorter one. For example, "/tmp/kavrel-ornek/x"
// becomes program + "/x", and "/tmp/f.xml" becomes outputs + "/f.xml".
std::string placed(const std::string& word, const std::string& program, const std::string& outputs) {
    const auto after = [&](std::string_view prefix) { return word.substr(prefix.size()); };
    if (word.starts_with(kSamplesProgram)) return program + after(kSamplesProgram);
    if (word.starts_with(kProgramCopy)) return program + after(kProgramCopy);
    if (word.starts_with("samples/")) return kSource + "/" + word;
    if (word.starts_with(kOutputs)) return outputs + "/" + after(kOutputs);
    return word;
}

ExampleRun prepare(const std::string& command, const std::string& program, const std::string& outputs) {
    ExampleRun run{command, {}, false, {}};
    const auto words = shellWords(command);
    // Starts at 1 to skip "./run.sh". i > 1 keeps words[0] from being read as the word before -o,
    // and output is the placed path that follows -o.
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i].starts_with(kSamplesProgram)) run.inPlace = true;
        run.args.push_back(placed(words[i], program, outputs));
        if (i > 1 && words[i - 1] == "-o") run.output = run.args.back();
    }
    return run;
}

// Copies only the regular, non-hidden files at the top level; subfolders and dotfiles are left
// out.
void copySamplesProgram(const std::string& target) {
    for (const auto& entry : fs::directory_iterator(kSamples + "/program"))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with("."))
            fs::copy_file(entry.path(), fs::path(target) / entry.path().filename());
}

std::map<std::string, std::string> folderContents(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = test::readBytes(entry.path().string());
    return files;
}

// The names of the files that are new, gone or changed.
std::vector<std::string> changedFiles(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
    // Names that are new or changed come from after, and names that are gone come from before;
    // each group is in name order.
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : after)
        if (!before.contains(name) || before.at(name) != bytes) changed.push_back(name);
    for (const auto& [name, bytes] : before)
        if (!after.contains(name)) changed.push_back(name);
    return changed;
}

std::string iso88599ToUtf8(const std::string& bytes) {
    iconv_t cd = iconv_open("UTF-8", "ISO-8859-9");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    // Every ISO-8859-9 character takes at most two bytes in UTF-8, so twice the input size is
    // enough; the resize then cuts the buffer to what iconv wrote.
    std::string out(bytes.size() * 2, '\0');
    char* src = const_cast<char*>(bytes.data());
    std::size_t srcLeft = bytes.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    EXPECT_NE(iconv(cd, &src, &srcLeft, &dst, &dstLeft), static_cast<std::size_t>(-1));
    iconv_close(cd);
    out.resize(out.size() - dstLeft);
    return out;
}

// Empty when the document is well-formed XML declared ISO-8859-9 with at least
// one record below its root; otherwise what is wrong.
std::string documentProblem(const std::string& path) {
    if (!fs::exists(path)) return "not written: " + path;
    const std::string bytes = test::readBytes(path);
    if (!bytes.starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>")) return "declaration: " + path;
    // expat does not know ISO-8859-9; the parser is told the encoding of the converted text.
    const std::string utf8 = iso88599ToUtf8(bytes);
    struct Depth {
        int now = 0;
        int records = 0;
    } depth;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &depth);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char*, const XML_Char**) {
            auto* d = static_cast<Depth*>(data);
            // An element opened at depth 2 is a direct child of the root, and each one counts as a
            // record.
            if (++d->now == 2) ++d->records;
        },
        [](void* data, const XML_Char*) { --static_cast<Depth*>(data)->now; });
    // The last argument 1 marks the whole text as final, so an unclosed element is reported as an
    // error.
    const bool parsed = XML_Parse(parser, utf8.data(), static_cast<int>(utf8.size()), 1) == XML_STATUS_OK;
    std::string problem;
    if (!parsed)
        problem = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                  std::to_string(XML_GetCurrentLineNumber(parser)) + ": " + path;
    else if (depth.records == 0)
        problem = "no record: " + path;
    XML_ParserFree(parser);
    return problem;
}

TEST(ReadmeExamples, EveryBatchCommandIsShownOnTheSamples) {
    const auto examples = readmeExamples();
    // Expects at least 12 such lines in the README.
    EXPECT_GE(examples.size(), 12u);
    for (const CommandSpec& command : cliCommands()) {
        // An example counts when one of its words is the command name and it contains -o exactly
        // when writes is true.
        const auto shown = [&](bool writes) {
            return std::any_of(examples.begin(), examples.end(), [&](const std::string& e) {
                const auto words = shellWords(e);
                return std::find(words.begin(), words.end(), command.name) != words.end() &&
                       (std::find(words.begin(), words.end(), "-o") != words.end()) == writes;
            });
        };
        // The Logo database commands neither list a file nor write a document;
        // the samples have no database for them.
        const auto declares = [&](const char* option) {
            return std::any_of(command.options.begin(), command.options.end(),
                               [&](const OptionSpec& o) { return o.name == option; });
        };
        // A command declaring --list needs a listing example, and one declaring -o needs a writing
        // example; a command declaring neither needs none.
        if (declares("--list")) {
            EXPECT_TRUE(shown(false)) << "no listing example of " << command.name;
        }
        if (declares("-o")) {
            EXPECT_TRUE(shown(true)) << "no writing example of " << command.name;
        }
    }
}

TEST(ReadmeExamples, EachRunsOnACopyOfTheSamplesAndWritesAWellFormedDocument) {
    for (const std::string& command : readmeExamples()) {
        SCOPED_TRACE(command);
        test::TempFolder program, outputs;
        copySamplesProgram(program.path());
        const ExampleRun run = prepare(command, program.path(), outputs.path());
        const auto before = folderContents(program.path());

        test::FixedClock clock;
        std::ostringstream out, err;
        ProgramSettings settings;
        ASSERT_EQ(runCli(run.args, CliContext{ProgramFolder(program.path()), clock, out, err, settings}), 0)
            << err.str();
        // inPlace examples run on the copy; any new, gone or changed file there means the README
        // example would change samples/program.
        if (run.inPlace) {
            EXPECT_EQ(changedFiles(before, folderContents(program.path())), std::vector<std::string>{})
                << "the example changes samples/program";
        }

        if (!run.output.empty()) {
            EXPECT_EQ(documentProblem(run.output), "");
            // For invoices, the cash document's name is the output minus its last four characters,
            // ".xml", plus "-KASANAKIT.xml": f.xml becomes f-KASANAKIT.xml.
            if (run.args.at(2) == "invoices") {
                const std::string cash = run.output.substr(0, run.output.size() - 4) + "-KASANAKIT.xml";
                EXPECT_EQ(documentProblem(cash), "");
            }
            // Writing examples skip the listing checks below.
            continue;
        }
        const std::string listed = out.str();
        EXPECT_FALSE(listed.empty());
        EXPECT_NE(listed.find('\t'), std::string::npos);
        EXPECT_TRUE(listed.ends_with('\n'));
    }
}

// The UTF-8 export of the customer list lists exactly as its Windows-1254 original.
TEST(Samples, Utf8CustomerListListsLikeTheWindows1254One) {
    // The listing runs with the copied program folder, and each file is read straight from
    // samples.
    test::TempFolder program;
    copySamplesProgram(program.path());
    test::FixedClock clock;
    const auto list = [&](const std::string& file) {
        std::ostringstream out, err;
        ProgramSettings settings;
        EXPECT_EQ(
            runCli({"cards", kSamples + "/" + file, "--list"}, CliContext{program.folder(), clock, out, err, settings}),
            0)
            << err.str();
        return out.str();
    };
    const std::string windows = list("musteri.txt");
    EXPECT_NE(windows.find("ÖZTÜRK GIDA  TEKEL VE TİC. LTD. ŞTİ."), std::string::npos);
    // The listing's double space and Turkish letters must come out the same from both encodings.
    EXPECT_EQ(list("musteri-utf8.txt"), windows);
}

}  // namespace
}  // namespace kavrel
