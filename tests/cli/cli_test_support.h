#pragma once

#include <string>
#include <vector>

#include "testsupport/fixed_clock.h"

namespace kavrel::test {

// Runs kavrel-cli in this process on one program folder (given as --dir)
// with a fixed clock, so documents compare byte for byte; keeps what the
// last run printed.
class CliRunner {
public:
    explicit CliRunner(std::string folder) : folder_(std::move(folder)) {}

    int operator()(const std::vector<std::string>& args);

    std::string out, err;
    FixedClock clock;

private:
    std::string folder_;
};

}  // namespace kavrel::test
