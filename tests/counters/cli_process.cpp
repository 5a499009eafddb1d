/*
 * Helpers for running kavrel-cli, the program at KAVREL_CLI. CliProcess forks a child that execs
 * the tool with stdout and stderr sent to temporary files and KAVREL_FAULT set or cleared. wait
 * reaps the child, and exitedWith and killed read its status only after that. The destructor kills
 * a child that was never waited for and removes both files. runCliUnprivileged, when run as root,
 * runs the tool through setpriv as uid and gid 65534, using copies of the tool and fixtures in a
 * folder anyone may read.
 */
#include "counters/cli_process.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "testsupport/files.h"

namespace kavrel::test {

CliProcess::CliProcess(const std::vector<std::string>& arguments, const std::string& fault) {
    // The process id plus this counter keeps output file names apart between parallel test
    // processes and between objects in one process.
    static std::atomic<int> serial{0};
    const auto dir = std::filesystem::temp_directory_path();
    const std::string base =
        (dir / ("kavrel-cli-run-" + std::to_string(::getpid()) + "-" + std::to_string(serial++))).string();
    outFile_ = base + ".out";
    errFile_ = base + ".err";
    std::vector<std::string> args = {KAVREL_CLI};
    args.insert(args.end(), arguments.begin(), arguments.end());
    pid_ = ::fork();
    // The parent returns here, and so does a failed fork, where pid_ is -1. Only the child goes on
    // to the redirect and exec.
    if (pid_ != 0) return;
    const int out = ::open(outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(out, 1);
    ::dup2(err, 2);
    // Unsetting clears any KAVREL_FAULT inherited from the test's own environment.
    if (fault.empty())
        ::unsetenv("KAVREL_FAULT");
    else
        ::setenv("KAVREL_FAULT", fault.c_str(), 1);
    // Builds a null-terminated argv over the prepared strings. If execv returns, _exit(127) ends
    // the child without running the parent's exit handlers.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

CliProcess::~CliProcess() {
    // A child that was never waited for is killed and then reaped so it does not outlive the
    // object.
    if (!done_ && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        wait();
    }
    std::filesystem::remove(outFile_);
    std::filesystem::remove(errFile_);
}

void CliProcess::wait() {
    if (done_ || pid_ <= 0) return;
    // waitpid is retried only on EINTR; after any other error done_ is still set and status_ keeps
    // its last value.
    while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    done_ = true;
}

// Both status checks are false until wait has run.
bool CliProcess::exitedWith(int status) const { return done_ && WIFEXITED(status_) && WEXITSTATUS(status_) == status; }

bool CliProcess::killed() const { return done_ && WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL; }

std::string CliProcess::out() const { return readBytes(outFile_); }

std::string CliProcess::err() const { return readBytes(errFile_); }

namespace {

// The build and source trees may sit where nobody cannot reach them (a
// checkout below /root), so the tool and the fixtures it reads are copied
// once into a folder everyone may read.
struct UnprivilegedCopies {
    std::string folder, cli, fixtures;

    UnprivilegedCopies() {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "kavrel-nobody-XXXXXX").string();
        // If mkdtemp fails, every path stays empty and nothing is copied. mkdtemp creates the
        // folder as 0700, so the chmod opens it to others.
        if (::mkdtemp(pattern.data()) == nullptr) return;
        folder = pattern;
        ::chmod(folder.c_str(), 0755);
        cli = folder + "/kavrel-cli";
        fixtures = folder + "/fixtures";
        fs::copy_file(KAVREL_CLI, cli);
        // The copy must be readable and executable by others so uid 65534 can run it.
        fs::permissions(cli, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
        fs::copy(KAVREL_FIXTURES, fixtures, fs::copy_options::recursive);
        // Copied files keep their source modes, so each one is reset: 0755 for folders, 0644 for
        // files.
        for (const auto& e : fs::recursive_directory_iterator(fixtures))
            ::chmod(e.path().c_str(), e.is_directory() ? 0755 : 0644);
        ::chmod(fixtures.c_str(), 0755);
    }
    ~UnprivilegedCopies() {
        // The error_code overload keeps remove_all from throwing in a destructor.
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
};

}  // namespace

int runCliUnprivileged(const std::string& arguments, std::string& out, std::string& err) {
    // A user who is not root already meets permission checks, so the normal run is enough.
    if (::geteuid() != 0) return runCli(arguments, out, err);
    // Static, so the copies are made once per test process and removed when it exits.
    static const UnprivilegedCopies copies;
    std::string args = arguments;
    // Every occurrence of the fixture path in the argument string is pointed at the readable copy.
    for (std::size_t at = args.find(KAVREL_FIXTURES); at != std::string::npos; at = args.find(KAVREL_FIXTURES, at))
        args.replace(at, std::string_view(KAVREL_FIXTURES).size(), copies.fixtures);
    const std::string base =
        (std::filesystem::temp_directory_path() / ("kavrel-nobody-" + std::to_string(::getpid()))).string();
    // setpriv switches the real and effective ids to 65534 and clears the supplementary groups.
    // The arguments go to the shell as given, since the caller has quoted them already.
    const std::string line = "setpriv --reuid=65534 --regid=65534 --clear-groups '" + copies.cli + "' " + args;
    const int status = std::system((line + " >'" + base + ".out' 2>'" + base + ".err'").c_str());
    out = readBytes(base + ".out");
    err = readBytes(base + ".err");
    std::filesystem::remove(base + ".out");
    std::filesystem::remove(base + ".err");
    // -1 means the shell did not exit normally, for example when it was killed by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace kavrel::test
