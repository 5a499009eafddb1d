/*
 * Lets tests stop a save at a named step through the KAVREL_FAULT environment variable, which is
 * read again on every call.
 */
#include "common/fault_point.h"

#include <csignal>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace kavrel {

void faultPoint(std::string_view step) {
    const char* fault = std::getenv("KAVREL_FAULT");
    if (fault == nullptr) return;
    const std::string_view value(fault);
    const auto colon = value.find(':');
    // The step must equal the whole text after the first colon; with no colon, another step or an
    // unknown action, nothing happens.
    if (colon == std::string_view::npos || value.substr(colon + 1) != step) return;
    const std::string_view action = value.substr(0, colon);
    if (action == "kill") ::raise(SIGKILL);
    if (action == "pause") ::sleep(30);
}

}  // namespace kavrel
