// Counter files that exist but cannot be used stop every command that reads
// them, name the file, tell what to do and are left as they are.

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "common/counter_file.h"
#include "counters/cli_process.h"
#include "invoice/invoice_test_support.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

namespace fs = std::filesystem;

// Single quotes keep a path with spaces as one shell argument.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

// Directory and NoReadPermission keep valid bytes (" 5000 \r\n"), so the failure comes from the
// path itself, not from its content.
enum class Damage { Empty, Blanks, NotANumber, Largest, Directory, NoReadPermission };

struct Case {
    const char* command;  // after --dir; {OUT} is the output file
    const char* counter;
    Damage damage;
};

const char* damageName(Damage d) {
    switch (d) {
        case Damage::Empty:
            return "empty";
        case Damage::Blanks:
            return "blanks";
        case Damage::NotANumber:
            return "not-a-number";
        case Damage::Largest:
            return "largest";
        case Damage::Directory:
            return "directory";
        case Damage::NoReadPermission:
            return "no-read-permission";
    }
    return "";
}

const char* damagedBytes(Damage d) {
    switch (d) {
        case Damage::Empty:
            return "";
        case Damage::Blanks:
            return "  \r\n\r\n";
        case Damage::NotANumber:
            return "5000a\r\n";
        case Damage::Largest:
            // The largest 64-bit value, so no next number can follow it.
            return " 9223372036854775807 \r\n";
        default:
            return " 5000 \r\n";
    }
}

class DamagedCounter : public testing::TestWithParam<Case> {
protected:
    // Both counters start valid; each case damages only the one its command reads.
    void SetUp() override {
        test::fillInvoiceSettings(dir.folder());
        dir.write("kasacariislemno.vyk", " 41 \r\n");
        dir.write("iadefisno.vyk", " 17 \r\n");
    }

    test::TempFolder dir;
};

TEST_P(DamagedCounter, StopsWithAClearMessageAndKeepsTheFile) {
    const Case& c = GetParam();
    const std::string counter = dir.file(c.counter);
    if (c.damage == Damage::Directory) {
        // A folder takes the counter's place under the same name.
        fs::remove(counter);
        fs::create_directory(counter);
    } else {
        dir.write(c.counter, damagedBytes(c.damage));
    }
    std::string command = "--dir " + quoted(dir.path()) + " " + c.command;
    // 5 is the length of "{OUT}", which becomes the quoted output path inside the folder.
    command.replace(command.find("{OUT}"), 5, quoted(dir.file("cikti.xml")));
    std::string out, err;
    int status = 0;
    if (c.damage == Damage::NoReadPermission) {
        // Root reads whatever the permissions say, so the tool runs as nobody
        // over a folder it may write in.
        for (const auto& e : fs::directory_iterator(dir.path())) ::chmod(e.path().c_str(), 0666);
        ::chmod(dir.path().c_str(), 0777);
        ::chmod(counter.c_str(), 0);
        status = test::runCliUnprivileged(command, out, err);
        ::chmod(counter.c_str(), 0644);
    } else {
        status = test::runCli(command, out, err);
    }

    // Every damage must give exit status 1, a message on stderr that names the counter path and
    // asks for the last used number, nothing on stdout, and no output file, neither the main one
    // nor the -KASANAKIT one.
    EXPECT_EQ(status, 1) << err;
    EXPECT_NE(err.find(counter), std::string::npos) << err;
    EXPECT_NE(err.find("son kullanılan numarayı yazınız"), std::string::npos) << err;
    EXPECT_EQ(out, "");
    EXPECT_FALSE(fs::exists(dir.file("cikti.xml")));
    EXPECT_FALSE(fs::exists(dir.file("cikti-KASANAKIT.xml")));
    // The damaged counter is left exactly as it was.
    if (c.damage == Damage::Directory)
        EXPECT_TRUE(fs::is_directory(counter));
    else
        EXPECT_EQ(test::readBytes(counter), damagedBytes(c.damage));
}

std::vector<Case> cases() {
    // Each command is paired with the counter it reads. Six commands times six kinds of damage
    // give 36 cases.
    const std::pair<const char*, const char*> commands[] = {
        {"collections '" KAVREL_FIXTURES "/vouchers/tahsilat.xls' --sheet Tahsilat -o {OUT}", "kasacariislemno.vyk"},
        {"collections '" KAVREL_FIXTURES "/vouchers/tahsilat.xls' --sheet Tahsilat --list -o {OUT}",
         "kasacariislemno.vyk"},
        {"invoices '" KAVREL_FIXTURES "/invoice/ornek.bif' --company MERKEZ -o {OUT}", "kasacariislemno.vyk"},
        {"invoices '" KAVREL_FIXTURES "/invoice/ornek.bif' --list -o {OUT}", "kasacariislemno.vyk"},
        {"returns '" KAVREL_FIXTURES "/invoice/iade.xml' --company MERKEZ -o {OUT}", "iadefisno.vyk"},
        {"returns '" KAVREL_FIXTURES "/invoice/iade.xml' --list -o {OUT}", "iadefisno.vyk"},
    };
    std::vector<Case> all;
    for (const auto& [command, counter] : commands)
        for (Damage d : {Damage::Empty, Damage::Blanks, Damage::NotANumber, Damage::Largest, Damage::Directory,
                         Damage::NoReadPermission})
            all.push_back({command, counter, d});
    return all;
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    // The index is command*6 + damage, so index 7 is the second command with Blanks and is named
    // "7_blanks". Hyphens become underscores because test names allow only letters, digits and
    // underscores.
    std::string name = std::to_string(info.index) + "_" + damageName(info.param.damage);
    for (char& ch : name)
        if (ch == '-') ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Commands, DamagedCounter, testing::ValuesIn(cases()), caseName);

TEST(CounterFile, OnlyAMissingFileStartsAtZero) {
    test::TempFolder dir;
    // The preset 7 and false show that both fields are overwritten: a missing file gives 0 with
    // missing true.
    CounterValue read{7, false};
    ASSERT_TRUE(readCounterFile(dir.folder(), "sayac.vyk", CounterLine::First, read));
    EXPECT_EQ(read.value, 0);
    EXPECT_TRUE(read.missing);
    dir.write("sayac.vyk", " 9223372036854775806 \r\n");
    ASSERT_TRUE(readCounterFile(dir.folder(), "sayac.vyk", CounterLine::First, read));
    EXPECT_EQ(read.value, 9223372036854775806);
    EXPECT_FALSE(read.missing);
    dir.write("sayac.vyk", " 3 \r\n 41 \r\n\r\n");
    // With CounterLine::Last the trailing empty line is passed over and 41 is read.
    ASSERT_TRUE(readCounterFile(dir.folder(), "sayac.vyk", CounterLine::Last, read));
    EXPECT_EQ(read.value, 41);
}

TEST(CounterFile, NumberingPastTheLargestNumberIsRefused) {
    test::TempFolder dir;
    // Counting on from 9223372036854775805 by 2 reaches the largest 64-bit value exactly and is
    // allowed. By 3 it would go one past and is refused, with a message that names the file.
    EXPECT_TRUE(checkCounterRoom(dir.folder(), "sayac.vyk", 9223372036854775805, 2));
    const Status s = checkCounterRoom(dir.folder(), "sayac.vyk", 9223372036854775805, 3);
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find(dir.file("sayac.vyk")), std::string::npos);
}

}  // namespace
}  // namespace kavrel
