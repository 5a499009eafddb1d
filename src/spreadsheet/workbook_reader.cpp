/*
 * Opens a workbook of either Excel format. detectKind peeks at the file's first bytes.
 * readWorksheet then hands the path to the .xlsx or .xls reader, which fills a RowCollector. The
 * collector is moved into the caller's SheetRows only when the read succeeds and at least one
 * value was set.
 */
#include "spreadsheet/workbook_reader.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "spreadsheet/row_collector.h"
#include "spreadsheet/workbook_messages.h"
#include "spreadsheet/xls_reader.h"
#include "spreadsheet/xlsx_reader.h"

namespace kavrel {
namespace {

enum class WorkbookKind { Xlsx, Xls, Other };

// The content decides, so a workbook saved under the other extension still
// opens: .xlsx is a zip archive, .xls an OLE compound file.
Status detectKind(const std::string& path, WorkbookKind& kind) {
    std::ifstream in(path, std::ios::binary);
    // Whatever errno holds after the failed open is turned into the reason shown to the user.
    if (!in) return Status::fail(workbookOpenFailed(path, systemErrorText(errno)));
    char head[8] = {};
    in.read(head, sizeof head);
    // Using gcount means a file shorter than eight bytes is compared only by the bytes it has, so
    // it matches neither signature and becomes Other.
    const std::string_view magic(head, static_cast<std::size_t>(in.gcount()));
    if (magic.starts_with("PK\x03\x04"))
        kind = WorkbookKind::Xlsx;
    else if (magic == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
        kind = WorkbookKind::Xls;
    else
        kind = WorkbookKind::Other;
    return Status::ok();
}

}  // namespace

Status readWorksheet(const std::string& path, std::string_view sheetName, SheetRows& out) {
    // out is cleared first, so a failing call never leaves an earlier sheet's rows in it.
    out = {};
    WorkbookKind kind = WorkbookKind::Other;
    if (Status s = detectKind(path, kind); !s) return s;
    if (kind == WorkbookKind::Other) return Status::fail(workbookNotExcel(path));
    RowCollector rows;
    const Status read =
        kind == WorkbookKind::Xlsx ? readXlsxSheet(path, sheetName, rows) : readXlsSheet(path, sheetName, rows);
    if (!read) return read;
    // A sheet whose reader succeeded but set no cell still fails, naming the sheet.
    if (rows.empty()) return Status::fail(sheetWithoutRows(path, sheetName));
    out = rows.take();
    return Status::ok();
}

}  // namespace kavrel
