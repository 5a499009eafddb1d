/*
 * Reads and writes the state files. A read takes the whole file, decodes it from Windows-1254, and
 * cuts its first line by list-input or line-input rules. A write joins the lines with CR LF,
 * encodes them with encodeStateText and replaces the file atomically. Text values get quotes only
 * where list input would otherwise change them, and numbers are written in print form.
 */
#include "common/state_file.h"

#include <charconv>

#include "common/atomic_file.h"
#include "common/text_encoding.h"
#include "common/text_lines.h"

namespace kavrel {
namespace {

std::optional<std::string> readDecoded(const ProgramFolder& folder, std::string_view name) {
    std::string bytes;
    // An empty file counts as missing, so both single-value readers give their default for it.
    if (!readWholeFile(folder.file(name), bytes) || bytes.empty()) return std::nullopt;
    return decode1254(bytes);
}

std::string_view firstLine(std::string_view text) {
    const auto lines = splitLines(text);
    // Text that splits into no lines gives an empty first line rather than the default.
    return lines.empty() ? std::string_view() : lines.front();
}

// A value that list input would cut or trim is written in quotes. A value
// holding a double quote cannot be quoted and is written as it stands.
bool needsQuotes(std::string_view value) {
    // An empty value reads back empty without quotes.
    if (value.empty() || value.find('"') != std::string_view::npos) return false;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    return value.find(',') != std::string_view::npos || isBlank(value.front()) || isBlank(value.back());
}

Status writeLines(const ProgramFolder& folder, std::string_view name, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    // Every line gets CR LF, the last one included: {"A","B"} becomes "A\r\nB\r\n" before
    // encoding.
    return writeFileAtomically(folder.file(name), encodeStateText(text));
}

}  // namespace

std::string listInputValue(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    line.remove_prefix(i);
    if (!line.empty() && line.front() == '"') {
        // With no closing quote the value runs to the line end. `  "a, b",x` gives a, b.
        const auto close = line.find('"', 1);
        return std::string(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    }
    // Unquoted values: "  12 , 3" loses its leading blanks, is cut at the comma to "12 ", then
    // trimmed to "12". Only trailing blanks are dropped, not tabs.
    line = line.substr(0, line.find(','));
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    return std::string(line);
}

std::string durumdosyasioku(const ProgramFolder& folder, std::string_view name, std::string_view defaultValue) {
    const auto text = readDecoded(folder, name);
    if (!text) return std::string(defaultValue);
    return listInputValue(firstLine(*text));
}

std::string durumdosyasiokusatir(const ProgramFolder& folder, std::string_view name, std::string_view defaultValue) {
    const auto text = readDecoded(folder, name);
    if (!text) return std::string(defaultValue);
    return std::string(firstLine(*text));
}

std::optional<std::vector<std::string>> durumdosyasisatirlari(const ProgramFolder& folder, std::string_view name) {
    std::string bytes;
    if (!readWholeFile(folder.file(name), bytes)) return std::nullopt;
    // Unlike readDecoded, an empty file is a result here, not nullopt.
    const std::string text = decode1254(bytes);
    std::vector<std::string> lines;
    for (auto line : splitLines(text)) lines.emplace_back(line);
    return lines;
}

Status durumdosyasiyaz(const ProgramFolder& folder, std::string_view name, std::string_view value) {
    std::string line = needsQuotes(value) ? "\"" + std::string(value) + "\"" : std::string(value);
    return writeLines(folder, name, {line});
}

// 17 gives " 17 " and -5 gives "-5 ": the leading blank takes the sign's place.
std::string printForm(std::int64_t value) { return (value < 0 ? "" : " ") + std::to_string(value) + " "; }

Status durumdosyasiyaz(const ProgramFolder& folder, std::string_view name, std::int64_t value) {
    return writeLines(folder, name, {printForm(value)});
}

Status listedosyasiyaz(const ProgramFolder& folder, std::string_view name, const std::vector<std::string>& lines) {
    return writeLines(folder, name, lines);
}

std::optional<std::int64_t> parseWholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars takes an optional minus, but no plus and no blanks, and fails outside the int64
    // range. The ptr check refuses trailing characters, so the print form " 17 " is refused.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace kavrel
