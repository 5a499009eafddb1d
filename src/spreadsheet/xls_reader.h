#pragma once

#include <string>
#include <string_view>

#include "common/status.h"
#include "spreadsheet/row_collector.h"

namespace kavrel {

// Reads one sheet of an Excel 97-2003 (.xls, BIFF8) workbook into rows of
// cell texts (see readWorksheet).
Status readXlsSheet(const std::string& path, std::string_view sheetName, RowCollector& rows);

}  // namespace kavrel
