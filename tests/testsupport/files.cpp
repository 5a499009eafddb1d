/*
 * Helpers for byte-exact file checks. They read raw files, locate committed fixtures, and describe
 * where two byte strings first differ. They also run the command-line program and capture its
 * output through temporary files.
 */
#include "testsupport/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace kavrel::test {

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // EXPECT rather than ASSERT lets the test go on, and an unreadable file then yields an empty
    // string.
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string fixture(const std::string& relative) { return std::string(KAVREL_FIXTURES) + "/" + relative; }

std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::size_t i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
    // When one string is a prefix of the other, the loop stops at its end. The pair is then
    // reported as differing at the shorter length, not as identical.
    if (i == expected.size() && i == actual.size()) return "identical";
    const auto around = [i](const std::string& s) {
        // The excerpt starts up to 40 bytes before the difference and is 80 bytes long. A
        // difference at byte 100 shows bytes 60 to 139 of each string.
        const std::size_t from = i < 40 ? 0 : i - 40;
        return s.substr(from, 80);
    };
    return "first difference at byte " + std::to_string(i) + "\nexpected: ..." + around(expected) +
           "...\nactual:   ..." + around(actual) + "...";
}

int runCli(const std::string& arguments, std::string& out, std::string& err) {
    const auto dir = std::filesystem::temp_directory_path();
    // The process id keeps test processes running at the same time from sharing capture files.
    const std::string outFile = (dir / ("kavrel-cli-out-" + std::to_string(::getpid()))).string();
    const std::string errFile = outFile + ".err";
    const std::string command =
        std::string("'") + KAVREL_CLI + "' " + arguments + " >'" + outFile + "' 2>'" + errFile + "'";
    const int status = std::system(command.c_str());
    out = readBytes(outFile);
    err = readBytes(errFile);
    std::filesystem::remove(outFile);
    std::filesystem::remove(errFile);
    // A run ended by a signal gives -1 instead of an exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace kavrel::test
