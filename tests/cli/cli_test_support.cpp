/*
 * Runs the batch tool in-process for CliRunner. It puts "--dir" and the runner's folder in front
 * of the caller's arguments, uses fresh settings and the runner's fixed clock, and copies the
 * captured stdout and stderr into out and err for the test to read.
 */
#include "cli/cli_test_support.h"

#include <sstream>

#include "cli/run_cli.h"

namespace kavrel::test {

int CliRunner::operator()(const std::vector<std::string>& args) {
    std::ostringstream outStream, errStream;
    std::vector<std::string> all{"--dir", folder_};
    all.insert(all.end(), args.begin(), args.end());
    ProgramSettings settings;  // each run starts as a new process would
    const int status = runCli(all, CliContext{ProgramFolder(folder_), clock, outStream, errStream, settings});
    out = outStream.str();
    err = errStream.str();
    return status;
}

}  // namespace kavrel::test
