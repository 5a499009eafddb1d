/*
 * Reads and writes the connection settings file. Reading fills up to five fields in order and
 * takes a sixth line as the driver. Writing joins the lines with CRLF, encodes them, and replaces
 * the file through an owner-only temporary file beside it.
 */
#include "logodb/sql_settings.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/state_file.h"
#include "common/text_encoding.h"

namespace kavrel {
namespace {

Status writeFailure(const std::string& path, int errnum) {
    return Status::fail("Dosya yazılamadı: " + path + " (" + systemErrorText(errnum) + ")");
}

// Like writeFileAtomically, but the temporary file keeps the owner-only mode
// mkstemp gives it, so the password is never readable by others, not even
// for a moment.
Status writePrivateFile(const std::string& path, const std::string& bytes) {
    // mkstemp rewrites the trailing XXXXXX in place, so temp then holds the real name that unlink
    // and rename use; keeping it beside the target keeps the rename within one file system.
    std::string temp = path + ".kavrel-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return writeFailure(path, errno);
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        // A write interrupted by a signal is retried; a short write only advances rest, and the
        // loop writes the remainder.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            return writeFailure(path, e);
        }
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    // fsync comes before rename so the new contents reach the disk before they replace the old
    // file; errno is saved at once because unlink may change it.
    if (::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        return writeFailure(path, e);
    }
    return Status::ok();
}

}  // namespace

bool SqlSettings::complete() const {
    return linesRead >= 5 && !server.empty() && !kuladi.empty() && !sifre.empty() && !database.empty() &&
           !firma.empty();
}

SqlSettings sqlbaglanOku(const ProgramFolder& folder) {
    SqlSettings settings;
    const auto lines = durumdosyasisatirlari(folder, SqlSettings::kFile);
    if (!lines) return settings;
    std::string* fields[] = {&settings.server, &settings.kuladi, &settings.sifre, &settings.database, &settings.firma};
    // linesRead ends at the number of lines taken: a three-line file fills server, user and
    // password, leaves database and firma empty and sets linesRead to 3, so complete() is false.
    for (std::size_t i = 0; i < 5 && i < lines->size(); ++i) {
        *fields[i] = (*lines)[i];
        settings.linesRead = static_cast<int>(i + 1);
    }
    if (lines->size() > 5) settings.driver = (*lines)[5];
    return settings;
}

Status sqlbaglanYaz(const ProgramFolder& folder, const SqlSettings& settings) {
    std::vector<std::string> lines = {settings.server, settings.kuladi, settings.sifre, settings.database,
                                      settings.firma};
    if (!settings.driver.empty()) lines.push_back(settings.driver);
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return writePrivateFile(folder.file(SqlSettings::kFile), encodeStateText(text));
}

}  // namespace kavrel
