/*
 * Reads counter state files and checks how many numbers remain, with every failure worded by
 * counterError so each message names the file. readCounterFile decodes the bytes from
 * Windows-1254, takes the first line or the last non-blank line through pickLine, and parses it.
 * checkCounterRoom works on a counter such a read returned.
 */
#include "common/counter_file.h"

#include <cerrno>
#include <limits>
#include <sys/stat.h>

#include "common/state_file.h"
#include "common/text_encoding.h"
#include "common/text_helpers.h"
#include "common/text_lines.h"

namespace kavrel {
namespace {

Status counterError(const ProgramFolder& folder, std::string_view name, const std::string& why) {
    return Status::fail("Sayaç dosyası kullanılamıyor: " + folder.file(name) + " (" + why +
                        "). Aynı numaralar yeniden verilmesin diye işlem yapılmadı ve dosyaya dokunulmadı. "
                        "Dosyanın okunabildiğinden emin olunuz ve içine son kullanılan numarayı yazınız.");
}

std::string pickLine(const std::string& text, CounterLine line) {
    const auto lines = splitLines(text);
    // For the first line, only that line decides and later lines are never looked at, unlike the
    // Last case, which skips blank lines at the end.
    if (line == CounterLine::First) return lines.empty() ? std::string() : listInputValue(lines.front());
    // Walks from the end so that blank trailing lines are passed over and the last line with text
    // is used.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        std::string value = trimBlanks(std::string(*it));
        if (!value.empty()) return value;
    }
    return {};
}

}  // namespace

Status readCounterFile(const ProgramFolder& folder, std::string_view name, CounterLine line, CounterValue& result) {
    const std::string path = folder.file(name);
    struct stat info {};
    // Only ENOENT counts as a missing file; any other stat failure falls through to the read,
    // which reports an error instead of 0.
    if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) {
        result = CounterValue{0, true};
        return Status::ok();
    }
    std::string bytes;
    if (Status s = readWholeFile(path, bytes); !s) return counterError(folder, name, "okunamadı: " + s.message());
    const std::string value = pickLine(decode1254(bytes), line);
    if (value.empty()) return counterError(folder, name, "dosya boş");
    const auto number = parseWholeNumber(value);
    if (!number) return counterError(folder, name, "\"" + value + "\" bir sayı değil");
    // The largest value is refused because the next number, value + 1, could not be held.
    if (*number == std::numeric_limits<std::int64_t>::max())
        return counterError(folder, name, value + " en büyük sayı, sonraki numara yok");
    result = CounterValue{*number, false};
    return Status::ok();
}

Status checkCounterRoom(const ProgramFolder& folder, std::string_view name, std::int64_t counter, std::uint64_t count) {
    // room is how many numbers remain above counter. For counter = max - 3, a count of 3 passes
    // and a count of 4 fails. A negative counter always passes.
    const auto room = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - counter);
    if (counter < 0 || count <= room) return Status::ok();
    return counterError(
        folder, name,
        std::to_string(counter) + " ile " + std::to_string(count) + " kayıt numaralanamaz, sayaç en büyük sayıyı aşar");
}

}  // namespace kavrel
