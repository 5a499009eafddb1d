#pragma once

#include <map>
#include <string>
#include <vector>

#include "spreadsheet/xlsx_package.h"

namespace kavrel {

// The handlers for the parts of an .xlsx package that hold no cells.

struct XlsxRelationship {
    std::string type;    // the relationship type URI
    std::string target;  // as written
};

// A .rels part: relationships by id.
class RelationshipsPart : public XmlEvents {
public:
    std::map<std::string, XlsxRelationship> byId;
    // The target of the first relationship whose type ends in "/" + kind.
    std::string targetOfType(const std::string& kind) const;

    void start(std::string_view name, const XmlAttributes& attributes) override;
    void end(std::string_view) override {}
};

// xl/workbook.xml: the sheets in order and the date system.
class WorkbookPart : public XmlEvents {
public:
    struct Sheet {
        std::string name;
        std::string relationshipId;
    };
    std::vector<Sheet> sheets;
    bool date1904 = false;
    bool isWorkbook = false;  // the part's root is a workbook (not, say, a Word document)

    void start(std::string_view name, const XmlAttributes& attributes) override;
    void end(std::string_view) override {}
};

// xl/sharedStrings.xml: the text of each string item; rich text runs are
// joined, phonetic hints left out.
class SharedStringsPart : public XmlEvents {
public:
    std::vector<std::string> strings;

    void start(std::string_view name, const XmlAttributes& attributes) override;
    void end(std::string_view name) override;
    void text(std::string_view text) override;

private:
    bool inItem_ = false;
    int phoneticDepth_ = 0;
    bool inText_ = false;
    std::string current_;
};

// xl/styles.xml: for each cell format, whether its number format shows a date.
class StylesPart : public XmlEvents {
public:
    std::vector<bool> dateFormats;  // by cell format index

    void start(std::string_view name, const XmlAttributes& attributes) override;
    void end(std::string_view name) override;
    void finish();

private:
    std::map<int, std::string> codes_;
    std::vector<int> cellFormatIds_;
    bool inCellFormats_ = false;
};

// Text as stored in the package: Excel writes characters XML cannot carry
// as _xHHHH_ ("_x000D_" for a carriage return).
std::string decodeOoxmlText(std::string_view text);

}  // namespace kavrel
