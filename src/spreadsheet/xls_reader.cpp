#include "spreadsheet/xls_reader.h"

#include <map>
#include <vector>

#include "spreadsheet/biff_records.h"
#include "spreadsheet/cell_text.h"
#include "spreadsheet/compound_file.h"
#include "spreadsheet/workbook_messages.h"

namespace kavrel {
namespace {

constexpr std::uint16_t kBiff8 = 0x0600;
constexpr std::uint16_t kWorkbookGlobals = 0x0005;
constexpr std::uint16_t kWorksheet = 0x0010;

// What the workbook globals say about the sheets and their cells.
struct Globals {
    bool date1904 = false;
    std::map<int, std::string> formatCodes;  // custom number formats by id
    std::vector<int> cellFormats;            // number format id of each XF
    std::vector<std::string> sheetNames;
    std::vector<std::size_t> sheetOffsets;
    std::vector<std::string> strings;

    bool isDate(std::size_t xf) const {
        if (xf >= cellFormats.size()) return false;
        const auto code = formatCodes.find(cellFormats[xf]);
        return code != formatCodes.end() ? isDateFormatCode(code->second) : isBuiltInDateFormat(cellFormats[xf]);
    }
};

std::string blankRecordAt(const BiffRecord& rec) {
    return std::to_string(rec.offset) + ". baytta sıfırlarla dolu kayıt";
}

// The first record must open a BIFF8 substream of the given kind.
Status checkBof(const BiffRecord& bof, std::uint16_t kind, const std::string& path) {
    BiffReader r(bof.data);
    const std::uint16_t version = r.u16();
    const std::uint16_t type = r.u16();
    if (bof.type != biff::kBof) return Status::fail(workbookNotExcel(path));
    if (version != kBiff8) return Status::fail(workbookTooOld(path));
    if (type != kind) return Status::fail(workbookDamaged(path, "sayfa başlangıcı beklenirken başka kayıt"));
    return Status::ok();
}

// The table holds exactly its count of texts; bytes left over mean that a
// part of it was overwritten and the texts read are not the ones written.
Status readStrings(std::vector<std::string_view> pieces, const std::string& path, Globals& g) {
    BiffReader r(std::move(pieces));
    r.skip(4);
    const std::uint32_t count = r.u32();
    for (std::uint32_t i = 0; i < count && !r.failed(); ++i) g.strings.push_back(r.unicodeString());
    return r.failed() || !r.atEnd() ? Status::fail(workbookDamaged(path, "paylaşılan metin tablosu")) : Status::ok();
}

void readGlobalRecord(const BiffRecord& rec, Globals& g) {
    BiffReader r(rec.data);
    if (rec.type == biff::kDateMode) {
        g.date1904 = r.u16() == 1;
    } else if (rec.type == biff::kFormat) {
        const int id = r.u16();
        g.formatCodes[id] = r.unicodeString();
    } else if (rec.type == biff::kXf) {
        r.skip(2);
        g.cellFormats.push_back(r.u16());
    } else if (rec.type == biff::kBoundSheet) {
        const std::size_t offset = r.u32();
        r.skip(1);
        const bool worksheet = r.u8() == 0;
        std::string name = r.unicodeString(true);
        if (worksheet) {
            g.sheetNames.push_back(std::move(name));
            g.sheetOffsets.push_back(offset);
        }
    }
}

Status readGlobals(std::string_view stream, const std::string& path, Globals& g) {
    std::vector<BiffRecord> records;
    BiffRecords walk(stream, 0);
    for (BiffRecord rec; walk.next(rec);) {
        records.push_back(rec);
        if (rec.type == biff::kEof) break;
    }
    if (records.empty()) return Status::fail(workbookNotExcel(path));
    if (Status s = checkBof(records.front(), kWorkbookGlobals, path); !s) return s;
    if (records.back().type != biff::kEof)
        return Status::fail(workbookDamaged(path, "kitap bilgileri yarıda kesilmiş"));
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (isBlankRecord(records[i])) return Status::fail(workbookDamaged(path, blankRecordAt(records[i])));
        if (records[i].type == biff::kFilePass) return Status::fail(workbookEncrypted(path));
        if (records[i].type != biff::kSst) {
            readGlobalRecord(records[i], g);
            continue;
        }
        std::vector<std::string_view> pieces{records[i].data};
        while (i + 1 < records.size() && records[i + 1].type == biff::kContinue) pieces.push_back(records[++i].data);
        if (Status s = readStrings(std::move(pieces), path, g); !s) return s;
    }
    return Status::ok();
}

// Turns the cell records of one worksheet substream into texts.
class SheetCells {
public:
    SheetCells(const Globals& g, RowCollector& rows) : g_(g), rows_(rows) {}

    // What made a cell unreadable; empty while all is well.
    const std::string& damage() const { return damage_; }

    void record(const BiffRecord& rec) {
        if (rec.data.size() < minimumSize(rec.type)) {
            damage_ = std::to_string(rec.offset) + ". baytta eksik hücre kaydı";
            return;
        }
        BiffReader r(rec.data);
        if (rec.type == biff::kString) {
            if (pending_) text(pendingRow_, pendingColumn_, r);
            pending_ = false;
            return;
        }
        // Only a shared or array formula's records may stand between a
        // formula and the text it gave.
        if (rec.type != biff::kShrFmla && rec.type != biff::kArray && rec.type != biff::kTable) pending_ = false;
        if (rec.type == biff::kMulRk) return mulRk(r, rec.data.size());
        const std::size_t row = r.u16(), column = r.u16(), xf = r.u16();
        switch (rec.type) {
            case biff::kNumber:
                return number(row, column, xf, r.f64());
            case biff::kRk:
                return number(row, column, xf, rkValue(r.u32()));
            case biff::kLabelSst:
                return sharedString(row, column, r.u32());
            case biff::kLabel:
            case biff::kRString:
                return text(row, column, r);
            case biff::kBoolErr: {
                const std::uint8_t value = r.u8();
                return boolErr(row, column, value, r.u8());
            }
            case biff::kFormula:
                return formula(row, column, xf, r);
            default:
                return;
        }
    }

private:
    // The fixed part of each cell record; a shorter one was cut or overwritten.
    static std::size_t minimumSize(std::uint16_t type) {
        switch (type) {
            case biff::kNumber:
                return 14;
            case biff::kRk:
            case biff::kLabelSst:
                return 10;
            case biff::kLabel:
            case biff::kRString:
                return 9;
            case biff::kBoolErr:
                return 8;
            case biff::kFormula:
                return 20;
            case biff::kMulRk:
                return 6;
            case biff::kString:
                return 3;
            default:
                return 0;
        }
    }

    // A text held in the record itself rather than in the shared table.
    void text(std::size_t row, std::size_t column, BiffReader& r) {
        std::string value = r.unicodeString();
        if (r.failed())
            damage_ = cellReference(row, column) + " hücresinin metni yarıda kesilmiş";
        else
            rows_.set(row, column, std::move(value));
    }

    void number(std::size_t row, std::size_t column, std::size_t xf, double value) {
        rows_.set(row, column, numberCellText(value, g_.isDate(xf), g_.date1904));
    }

    void mulRk(BiffReader& r, std::size_t size) {
        const std::size_t row = r.u16(), first = r.u16();
        const std::size_t count = size >= 6 ? (size - 6) / 6 : 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t xf = r.u16();
            number(row, first + i, xf, rkValue(r.u32()));
        }
    }

    void sharedString(std::size_t row, std::size_t column, std::size_t index) {
        if (index < g_.strings.size()) return rows_.set(row, column, g_.strings[index]);
        if (damage_.empty()) damage_ = sharedStringMissing(row, column, index);
    }

    void boolErr(std::size_t row, std::size_t column, std::uint8_t value, std::uint8_t isError) {
        rows_.set(row, column, isError ? biffErrorText(value) : truthCellText(value != 0));
    }

    // The last calculated value: a number, or a marker saying that a text
    // (in the STRING record that follows), a truth value, an error or
    // nothing was the result.
    void formula(std::size_t row, std::size_t column, std::size_t xf, BiffReader& r) {
        std::uint8_t b[8];
        for (auto& byte : b) byte = r.u8();
        if (b[6] != 0xFF || b[7] != 0xFF) {
            BiffReader value(std::string_view(reinterpret_cast<const char*>(b), 8));
            return number(row, column, xf, value.f64());
        }
        if (b[0] == 0) {
            pending_ = true;
            pendingRow_ = row;
            pendingColumn_ = column;
        } else if (b[0] == 1 || b[0] == 2) {
            boolErr(row, column, b[2], b[0] == 2);
        }
    }

    const Globals& g_;
    RowCollector& rows_;
    std::string damage_;
    bool pending_ = false;
    std::size_t pendingRow_ = 0, pendingColumn_ = 0;
};

// The sheet ends with its own EOF record: a stream that ends before it lost
// the rest of the sheet, even when it ends between two records.
Status readSheetCells(std::string_view stream, std::size_t offset, const Globals& g, const std::string& path,
                      RowCollector& rows) {
    BiffRecords walk(stream, offset);
    BiffRecord rec;
    if (!walk.next(rec)) return Status::fail(workbookDamaged(path, "sayfa bulunamadı"));
    if (Status s = checkBof(rec, kWorksheet, path); !s) return s;
    SheetCells cells(g, rows);
    int depth = 1;  // a chart inside the sheet brings its own BOF ... EOF
    while (depth > 0 && walk.next(rec)) {
        if (isBlankRecord(rec)) return Status::fail(workbookDamaged(path, blankRecordAt(rec)));
        if (rec.type == biff::kBof)
            ++depth;
        else if (rec.type == biff::kEof)
            --depth;
        else if (depth == 1)
            cells.record(rec);
        if (!cells.damage().empty()) return Status::fail(workbookDamaged(path, cells.damage()));
    }
    if (depth > 0) return Status::fail(workbookDamaged(path, "sayfa yarıda kesilmiş"));
    return Status::ok();
}

}  // namespace

Status readXlsSheet(const std::string& path, std::string_view sheetName, RowCollector& rows) {
    std::string stream;
    if (Status s = readWorkbookStream(path, stream); !s) return s;
    Globals globals;
    if (Status s = readGlobals(stream, path, globals); !s) return s;
    const auto index = findSheet(globals.sheetNames, sheetName);
    if (!index) return Status::fail(sheetNotFound(path, sheetName));
    return readSheetCells(stream, globals.sheetOffsets[*index], globals, path, rows);
}

}  // namespace kavrel
