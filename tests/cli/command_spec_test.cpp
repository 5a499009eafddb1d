/*
 * Tests how a CommandSpec declaration drives the command-line tool. The synopsis and usage text
 * are built from the command's name, argument and option list, and a long synopsis wraps under its
 * start. runCommand checks the arguments against the declared options before calling the handler.
 * helpText covers every command in cliCommands.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/command_spec.h"
#include "cli/run_cli.h"
#include "testsupport/fixed_clock.h"

namespace kavrel {
namespace {

// In each option entry, true in the fourth field prints the option without brackets, and true in
// the fifth adds "..." for a repeatable option. An empty value name makes a plain flag.
CommandSpec sample(std::vector<std::string>* seen = nullptr) {
    return {"demo",
            "GİRDİ",
            "örnek komut",
            {{"-o", "ÇIKTI", "yazılacak belge", true},
             {"--code", "KOD", "bir kod", false, true},
             {"--list", "", "yazdırır"}},
            [seen](const CommandRun& run) {
                // The handler records every --code value in order and reports success only when
                // --list is present. That is how the tests tell a handler run apart from a usage
                // error.
                if (seen) *seen = run.args.all("--code");
                return run.args.has("--list") ? kExitDone : kExitFailed;
            }};
}

TEST(CommandSpec, TheSynopsisAndUsageComeFromTheDeclaration) {
    EXPECT_EQ(synopsis(sample()), "demo GİRDİ -o ÇIKTI [--code KOD]... [--list]");
    // Option lines are indented two spaces and padded so that all the help texts start in one
    // column.
    EXPECT_EQ(usageText(sample()),
              "kullanım: kavrel-cli demo GİRDİ -o ÇIKTI [--code KOD]... [--list]\n"
              "  -o ÇIKTI                   yazılacak belge\n"
              "  --code KOD                 bir kod\n"
              "  --list                     yazdırır\n");
}

TEST(CommandSpec, ALongSynopsisIsWrappedUnderItsStart) {
    const std::string text = usageText(cliCommands()[3]);  // invoices
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line.rfind("kullanım: kavrel-cli invoices DOSYA.bif -o ÇIKTI --company FİRMA", 0), 0u) << text;
    std::getline(lines, line);
    // The 21 spaces are the length of "kullanım: kavrel-cli ", so continuation lines line up under
    // the command name.
    EXPECT_EQ(line.rfind(std::string(21, ' ') + "[", 0), 0u) << text;
    EXPECT_NE(text.find("  --vat-rate ORAN            Kdv Oranı\n"), std::string::npos) << text;
}

TEST(CommandSpec, RunsWithTheDeclaredOptionsAndRefusesOthers) {
    std::ostringstream out, err;
    test::FixedClock clock;
    ProgramSettings settings;
    const CliContext context{ProgramFolder("/yok"), clock, out, err, settings};
    std::vector<std::string> seen;
    const CommandSpec spec = sample(&seen);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string error;  // the line under the usage, if any
    };
    // The first case gets past parsing and returns the handler's kExitFailed because there is no
    // --list. The others stop at parsing, whether from a value-less --code, an unknown option, two
    // inputs or no input.
    const Case cases[] = {
        {{"in", "-o", "x"}, kExitFailed, ""},
        {{"in", "--code"}, kExitUsage, "--code seçeneği bir değer bekliyor"},
        {{"in", "--other"}, kExitUsage, "bilinmeyen seçenek: --other"},
        {{"a", "b"}, kExitUsage, "tek bir girdi dosyası gerekli"},
        {{}, kExitUsage, "tek bir girdi dosyası gerekli"},
    };
    // A repeated --code keeps both values, "A" then "B".
    ASSERT_EQ(runCommand(spec, context, {"in", "--code", "A", "--code", "B", "--list"}), kExitDone);
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
    for (const auto& c : cases) {
        // Clears stderr so each case's check sees only its own output.
        err.str("");
        EXPECT_EQ(runCommand(spec, context, c.args), c.status) << testing::PrintToString(c.args);
        if (c.status == kExitUsage) {
            // A usage error prints the whole usage text, then the error line.
            EXPECT_EQ(err.str(), usageText(spec) + c.error + "\n");
        }
    }
}

TEST(CommandSpec, TheHelpListsEveryCommandWithItsOptions) {
    const std::string help = helpText(cliCommands());
    for (const CommandSpec& spec : cliCommands()) {
        // A command without an argument ends its help line right after the name.
        const std::string start = spec.argument.empty() ? spec.name + "\n" : spec.name + " " + spec.argument;
        EXPECT_NE(help.find("\n  " + start), std::string::npos) << spec.name;
        for (const OptionSpec& option : spec.options)
            EXPECT_NE(help.find(option.name), std::string::npos) << spec.name << " " << option.name;
    }
    EXPECT_NE(help.find("  cards GİRDİ -o ÇIKTI [--list]\n      cari listesini AR_APS belgesine yazar\n"),
              std::string::npos)
        << help;
    EXPECT_NE(help.find("Çıkış durumu: 0 tamam, 1 dönüşüm yapılamadı, 2 hatalı kullanım."), std::string::npos);
}

}  // namespace
}  // namespace kavrel
