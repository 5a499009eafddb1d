// Transaction and return numbers are never given out twice: not when a save
// is killed right after any rename, not when two saves run at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "common/state_file.h"
#include "counters/cli_process.h"
#include "invoice/invoice_test_support.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

namespace fs = std::filesystem;
using test::CliProcess;

// Runs the command-line program as child processes through CliProcess to check that counter-backed
// numbers never repeat. The kill test has each save stop itself at a named step, collects the
// numbers that final documents already hold, and requires that the next full save hands out none
// of them. It also requires that the next save reports and resolves the interrupted one, leaving
// no temporary files and no journal. The concurrency test starts two saves over the same
// transaction counter and counts any cash number seen twice across all trials. matches,
// heldNumbers, temporaryFiles and counterIn read the results back from disk.
std::set<std::string> matches(const std::string& text, const std::string& pattern) {
    std::set<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        if (!(*it)[1].str().empty()) found.insert((*it)[1].str());
    return found;
}

// Any name that contains .kavrel- counts, which is the same marker the output-file tests use for
// leftover temporary files.
bool isTemporary(const std::string& name) { return name.find(".kavrel-") != std::string::npos; }

std::vector<std::string> temporaryFiles(const std::string& dir) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (isTemporary(e.path().filename().string())) found.push_back(e.path().filename().string());
    return found;
}

// Every number held by a document at a final path in the folder.
std::set<std::string> heldNumbers(const std::string& dir, const std::string& pattern) {
    std::set<std::string> held;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // Temporary files are skipped because their numbers never reached a final path.
        if (e.path().extension() != ".xml" || isTemporary(name)) continue;
        for (const auto& n : matches(test::readBytes(e.path().string()), pattern)) held.insert(n);
    }
    return held;
}

std::int64_t counterIn(const test::TempFolder& dir, const char* name) {
    const std::string text = test::readBytes(dir.file(name));
    // Only the text before the first carriage return is parsed, for example " 41 " from " 41
    // \r\n". When parseWholeNumber yields nothing, the result is -1.
    const auto value = parseWholeNumber(listInputValue(text.substr(0, text.find('\r'))));
    return value ? *value : -1;
}

// A distributor file whose two invoices carry the run's name, both collected in cash.
std::string distributorFile(const test::TempFolder& dir, const std::string& run) {
    using test::BifHeader;
    using test::BifProduct;
    // The run name makes the invoice numbers unique to each save; for example, run R3 gives R3A
    // and R3B.
    return dir.write(run + ".bif", test::bifFile({BifHeader{.number = run + "A"}.line(), BifProduct{}.line(),
                                                  BifHeader{.number = run + "B"}.line(), BifProduct{}.line()}));
}

// Cash numbers are KN followed by six or more digits and are captured without the prefix, so
// KN000042 yields 000042. Return numbers are any ten digits between > and <.
constexpr const char* kCashNumbers = "KN([0-9]{6,})";
constexpr const char* kReturnNumbers = ">([0-9]{10})<";

// name is the subcommand. counter is the file whose value may never drop. numbers is the pattern
// whose captures must stay unique. steps are the kill points, passed to CliProcess as kill:<step>.
struct SaveKind {
    const char* name;
    const char* counter;
    const char* numbers;
    std::vector<std::string> steps;
};

class SaveSafety : public testing::Test {
protected:
    void SetUp() override {
        test::fillInvoiceSettings(dir.folder());
        dir.write("kasacariislemno.vyk", " 41 \r\n");
        dir.write("iadefisno.vyk", " 17 \r\n");
    }

    // Each call builds a separate argument list. Invoices get a fresh distributor file per run,
    // while returns and collections reuse the same fixtures. Every kind writes its output into the
    // program folder.
    std::vector<std::string> save(const SaveKind& kind, const std::string& run, const std::string& output) {
        std::vector<std::string> args = {"--dir", dir.path(), kind.name};
        if (std::string(kind.name) == "invoices")
            args.insert(args.end(), {distributorFile(dir, run), "--company", "MERKEZ"});
        else if (std::string(kind.name) == "returns")
            args.insert(args.end(), {test::fixture("invoice/iade.xml"), "--company", "MERKEZ"});
        else
            args.insert(args.end(), {test::fixture("vouchers/tahsilat.xls"), "--sheet", "Tahsilat"});
        args.insert(args.end(), {"-o", dir.file(output)});
        return args;
    }

    // An invoice document and a cash document side by side come from one save.
    void expectOnePair(const std::string& invoice) {
        // The cash document's name is the invoice name with .xml replaced, so invoices.xml pairs
        // with invoices-KASANAKIT.xml. If either file is missing there is nothing to compare.
        // Otherwise every collected document number must name an invoice in its partner file, so
        // the two files on disk must come from the same save.
        const std::string cash = invoice.substr(0, invoice.size() - 4) + "-KASANAKIT.xml";
        if (!fs::exists(dir.file(invoice)) || !fs::exists(dir.file(cash))) return;
        const auto invoices = matches(test::readBytes(dir.file(invoice)), "<NUMBER>([^<]*)</NUMBER>");
        const auto collected = matches(test::readBytes(dir.file(cash)), "<DOC_NUMBER>([^<]*)</DOC_NUMBER>");
        EXPECT_FALSE(collected.empty());
        for (const auto& n : collected) EXPECT_TRUE(invoices.count(n)) << n << " of " << cash << " not in " << invoice;
    }

    test::TempFolder dir;
};

TEST_F(SaveSafety, AKillAfterAnyRenameNeverGivesANumberOutTwice) {
    const SaveKind kinds[] = {
        {"invoices", "kasacariislemno.vyk", kCashNumbers, {"journal", "counter", "document", "document-2"}},
        {"collections", "kasacariislemno.vyk", kCashNumbers, {"counter", "document"}},
        {"returns", "iadefisno.vyk", kReturnNumbers, {"counter", "document"}},
    };
    // Each kind gets one clean save and then two rounds over its steps: 2×4 + 2×2 + 2×2 gives the
    // 16 kills checked at the end.
    int kills = 0, run = 0;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string target = std::string(kind.name) + ".xml";
        {
            // This first save is not killed, so the target already exists when the killed saves
            // try to replace it.
            CliProcess first(save(kind, "R" + std::to_string(run++), target));
            first.wait();
            ASSERT_TRUE(first.exitedWith(0)) << first.err();
        }
        for (int round = 0; round < 2; ++round) {
            for (const auto& step : kind.steps) {
                SCOPED_TRACE(step);
                const std::int64_t before = counterIn(dir, kind.counter);
                // The killed save writes to the same target. held then records every number at a
                // final path, including whatever the killed save managed to put in place.
                CliProcess killed(save(kind, "R" + std::to_string(run++), target), "kill:" + step);
                killed.wait();
                ASSERT_TRUE(killed.killed()) << killed.err();
                ++kills;
                expectOnePair(target);
                const auto held = heldNumbers(dir.path(), kind.numbers);

                // The recovery save writes to a fresh name, so its numbers can be told apart from
                // the ones already held.
                const std::string next = "next" + std::to_string(run) + ".xml";
                CliProcess after(save(kind, "R" + std::to_string(run++), next));
                after.wait();
                ASSERT_TRUE(after.exitedWith(0)) << after.err();
                EXPECT_NE(after.err().find("yarıda kalmıştı"), std::string::npos) << after.err();
                // Before its counter was stored a save is undone, after it finished.
                const char* outcome = step == "journal" ? "belgeleri yazılmadı" : "belgeleri yerine kondu";
                EXPECT_NE(after.err().find(outcome), std::string::npos) << after.err();
                // The recovery save's numbers are gathered from its document and, for invoices,
                // from its cash partner. None of them may already be held, and the counter may not
                // be lower than it was before the kill.
                auto given = matches(test::readBytes(dir.file(next)), kind.numbers);
                const std::string nextCash = dir.file(next.substr(0, next.size() - 4) + "-KASANAKIT.xml");
                if (fs::exists(nextCash)) given.merge(matches(test::readBytes(nextCash), kind.numbers));
                ASSERT_FALSE(given.empty());
                for (const auto& n : given) EXPECT_FALSE(held.count(n)) << n << " given out twice";
                EXPECT_GE(counterIn(dir, kind.counter), before);
                EXPECT_EQ(temporaryFiles(dir.path()), std::vector<std::string>());
                EXPECT_FALSE(fs::exists(dir.file("kavrel-kayit.jnl")));
                expectOnePair(target);
            }
        }
    }
    EXPECT_EQ(kills, 16);
    std::cout << "[ figures  ] kills tried: " << kills << "\n";
}

TEST_F(SaveSafety, TwoSavesAtOnceShareNoNumber) {
    const SaveKind invoices{"invoices", "kasacariislemno.vyk", kCashNumbers, {}};
    const SaveKind collections{"collections", "kasacariislemno.vyk", kCashNumbers, {}};
    constexpr int kTrials = 20;
    int twice = 0;
    std::set<std::string> all;
    for (int trial = 0; trial < kTrials; ++trial) {
        const std::int64_t before = counterIn(dir, "kasacariislemno.vyk");
        const std::string a = "a" + std::to_string(trial) + ".xml", b = "b" + std::to_string(trial) + ".xml";
        // The second pair of every other trial are two invoice saves.
        CliProcess first(save(invoices, "T" + std::to_string(trial), a));
        // Both processes start before either one is waited on, so they can overlap. Even trials
        // pair the invoice save with a collections save, whose run name is unused.
        CliProcess second(trial % 2 ? save(invoices, "U" + std::to_string(trial), b) : save(collections, "", b));
        first.wait();
        second.wait();
        ASSERT_TRUE(first.exitedWith(0)) << first.err();
        ASSERT_TRUE(second.exitedWith(0)) << second.err();
        const std::string cashA = "a" + std::to_string(trial) + "-KASANAKIT.xml";
        // A collections save puts its cash numbers in b itself, so cashB is b. An invoice save
        // puts them in its -KASANAKIT partner.
        const std::string cashB = trial % 2 ? "b" + std::to_string(trial) + "-KASANAKIT.xml" : b;
        for (const auto& file : {cashA, cashB})
            for (const auto& n : matches(test::readBytes(dir.file(file)), kCashNumbers))
                if (!all.insert(n).second) ++twice;
        const std::int64_t after = counterIn(dir, "kasacariislemno.vyk");
        EXPECT_GT(after, before);
        // The largest string in the set, read as an integer, must not exceed the stored counter.
        // For example, once 000044 has been handed out the counter must be at least 44.
        EXPECT_GE(after, std::stoll(*all.rbegin()));
    }
    EXPECT_EQ(twice, 0);
    std::cout << "[ figures  ] concurrent trials: " << kTrials << ", numbers given out twice: " << twice << "\n";
}

}  // namespace
}  // namespace kavrel
