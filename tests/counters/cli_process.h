#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace kavrel::test {

// A kavrel-cli run as a child process, its output kept in files, so tests
// can run several at once or stop one at a fault point.
class CliProcess {
public:
    // `fault` becomes KAVREL_FAULT when not empty.
    CliProcess(const std::vector<std::string>& arguments, const std::string& fault = {});
    ~CliProcess();
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    pid_t pid() const { return pid_; }
    void wait();                        // until it ends
    bool exitedWith(int status) const;  // ended normally with this status
    bool killed() const;                // ended by SIGKILL
    std::string out() const;
    std::string err() const;

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool done_ = false;
    std::string outFile_, errFile_;
};

// Runs kavrel-cli (arguments already shell-quoted) as the unprivileged user
// nobody when the test runs as root, for whom permissions do not stop reads
// or writes; otherwise as the test's user. Returns the exit status.
int runCliUnprivileged(const std::string& arguments, std::string& out, std::string& err);

}  // namespace kavrel::test
