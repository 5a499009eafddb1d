#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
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
//
// Writers fill a template through NamedTemplate, by placeholder word.
class XmlTemplate {
public:
    struct Placeholder {
        std::string word;
        bool xmlFragment = false;  // value is ready-made XML, inserted unescaped
    };

    // Checks the words against the text: a word that is empty, listed twice,
    // or not in the text (unless it is one of `absent`, the words a variant of
    // a record leaves out) throws std::logic_error naming the template. The
    // program's templates are built when it starts, so such a fault stops it
    // there and never a save half-way.
    XmlTemplate(std::string name, std::string text, std::vector<Placeholder> placeholders,
                const std::vector<std::string>& absent = {});

    const std::string& name() const { return name_; }
    std::size_t placeholderCount() const { return placeholders_.size(); }

    // values[i] is the value of placeholders[i]; plain values are XML-escaped
    // (see xmlValue). Appends the filled record to out.
    void fillSlots(std::string& out, const std::string_view* values) const;

private:
    struct Piece {
        std::size_t textStart = 0;
        std::size_t textLength = 0;
        int placeholder = -1;  // index into placeholders_, or -1 for literal text
    };

    std::string name_;
    std::string text_;
    std::vector<Placeholder> placeholders_;
    std::vector<Piece> pieces_;
};

// One placeholder word of a template's word list.
struct TemplateWord {
    const char* word;
    bool xmlFragment = false;
};

// A template filled by placeholder word. Words is the template's word list, a
// constexpr array of TemplateWord:
//
//     inline constexpr std::array<TemplateWord, 2> kCardWords = {{{"carikod"}, {"unvan"}}};
//     const NamedTemplate<kCardWords> card("cari kartı", "<CODE>carikod</CODE><TITLE>unvan</TITLE>");
//     card.fillInto(out, {{"unvan", title}, {"carikod", code}});
//
// A word the list does not have does not compile, nor does a fill that gives
// fewer or more values than the list has words.
template <const auto& Words>
class NamedTemplate {
public:
    static constexpr std::size_t kWordCount = std::size(Words);

    class Word {
    public:
        consteval Word(const char* word) : slot_(slotOf(word)) {}  // NOLINT: converts from the word's text
        std::size_t slot() const { return slot_; }

    private:
        static consteval std::size_t slotOf(const char* word) {
            for (std::size_t i = 0; i < kWordCount; ++i)
                if (std::string_view(Words[i].word) == std::string_view(word)) return i;
            throw "not a placeholder word of this template";
        }
        std::size_t slot_;
    };

    struct Value {
        Word word;
        std::string_view text;
    };

    NamedTemplate(std::string name, std::string text, const std::vector<std::string>& absent = {})
        : template_(std::move(name), std::move(text), placeholders(), absent) {}

    template <std::size_t N>
    void fillInto(std::string& out, const Value (&values)[N]) const {
        static_assert(N == kWordCount, "every placeholder word of the template takes one value");
        std::array<std::string_view, kWordCount> bySlot;
        std::array<bool, kWordCount> given{};
        for (const Value& v : values) {
            // With the count checked above, a word given twice leaves another without a value.
            if (given[v.word.slot()]) throw std::logic_error(template_.name() + ": bir yer tutucuya iki değer verildi");
            given[v.word.slot()] = true;
            bySlot[v.word.slot()] = v.text;
        }
        template_.fillSlots(out, bySlot.data());
    }

    template <std::size_t N>
    std::string fill(const Value (&values)[N]) const {
        std::string out;
        fillInto(out, values);
        return out;
    }

    const XmlTemplate& text() const { return template_; }

private:
    static std::vector<XmlTemplate::Placeholder> placeholders() {
        std::vector<XmlTemplate::Placeholder> list;
        for (const TemplateWord& w : Words) list.push_back({w.word, w.xmlFragment});
        return list;
    }

    XmlTemplate template_;
};

}  // namespace kavrel
