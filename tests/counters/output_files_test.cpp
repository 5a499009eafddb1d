// How outputs and counters land on disk: new files follow the umask, an
// existing file keeps its mode, a symbolic link is written through to its
// target, and reading needs only read access to the program folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "common/atomic_file.h"
#include "counters/cli_process.h"
#include "invoice/invoice_test_support.h"
#include "testsupport/files.h"
#include "testsupport/temp_folder.h"

namespace kavrel {
namespace {

namespace fs = std::filesystem;

// Checks how writeFileAtomically and the command-line program place files on disk, with each test
// in its own test::TempFolder. The single-file tests set a umask through UmaskScope, write a file,
// and then read back its mode bits with modeOf and its bytes with test::readBytes. BatchOutputs
// seeds a settings folder with two counter files at 41 and 17, and runs the program through cli,
// which puts the quoted --dir of that folder in front of every command. The read-only tests remove
// write bits with makeReadOnly and run the program unprivileged, then give the folder its write
// access back at the end.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

// A failed stat is reported as a test failure that names the path, and the call still returns bits
// from the zeroed struct, so a missing file shows as mode 0. The mask 07777 keeps the permission,
// setuid, setgid and sticky bits and drops the file-type bits.
mode_t modeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Sets the process umask for its own lifetime and then restores the mask that ::umask returned at
// construction, so later tests in the same process see the mask they started with.
class UmaskScope {
public:
    explicit UmaskScope(mode_t mask) : saved_(::umask(mask)) {}
    ~UmaskScope() { ::umask(saved_); }

private:
    mode_t saved_;
};

// Each mask gets a fresh file name that carries the mask in decimal, for example 022 is 18 and
// gives yeni18.xml, so no write reuses an existing file's mode. The expected mode is 0666 with the
// mask bits cleared: 022 gives 0644, 077 gives 0600 and 002 gives 0664.
TEST(OutputFiles, NewFilesFollowTheUmask) {
    test::TempFolder dir;
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        UmaskScope scope(mask);
        const std::string path = dir.file("yeni" + std::to_string(mask) + ".xml");
        ASSERT_TRUE(writeFileAtomically(path, "x"));
        EXPECT_EQ(modeOf(path), 0666 & ~mask) << std::oct << mask;
    }
}

TEST(OutputFiles, AnExistingFileKeepsItsMode) {
    test::TempFolder dir;
    UmaskScope scope(022);
    const std::string path = dir.write("kasa.xml", "eski");
    ::chmod(path.c_str(), 0600);
    // A new file under umask 022 would get 0644, so keeping 0600 shows the existing mode was
    // carried over to the replacement, and the content check shows that the replacement happened.
    ASSERT_TRUE(writeFileAtomically(path, "yeni"));
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(test::readBytes(path), "yeni");
}

TEST(OutputFiles, ASymbolicLinkIsWrittenThrough) {
    test::TempFolder dir;
    fs::create_directory(dir.file("asil"));
    const std::string target = dir.write("asil/kasa.xml", "eski");
    // The link target is relative, so it resolves from the folder that holds the link.
    fs::create_symlink("asil/kasa.xml", dir.file("kasa.xml"));
    ASSERT_TRUE(writeFileAtomically(dir.file("kasa.xml"), "yeni"));
    EXPECT_TRUE(fs::is_symlink(dir.file("kasa.xml")));
    EXPECT_EQ(test::readBytes(target), "yeni");
    // A link whose target does not exist yet creates the target.
    fs::create_symlink("asil/yok.xml", dir.file("yok.xml"));
    ASSERT_TRUE(writeFileAtomically(dir.file("yok.xml"), "ilk"));
    EXPECT_TRUE(fs::is_symlink(dir.file("yok.xml")));
    EXPECT_EQ(test::readBytes(dir.file("asil/yok.xml")), "ilk");
}

TEST(OutputFiles, TemporaryFilesOfDeadProcessesAreRemovedByTheNextWriteInTheFolder) {
    test::TempFolder dir;
    // A process id that is surely gone: a child that has been waited for.
    const pid_t child = ::fork();
    // The child leaves at once through _exit. After waitpid reaps it, its id belongs to no child
    // of this test.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // Temporary names follow <target>.kavrel-<pid>-<suffix>. The four files cover a dead writer of
    // the same target, a live writer of the same target (this test's own pid), a dead writer of
    // another target in the same folder, and a name with no numeric pid.
    const std::string dead = dir.write("kasa.xml.kavrel-" + std::to_string(child) + "-abcdef", "yarım");
    const std::string alive = dir.write("kasa.xml.kavrel-" + std::to_string(::getpid()) + "-abcdef", "yazılıyor");
    const std::string other = dir.write("cari.xml.kavrel-" + std::to_string(child) + "-abcdef", "başka belge");
    const std::string notOurs = dir.write("cari.xml.kavrel-yedek", "kullanıcının dosyası");
    ASSERT_TRUE(writeFileAtomically(dir.file("kasa.xml"), "x"));
    // Leftovers of dead writers are removed whichever target they were for. The live writer's file
    // and the name without a pid stay.
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_FALSE(fs::exists(other));
    EXPECT_TRUE(fs::exists(alive));
    EXPECT_TRUE(fs::exists(notOurs));
}

// Counter files hold a number with a leading space and a CRLF ending. The values 41 and 17 are the
// starting points that the later checks count from.
class BatchOutputs : public testing::Test {
protected:
    void SetUp() override {
        test::fillInvoiceSettings(dir.folder());
        dir.write("kasacariislemno.vyk", " 41 \r\n");
        dir.write("iadefisno.vyk", " 17 \r\n");
    }
    // Returns the program's exit code and leaves its output in out and err for the checks that
    // follow.
    int cli(const std::string& arguments) {
        return test::runCli("--dir " + quoted(dir.path()) + " " + arguments, out, err);
    }
    test::TempFolder dir;
    std::string out, err;
};

TEST_F(BatchOutputs, CounterAndOutputLinksAreWrittenThroughWithTheirModes) {
    fs::create_directory(dir.file("gercek"));
    const std::string counter = dir.write("gercek/sayac.vyk", " 41 \r\n");
    ::chmod(counter.c_str(), 0640);
    fs::remove(dir.file("kasacariislemno.vyk"));
    fs::create_symlink("gercek/sayac.vyk", dir.file("kasacariislemno.vyk"));
    const std::string output = dir.write("gercek/kasa.xml", "eski");
    ::chmod(output.c_str(), 0600);
    fs::create_symlink("gercek/kasa.xml", dir.file("kasa.xml"));

    ASSERT_EQ(cli("collections " + quoted(test::fixture("vouchers/tahsilat.xls")) + " --sheet Tahsilat -o " +
                  quoted(dir.file("kasa.xml"))),
              0)
        << err;
    EXPECT_TRUE(fs::is_symlink(dir.file("kasacariislemno.vyk")));
    EXPECT_TRUE(fs::is_symlink(dir.file("kasa.xml")));
    // The collections run over the Tahsilat sheet takes the counter from 41 to 44, and its first
    // row gets 42, so the output holds NT000042. Both values reach the link targets, and both
    // links survive with their targets' modes unchanged.
    EXPECT_EQ(test::readBytes(counter), " 44 \r\n");
    EXPECT_NE(test::readBytes(output).find("NT000042"), std::string::npos);
    EXPECT_EQ(modeOf(counter), 0640);
    EXPECT_EQ(modeOf(output), 0600);
}

void makeReadOnly(const test::TempFolder& dir) {
    // The change is not recursive: a subfolder itself becomes 0444, but the files inside it keep
    // their modes.
    for (const auto& e : fs::directory_iterator(dir.path())) ::chmod(e.path().c_str(), 0444);
    ::chmod(dir.path().c_str(), 0555);
}

TEST_F(BatchOutputs, ListingNeedsOnlyReadAccessToTheProgramFolder) {
    const std::string commands[] = {
        "invoices " + quoted(test::fixture("invoice/ornek.bif")) + " --list",
        "returns " + quoted(test::fixture("invoice/iade.xml")) + " --list",
        "collections " + quoted(test::fixture("vouchers/tahsilat.xls")) + " --sheet Tahsilat --list",
    };
    std::vector<std::string> expected;
    for (const auto& c : commands) {
        ASSERT_EQ(cli(c), 0) << c << err;
        expected.push_back(out);
    }
    // With iadefatura.vyk removed and the folder locked, each unprivileged run must print the same
    // listing it printed from the writable folder, and it must do so without creating that file.
    fs::remove(dir.file("iadefatura.vyk"));
    makeReadOnly(dir);
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        EXPECT_EQ(test::runCliUnprivileged("--dir " + quoted(dir.path()) + " " + commands[i], out, err), 0)
            << commands[i] << "\n"
            << err;
        // The two message fragments checked in err must not appear in a read-only run.
        EXPECT_EQ(out, expected[i]) << commands[i];
        EXPECT_EQ(err.find("okunamadı"), std::string::npos) << err;
        EXPECT_EQ(err.find("yazılamadı"), std::string::npos) << err;
    }
    ::chmod(dir.path().c_str(), 0755);
}

// A save that cannot record its numbers in the program folder writes no
// document: the next run would give the same numbers out again.
TEST_F(BatchOutputs, ASaveInAProgramFolderThatCannotBeWrittenWritesNothing) {
    test::TempFolder outputs;
    ::chmod(outputs.path().c_str(), 0777);
    // The output folder is writable by everyone, so only the locked program folder can stop the
    // save.
    makeReadOnly(dir);
    // The run must exit with 1, and the output folder must still be empty. The counter is read
    // again only after write access is back, and it must still be 41.
    EXPECT_EQ(test::runCliUnprivileged("--dir " + quoted(dir.path()) + " collections " +
                                           quoted(test::fixture("vouchers/tahsilat.xls")) + " --sheet Tahsilat -o " +
                                           quoted(outputs.file("kasa.xml")),
                                       out, err),
              1)
        << err;
    EXPECT_NE(err.find("Hiçbir şey yazılmadı"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_empty(outputs.path()));
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(test::readBytes(dir.file("kasacariislemno.vyk")), " 41 \r\n");
}

}  // namespace
}  // namespace kavrel
