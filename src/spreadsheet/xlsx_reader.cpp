/*
 * Reads one worksheet from an .xlsx package in a fixed order. It opens the archive, finds the
 * workbook part through the root relationships, and reads the sheet list and the workbook's
 * relationships. It then picks the sheet, reads shared strings and styles, and streams the sheet
 * part through SheetPart. SheetPart writes each cell into the RowCollector as the cell closes and
 * records only the first damage it sees. readXlsxSheet turns that damage into a failure after the
 * whole part is parsed. SheetPart holds references into the shared-string and style handlers, so
 * those must outlive the sheet parse.
 */
#include "spreadsheet/xlsx_reader.h"

#include <charconv>

#include "spreadsheet/cell_text.h"
#include "spreadsheet/workbook_messages.h"
#include "spreadsheet/xlsx_parts.h"

namespace kavrel {
namespace {

// A cell reference such as "AB12" as a 0-based row and column.
bool parseCellReference(std::string_view ref, std::size_t& row, std::size_t& column) {
    // Letters form a base-26 count without a zero digit. "AB12" gives col 1*26+2 = 28 and row 12,
    // returned as 0-based (11, 27).
    std::size_t i = 0, col = 0, r = 0;
    for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i)
        col = col * 26 + static_cast<std::size_t>(ref[i] - 'A' + 1);
    const auto [ptr, ec] = std::from_chars(ref.data() + i, ref.data() + ref.size(), r);
    // Lowercase letters, a missing or zero row, trailing text, or a column past 16384 all reject
    // the reference.
    if (i == 0 || col > 16384 || ec != std::errc() || ptr != ref.data() + ref.size() || r == 0) return false;
    row = r - 1;
    column = col - 1;
    return true;
}

// A worksheet part: every cell's value as text into the collector.
class SheetPart : public XmlEvents {
public:
    SheetPart(const std::vector<std::string>& strings, const std::vector<bool>& dateFormats, bool date1904,
              RowCollector& rows)
        : strings_(strings), dateFormats_(dateFormats), date1904_(date1904), rows_(rows) {}

    // What made a cell unreadable; empty while all is well.
    const std::string& damage() const { return damage_; }

    void start(std::string_view name, const XmlAttributes& a) override {
        if (name == "row") {
            std::size_t r = 0;
            const auto ref = a.get("r");
            const auto [ptr, ec] = std::from_chars(ref.data(), ref.data() + ref.size(), r);
            // A row without a usable r follows the previous one. row_ starts at the maximum value,
            // so the first such row wraps to 0.
            row_ = ec == std::errc() && r > 0 ? r - 1 : row_ + 1;
            // column_ is reset to the maximum, so a first cell without a usable r wraps to column
            // 0.
            column_ = static_cast<std::size_t>(-1);
        } else if (name == "c") {
            // When parsing fails, row_ and column_ keep their values, so the cell takes the next
            // column of the current row.
            if (!parseCellReference(a.get("r"), row_, column_)) ++column_;
            type_ = a.get("t");
            style_ = 0;
            const auto s = a.get("s");
            // from_chars leaves style_ unchanged on failure, so a missing or bad s means style 0.
            std::from_chars(s.data(), s.data() + s.size(), style_);
            value_.clear();
            inline_.clear();
        } else if (name == "v") {
            inValue_ = true;
        } else if (name == "is") {
            inInline_ = true;
        } else if (name == "t" && inInline_) {
            inInlineText_ = true;
        }
    }

    void end(std::string_view name) override {
        if (name == "v") inValue_ = false;
        if (name == "is") inInline_ = false;
        if (name == "t") inInlineText_ = false;
        // The cell is set when it closes, once its value text has all arrived. A cell with no
        // value is still set, with empty text.
        if (name == "c") rows_.set(row_, column_, cellText());
        // A non-numeric or out-of-range index is reported here. Only the first one is kept, and
        // the cell was already set empty above.
        if (name == "c" && type_ == "s" && !value_.empty() && !sharedStringFound() && damage_.empty())
            damage_ = sharedStringMissing(row_, column_, sharedStringIndex());
    }

    void text(std::string_view text) override {
        if (inValue_) value_ += text;
        if (inInlineText_) inline_ += text;
    }

private:
    std::size_t sharedStringIndex() const {
        std::size_t index = 0;
        const auto [ptr, ec] = std::from_chars(value_.data(), value_.data() + value_.size(), index);
        // An index that does not parse maps to strings_.size(), one past the end, so it counts as
        // not found.
        return ec == std::errc() && ptr == value_.data() + value_.size() ? index : strings_.size();
    }
    bool sharedStringFound() const { return sharedStringIndex() < strings_.size(); }

    std::string cellText() const {
        if (type_ == "s") return sharedStringFound() ? strings_[sharedStringIndex()] : std::string();
        if (type_ == "inlineStr") return decodeOoxmlText(inline_);
        if (type_ == "str") return decodeOoxmlText(value_);
        // "1" is true and any other non-empty value is false; an empty value stays empty.
        if (type_ == "b") return value_.empty() ? std::string() : truthCellText(value_ == "1");
        if (type_ == "e") return value_;
        // When the value cannot be shown as a date, the raw text is kept.
        if (type_ == "d") return isoDateCellText(value_).value_or(value_);
        double number = 0;
        const auto [ptr, ec] = std::from_chars(value_.data(), value_.data() + value_.size(), number);
        // A value that is not wholly a number, including one in a cell with an unknown t, is kept
        // as written.
        if (value_.empty() || ec != std::errc() || ptr != value_.data() + value_.size()) return value_;
        // A style index beyond the parsed formats, as when there is no styles part, means the
        // number is not a date.
        const bool isDate = style_ < dateFormats_.size() && dateFormats_[style_];
        return numberCellText(number, isDate, date1904_);
    }

    const std::vector<std::string>& strings_;
    const std::vector<bool>& dateFormats_;
    bool date1904_;
    RowCollector& rows_;
    std::string damage_;
    std::size_t row_ = static_cast<std::size_t>(-1);
    std::size_t column_ = static_cast<std::size_t>(-1);
    std::string type_;
    std::size_t style_ = 0;
    std::string value_;
    std::string inline_;
    bool inValue_ = false, inInline_ = false, inInlineText_ = false;
};

std::string folderOf(const std::string& part) {
    const auto slash = part.rfind('/');
    // The trailing slash is kept: "xl/workbook.xml" gives "xl/", and a part at the root gives "".
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

std::string relationshipsOf(const std::string& part) {
    const auto folder = folderOf(part);
    // The rels part sits in _rels beside its part: "xl/workbook.xml" gives
    // "xl/_rels/workbook.xml.rels".
    return folder + "_rels/" + part.substr(folder.size()) + ".rels";
}

// A zip archive without a workbook part is some other kind of document.
Status findWorkbookPart(const XlsxPackage& package, const std::string& path, std::string& part) {
    part = "xl/workbook.xml";
    // Without root relationships, only the usual location of the workbook part is tried.
    if (!package.has("_rels/.rels")) return package.has(part) ? Status::ok() : Status::fail(workbookNotExcel(path));
    RelationshipsPart root;
    if (Status s = package.parse("_rels/.rels", root); !s) return s;
    const auto target = root.targetOfType("officeDocument");
    // Root relationship targets are resolved from the archive root, hence the empty folder. When
    // there is no officeDocument target, the default name stays.
    if (!target.empty()) part = resolvePartName("", target);
    return package.has(part) ? Status::ok() : Status::fail(workbookNotExcel(path));
}

// Shared strings and cell formats, both optional parts.
Status readSharedParts(const XlsxPackage& package, const std::string& folder, const RelationshipsPart& rels,
                       SharedStringsPart& strings, StylesPart& styles) {
    const auto stringsTarget = rels.targetOfType("sharedStrings");
    if (!stringsTarget.empty()) {
        if (Status s = package.parse(resolvePartName(folder, stringsTarget), strings); !s) return s;
    }
    const auto stylesTarget = rels.targetOfType("styles");
    if (!stylesTarget.empty()) {
        if (Status s = package.parse(resolvePartName(folder, stylesTarget), styles); !s) return s;
    }
    // finish runs even without a styles part, so dateFormats is left empty and every number reads
    // as not a date.
    styles.finish();
    return Status::ok();
}

}  // namespace

Status readXlsxSheet(const std::string& path, std::string_view sheetName, RowCollector& rows) {
    XlsxPackage package(path);
    if (Status s = package.open(); !s) return s;
    std::string workbookName;
    if (Status s = findWorkbookPart(package, path, workbookName); !s) return s;
    WorkbookPart workbook;
    if (Status s = package.parse(workbookName, workbook); !s) return s;
    // A zip can hold a part of the expected name that is some other document. isWorkbook is set
    // only when a workbook element was seen.
    if (!workbook.isWorkbook) return Status::fail(workbookNotExcel(path));
    RelationshipsPart rels;
    // The workbook's own rels part is required. When it is missing, parse fails and reports the
    // workbook as damaged.
    if (Status s = package.parse(relationshipsOf(workbookName), rels); !s) return s;

    std::vector<std::string> names;
    for (const auto& sheet : workbook.sheets) names.push_back(sheet.name);
    const auto index = findSheet(names, sheetName);
    if (!index) return Status::fail(sheetNotFound(path, sheetName));
    // The sheet's r:id must name a relationship, or the sheet's part cannot be located.
    const auto rel = rels.byId.find(workbook.sheets[*index].relationshipId);
    if (rel == rels.byId.end()) return Status::fail(workbookDamaged(path, names[*index] + " sayfasının bölümü yok"));

    const std::string folder = folderOf(workbookName);
    SharedStringsPart strings;
    StylesPart styles;
    if (Status s = readSharedParts(package, folder, rels, strings, styles); !s) return s;
    SheetPart sheet(strings.strings, styles.dateFormats, workbook.date1904, rows);
    // Sheet targets are resolved relative to the workbook's folder, like the shared parts.
    if (Status s = package.parse(resolvePartName(folder, rel->second.target), sheet); !s) return s;
    // The sheet is parsed to its end even after damage. Rows already set stay in the collector,
    // but the call fails, so readWorksheet never takes them.
    return sheet.damage().empty() ? Status::ok() : Status::fail(workbookDamaged(path, sheet.damage()));
}

}  // namespace kavrel
