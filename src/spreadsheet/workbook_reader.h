#pragma once

#include <string>
#include <string_view>

#include "common/status.h"
#include "spreadsheet/sheet_rows.h"

namespace kavrel {

// Reads one worksheet of an Excel workbook, .xlsx (Excel 2007 and later) or
// .xls (Excel 97-2003), chosen by the file's content rather than its name.
//
// Cells become text: a text cell as it stands, a number in its short form
// with a decimal comma ("1250,5"), a cell whose number format shows a date as
// month/day/year with the time after a blank ("5/9/2024 10:15:00", no time
// at midnight, only the time for a value below one day), a formula by its
// last calculated value, a truth value as "DOĞRU"/"YANLIŞ", an error as
// Excel shows it ("#DIV/0!").
//
// The sheet is found by its exact name, else by the name ignoring the case of
// the letters A-Z. A workbook that cannot be read, a missing sheet and a
// sheet without any value fail with a Turkish message naming the file and
// the sheet.
Status readWorksheet(const std::string& path, std::string_view sheetName, SheetRows& out);

}  // namespace kavrel
