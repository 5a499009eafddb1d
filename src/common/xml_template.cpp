#include "common/xml_template.h"

#include <stdexcept>

#include "common/text_encoding.h"

namespace kavrel {

XmlTemplate::XmlTemplate(std::string text, std::vector<Placeholder> placeholders)
    : text_(std::move(text)), placeholders_(std::move(placeholders)) {
    std::size_t literalStart = 0;
    std::size_t pos = 0;
    while (pos < text_.size()) {
        int best = -1;
        for (std::size_t i = 0; i < placeholders_.size(); ++i) {
            const std::string& word = placeholders_[i].word;
            if (word.empty() || text_.compare(pos, word.size(), word) != 0) continue;
            if (best < 0 || word.size() > placeholders_[static_cast<std::size_t>(best)].word.size())
                best = static_cast<int>(i);
        }
        if (best < 0) {
            ++pos;
            continue;
        }
        if (pos > literalStart) pieces_.push_back({literalStart, pos - literalStart, -1});
        pieces_.push_back({0, 0, best});
        pos += placeholders_[static_cast<std::size_t>(best)].word.size();
        literalStart = pos;
    }
    if (literalStart < text_.size()) pieces_.push_back({literalStart, text_.size() - literalStart, -1});
}

void XmlTemplate::fillInto(std::string& out, const std::vector<std::string>& values) const {
    if (values.size() != placeholders_.size())
        throw std::logic_error("XmlTemplate: değer sayısı yer tutucu sayısına eşit değil");
    for (const Piece& piece : pieces_) {
        if (piece.placeholder < 0) {
            out.append(text_, piece.textStart, piece.textLength);
            continue;
        }
        const auto i = static_cast<std::size_t>(piece.placeholder);
        if (placeholders_[i].xmlFragment)
            out += values[i];
        else
            appendXmlValue(out, values[i]);
    }
}

std::string XmlTemplate::fill(const std::vector<std::string>& values) const {
    std::string out;
    out.reserve(text_.size() + 64);
    fillInto(out, values);
    return out;
}

}  // namespace kavrel
