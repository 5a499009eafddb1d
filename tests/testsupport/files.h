#pragma once

#include <string>

namespace kavrel::test {

// Raw bytes of a file; fails the running test when it cannot be read.
std::string readBytes(const std::string& path);

// Path of a committed fixture below tests/fixtures.
std::string fixture(const std::string& relative);

// Shows the first difference of two byte strings, for failure messages.
std::string firstDifference(const std::string& expected, const std::string& actual);

// Runs kavrel-cli with arguments (already shell-quoted); returns its exit
// status and fills stdout and stderr.
int runCli(const std::string& arguments, std::string& out, std::string& err);

}  // namespace kavrel::test
