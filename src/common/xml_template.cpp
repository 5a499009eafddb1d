/*
 * Cuts a template text once into literal and placeholder pieces, then fills records by
 * concatenation alone. The constructor scans left to right, taking the longest word that matches
 * at each position. It then checks the word list against what the scan found and against absent,
 * throwing std::logic_error on any mismatch. fillSlots walks pieces_ in order, copying literal
 * ranges of text_ and appending values.
 */
#include "common/xml_template.h"

#include <algorithm>

#include "common/text_encoding.h"

namespace kavrel {

XmlTemplate::XmlTemplate(std::string name, std::string text, std::vector<Placeholder> placeholders,
                         const std::vector<std::string>& absent)
    : name_(std::move(name)), text_(std::move(text)), placeholders_(std::move(placeholders)) {
    std::vector<bool> found(placeholders_.size());
    std::size_t literalStart = 0;
    std::size_t pos = 0;
    while (pos < text_.size()) {
        int best = -1;
        for (std::size_t i = 0; i < placeholders_.size(); ++i) {
            const std::string& word = placeholders_[i].word;
            if (word.empty() || text_.compare(pos, word.size(), word) != 0) continue;
            // Longest match wins: with words "kod" and "kodu", the text "kodu" takes "kodu". On
            // equal length the word listed first stays, because only a strictly longer word
            // replaces it.
            if (best < 0 || word.size() > placeholders_[static_cast<std::size_t>(best)].word.size())
                best = static_cast<int>(i);
        }
        if (best < 0) {
            // No word starts here, so the byte joins the current literal run.
            ++pos;
            continue;
        }
        if (pos > literalStart) pieces_.push_back({literalStart, pos - literalStart, -1});
        // A placeholder piece carries no text range; only its index is used.
        pieces_.push_back({0, 0, best});
        found[static_cast<std::size_t>(best)] = true;
        pos += placeholders_[static_cast<std::size_t>(best)].word.size();
        literalStart = pos;
    }
    if (literalStart < text_.size()) pieces_.push_back({literalStart, text_.size() - literalStart, -1});

    const auto fault = [&](const std::string& what, const std::string& word) {
        throw std::logic_error("Belge şablonu \"" + name_ + "\": " + what + ": \"" + word + "\"");
    };
    // Runs after the scan because it needs found[]. An empty word never matches at 489, so it is
    // reported as empty before the not-found check.
    for (std::size_t i = 0; i < placeholders_.size(); ++i) {
        const std::string& word = placeholders_[i].word;
        if (word.empty()) fault("boş yer tutucu", word);
        for (std::size_t k = 0; k < i; ++k)
            if (placeholders_[k].word == word) fault("iki kez verilen yer tutucu", word);
        const bool leftOut = std::find(absent.begin(), absent.end(), word) != absent.end();
        if (!found[i] && !leftOut) fault("metinde olmayan yer tutucu", word);
        if (found[i] && leftOut) fault("metinde olan, olmayacak yer tutucu", word);
    }
    // Every absent word must itself be in the placeholder list.
    for (const std::string& word : absent)
        if (std::none_of(placeholders_.begin(), placeholders_.end(),
                         [&](const Placeholder& p) { return p.word == word; }))
            fault("listede olmayan yer tutucu", word);
}

// values must hold placeholderCount() entries indexed like placeholders_, since every placeholder
// piece reads values[i].
void XmlTemplate::fillSlots(std::string& out, const std::string_view* values) const {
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

}  // namespace kavrel
