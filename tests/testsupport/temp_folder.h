#pragma once

#include <string>
#include <string_view>

#include "common/program_folder.h"

namespace kavrel::test {

// A fresh program folder below the system's temporary folder, removed with
// everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    ProgramFolder folder() const { return ProgramFolder(path_); }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

    // Writes raw bytes to a file in the folder and returns its path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::string path_;
};

}  // namespace kavrel::test
