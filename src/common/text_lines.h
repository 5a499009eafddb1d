#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/status.h"

namespace kavrel {

// Splits raw text into lines. A line ends at CR LF, CR or LF; the end is not
// part of the line. A final line end does not start another (empty) line.
std::vector<std::string_view> splitLines(std::string_view text);

// Reads a whole file as raw bytes. On failure the status names the path and reason.
Status readWholeFile(const std::string& path, std::string& bytes);

}  // namespace kavrel
