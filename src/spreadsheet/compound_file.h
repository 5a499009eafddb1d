#pragma once

#include <string>

#include "common/status.h"

namespace kavrel {

// Takes the workbook stream out of an Excel 97-2003 file (an OLE compound
// file). A password-protected workbook of either kind, a workbook older than
// Excel 97 and a compound file without a workbook fail with a message naming
// the file.
Status readWorkbookStream(const std::string& path, std::string& stream);

}  // namespace kavrel
