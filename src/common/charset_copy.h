#pragma once

#include <string>

#include "common/status.h"

namespace kavrel {

// Copies a UTF-8 text file into a Windows-1254 text file line by line, each
// line ended by CR LF (input lines end at CR LF, CR or LF; a byte-order mark
// is dropped). A character Windows-1254 cannot hold becomes "?", as in state
// files. The target is created or replaced whole.
Status dosyakarakterseti(const std::string& source, const std::string& target);

}  // namespace kavrel
