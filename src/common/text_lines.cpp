#include "common/text_lines.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace kavrel {

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

Status readWholeFile(const std::string& path, std::string& bytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return Status::fail("Dosya açılamadı: " + path + " (" + systemErrorText(errno) + ")");
    if (S_ISDIR(info.st_mode))
        return Status::fail("Dosya açılamadı: " + path + " (" + systemErrorText(EISDIR) + ")");
    std::ifstream in(path, std::ios::binary);
    if (!in) return Status::fail("Dosya açılamadı: " + path + " (" + systemErrorText(errno) + ")");
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return Status::fail("Dosya okunamadı: " + path);
    return Status::ok();
}

}  // namespace kavrel
