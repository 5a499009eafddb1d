#pragma once

#include <string>
#include <string_view>

namespace kavrel {

// The folder that holds the program: state files, settings databases and the
// default folders "logo xml" (XML output) and "txt" (input) live below it.
class ProgramFolder {
public:
    explicit ProgramFolder(std::string root);

    // The folder of the running executable.
    static ProgramFolder ofExecutable();

    const std::string& root() const { return root_; }
    std::string file(std::string_view name) const;  // root + "/" + name
    std::string logoXmlFolder() const { return file("logo xml"); }
    std::string txtFolder() const { return file("txt"); }

private:
    std::string root_;
};

// The name part of a path, without its folder.
std::string fileNameOf(std::string_view path);

}  // namespace kavrel
