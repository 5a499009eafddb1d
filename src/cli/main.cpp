// kavrel-cli: the conversions of the desktop program, run from a script.

#include <iostream>
#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "common/clock.h"
#include "common/save_lock.h"

int main(int argc, char** argv) {
    kavrel::setLockHolder(kavrel::LockHolder::BatchTool);
    const kavrel::SystemClock clock;
    kavrel::ProgramSettings settings;
    const kavrel::CliContext context{kavrel::ProgramFolder::ofExecutable(), clock, std::cout, std::cerr, settings};
    return kavrel::runCli(std::vector<std::string>(argv + 1, argv + argc), context);
}
