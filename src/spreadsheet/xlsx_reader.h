#pragma once

#include <string>
#include <string_view>

#include "common/status.h"
#include "spreadsheet/row_collector.h"

namespace kavrel {

// Reads one sheet of an .xlsx workbook into rows of cell texts (see
// readWorksheet).
Status readXlsxSheet(const std::string& path, std::string_view sheetName, RowCollector& rows);

}  // namespace kavrel
