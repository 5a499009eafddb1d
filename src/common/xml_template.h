#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavrel {

// A record template of a Logo XML document: constant text with lower-case
// placeholder words in element content.
//
// The template is scanned once when it is built: at each position the longest
// placeholder that starts there wins, and the text between placeholders is kept
// as it is. Filling then only concatenates, so an inserted value is never
// searched for placeholders again, whatever words it contains.
class XmlTemplate {
public:
    struct Placeholder {
        std::string word;
        bool xmlFragment = false;  // value is ready-made XML, inserted unescaped
    };

    XmlTemplate(std::string text, std::vector<Placeholder> placeholders);

    // values[i] is the value of placeholders[i]; plain values are XML-escaped
    // (see xmlValue). Appends the filled record to out.
    void fillInto(std::string& out, const std::vector<std::string>& values) const;
    std::string fill(const std::vector<std::string>& values) const;

    std::size_t placeholderCount() const { return placeholders_.size(); }

private:
    struct Piece {
        std::size_t textStart = 0;
        std::size_t textLength = 0;
        int placeholder = -1;  // index into placeholders_, or -1 for literal text
    };

    std::string text_;
    std::vector<Placeholder> placeholders_;
    std::vector<Piece> pieces_;
};

}  // namespace kavrel
