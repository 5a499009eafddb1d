/*
 * Serves a screen's file dialogs and dropped files: it picks each dialog's starting folder,
 * remembers the last chosen name and folder, and checks dropped files against the screen's filter.
 * A filter alternates descriptions and pattern parts separated by "|"; each pattern part holds
 * ";"-separated wildcards, matched ignoring ASCII case. readLinesIntoList refills a list with one
 * row per line of a file, stepping progress as it goes.
 */
#include "common/screen_dialogs.h"

#include <filesystem>
#include <system_error>

#include "common/output_path.h"
#include "common/text_lines.h"

namespace kavrel {

namespace {

// "a/b.txt" gives "a", "/b.txt" gives "/", and a name with no separator gives an empty folder.
std::string folderPartOf(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash == 0 ? 1 : slash));
}

// Only spaces are trimmed; text of spaces alone gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Matches recursively: '*' tries every remaining suffix of the name, the empty one included, and
// '?' takes any one character. For "cari.XML" against "*.xml", the star skips four characters and
// ".XML" then matches ".xml" ignoring case.
bool fitsPattern(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
            if (fitsPattern(name.substr(skip), pattern.substr(1))) return true;
        return false;
    }
    if (name.empty()) return false;
    if (pattern.front() != '?' && lowerAscii(pattern.front()) != lowerAscii(name.front())) return false;
    return fitsPattern(name.substr(1), pattern.substr(1));
}

// Parts alternate description then patterns, starting with a description. For kXmlFilter this
// yields {"*.xml"}. The views point into `filter`, which must outlive them.
std::vector<std::string_view> filterPatterns(std::string_view filter) {
    std::vector<std::string_view> patterns;
    bool isPatternPart = false;
    for (std::size_t start = 0;; isPatternPart = !isPatternPart) {
        const auto bar = filter.find('|', start);
        std::string_view part = filter.substr(start, bar == std::string_view::npos ? bar : bar - start);
        while (isPatternPart && !part.empty()) {
            const auto semicolon = part.find(';');
            std::string_view pattern = trimmed(part.substr(0, semicolon));
            if (!pattern.empty()) patterns.push_back(pattern);
            part = semicolon == std::string_view::npos ? std::string_view() : part.substr(semicolon + 1);
        }
        if (bar == std::string_view::npos) return patterns;
        start = bar + 1;
    }
}

std::string joined(const std::vector<std::string_view>& parts) {
    std::string text;
    for (const auto part : parts) text += (text.empty() ? "" : ", ") + std::string(part);
    return text;
}

}  // namespace

bool fitsFileFilter(std::string_view fileName, std::string_view filter) {
    const auto patterns = filterPatterns(filter);
    if (patterns.empty()) return true;  // a description alone stands for every file
    for (const auto pattern : patterns)
        if (fitsPattern(fileName, pattern)) return true;
    return false;
}

// An empty or cancelled choice changes nothing. Otherwise the name is kept for the next dialog and
// the folder goes into the member passed as `folder`.
std::optional<std::string> ScreenFileDialogs::remember(const std::optional<std::string>& path, std::string& folder) {
    if (!path || path->empty()) return std::nullopt;
    lastName_ = fileNameOf(*path);
    folder = folderPartOf(*path);
    return path;
}

std::optional<std::string> ScreenFileDialogs::chooseInput(const std::string& title, const std::string& filter,
                                                          const std::string& configured) {
    const std::string start = !configured.empty()         ? configured
                              : !lastInputFolder_.empty() ? lastInputFolder_
                                                          : folder_.txtFolder();
    return remember(ui_.openFile({title, filter, start, lastName_}), lastInputFolder_);
}

std::optional<std::string> ScreenFileDialogs::takeDroppedInput(const std::string& path, const std::string& filter) {
    std::error_code error;
    // The error_code form reports a failed check as "not a file" instead of throwing.
    if (path.empty() || !std::filesystem::is_regular_file(std::filesystem::path(path), error)) {
        ui_.message(path + " bir dosya değil ya da bulunamadı; ekrana okunacak bir dosya bırakın.", kTitleWarning,
                    MessageIcon::Warning);
        return std::nullopt;
    }
    if (!fitsFileFilter(fileNameOf(path), filter)) {
        ui_.message(fileNameOf(path) + " bu ekranda okunamaz; bu ekran " + joined(filterPatterns(filter)) +
                        " dosyalarını okur.",
                    kTitleWarning, MessageIcon::Warning);
        return std::nullopt;
    }
    return remember(path, lastInputFolder_);
}

std::optional<std::string> ScreenFileDialogs::chooseXmlOutput(const std::string& title) {
    // The last output folder is used only while xc is unset. Otherwise: xc unset with no last
    // folder gives "logo xml", and xc set gives xf.
    const std::string start = locations_.xc.empty() && !lastOutputFolder_.empty()
                                  ? lastOutputFolder_
                                  : saveDialogFolder(locations_, folder_, locations_.xf);
    const auto path = remember(ui_.saveFile({title, std::string(kXmlFilter), start, lastName_}), lastOutputFolder_);
    if (!path) return std::nullopt;
    // The extension is added after remember, so lastName_ keeps the name as the user typed it.
    return withXmlExtension(*path);
}

Status readLinesIntoList(
    Ui& ui, const std::string& path, ListModel& list,
    const std::function<std::vector<std::string>(std::string_view line, std::size_t number)>& makeRow) {
    // The list is cleared before reading, so a failed read leaves it empty.
    list.clear();
    std::string bytes;
    if (Status read = readTextAs1254(path, bytes); !read) return read;
    const auto lines = splitLines(bytes);
    ProgressRun progress(ui, static_cast<long long>(lines.size()));
    ListModel::Batch batch(list);
    // Rows are numbered from 1 for makeRow and for the progress step.
    for (std::size_t n = 0; n < lines.size(); ++n) {
        progress.step(static_cast<long long>(n + 1));
        list.addRow(makeRow(lines[n], n + 1));
    }
    return Status::ok();
}

}  // namespace kavrel
