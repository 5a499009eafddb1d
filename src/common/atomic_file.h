#pragma once

#include <string>
#include <string_view>

#include "common/status.h"

namespace kavrel {

// Writes a file through a temporary file in the same folder that is renamed
// over the target, so a crash or a full disk never leaves a half-written
// counter or document behind. Failure messages name the target path.
class AtomicFile {
public:
    explicit AtomicFile(std::string path);
    ~AtomicFile();  // discards the temporary file unless commit() succeeded
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    Status open();
    Status write(std::string_view bytes);
    Status commit();  // flush, sync and rename into place

    const std::string& path() const { return path_; }

private:
    Status failure(const std::string& what, int errnum);
    void discard();

    std::string path_;
    std::string tempPath_;
    int fd_ = -1;
    bool failed_ = false;
    std::string error_;
};

// One-shot form: the whole content at once.
Status writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace kavrel
