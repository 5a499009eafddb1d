/*
 * Gathers what the worksheet reader needs from the parts that hold no cells: relationship targets,
 * the sheet list and date system, the shared texts, and a date flag per cell format. Each handler
 * only collects while its part is parsed. StylesPart additionally needs finish after parsing to
 * build dateFormats from the codes and ids it gathered.
 */
#include "spreadsheet/xlsx_parts.h"

#include <charconv>

#include "common/text_encoding.h"
#include "spreadsheet/cell_text.h"

namespace kavrel {
namespace {

int toInt(std::string_view text, int fallback) {
    int value = fallback;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters or an empty text give the fallback: "12a" and "" both return fallback.
    return ec == std::errc() && ptr == text.data() + text.size() ? value : fallback;
}

// Only "1" and "true" count; a missing attribute reads as "" and gives false.
bool isTrue(std::string_view text) { return text == "1" || text == "true"; }

}  // namespace

std::string RelationshipsPart::targetOfType(const std::string& kind) const {
    for (const auto& [id, rel] : byId)
        if (rel.type.ends_with("/" + kind)) return rel.target;
    return {};
}

void RelationshipsPart::start(std::string_view name, const XmlAttributes& a) {
    if (name == "Relationship")
        byId[std::string(a.get("Id"))] = {std::string(a.get("Type")), std::string(a.get("Target"))};
}

void WorkbookPart::start(std::string_view name, const XmlAttributes& a) {
    if (name == "workbook") isWorkbook = true;
    // The relationship id comes from the namespaced r:id, not from a plain id attribute.
    if (name == "sheet") sheets.push_back({std::string(a.get("name")), std::string(a.get("id", true))});
    if (name == "workbookPr") date1904 = isTrue(a.get("date1904"));
}

void SharedStringsPart::start(std::string_view name, const XmlAttributes&) {
    if (name == "si") {
        inItem_ = true;
        current_.clear();
    } else if (name == "rPh") {
        // Phonetic runs carry their own t elements. The depth counter keeps their text out of the
        // item even when rPh elements nest.
        ++phoneticDepth_;
    } else if (name == "t") {
        inText_ = inItem_ && phoneticDepth_ == 0;
    }
}

void SharedStringsPart::end(std::string_view name) {
    if (name == "si") {
        // Each si adds exactly one entry, even an empty one, so positions match the shared-string
        // indices that cells use.
        strings.push_back(decodeOoxmlText(current_));
        inItem_ = false;
    } else if (name == "rPh") {
        --phoneticDepth_;
    } else if (name == "t") {
        inText_ = false;
    }
}

void SharedStringsPart::text(std::string_view text) {
    if (inText_) current_ += text;
}

void StylesPart::start(std::string_view name, const XmlAttributes& a) {
    // A numFmt whose id does not parse is filed under -1.
    if (name == "numFmt") codes_[toInt(a.get("numFmtId"), -1)] = std::string(a.get("formatCode"));
    if (name == "cellXfs") inCellFormats_ = true;
    // Only xf entries inside cellXfs count. Those in cellStyleXfs would shift the indices that
    // cells' s attributes refer to.
    if (name == "xf" && inCellFormats_) cellFormatIds_.push_back(toInt(a.get("numFmtId"), 0));
}

void StylesPart::end(std::string_view name) {
    if (name == "cellXfs") inCellFormats_ = false;
}

void StylesPart::finish() {
    dateFormats.clear();
    for (int id : cellFormatIds_) {
        const auto code = codes_.find(id);
        // A custom code stored for an id overrides the built-in meaning of that id.
        dateFormats.push_back(code != codes_.end() ? isDateFormatCode(code->second) : isBuiltInDateFormat(id));
    }
}

std::string decodeOoxmlText(std::string_view text) {
    if (text.find("_x") == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned code = 0;
        // The closing underscore must sit six characters on. "_x000D_" becomes a carriage return,
        // and i jumps to that underscore before the loop's increment.
        if (text.substr(i, 2) == "_x" && i + 6 < text.size() && text[i + 6] == '_') {
            const auto hex = text.substr(i + 2, 4);
            const auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + 4, code, 16);
            if (ec == std::errc() && ptr == hex.data() + 4) {
                appendUtf8(out, static_cast<char32_t>(code));
                i += 6;
                continue;
            }
        }
        // Anything that is not a complete escape is copied unchanged, so "_x12" or "_xZZZZ_" stays
        // as written.
        out += text[i];
    }
    return out;
}

}  // namespace kavrel
