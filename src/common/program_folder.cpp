/*
 * Keeps the program folder's path with trailing slashes stripped and builds file paths below it.
 * The executable's folder is found through /proc/self/exe, falling back to the working directory.
 */
#include "common/program_folder.h"

#include <filesystem>

namespace kavrel {

// The size > 1 check keeps a root of "/" as "/".
ProgramFolder::ProgramFolder(std::string root) : root_(std::move(root)) {
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

ProgramFolder ProgramFolder::ofExecutable() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ProgramFolder(std::filesystem::current_path().string());
    return ProgramFolder(exe.parent_path().string());
}

std::string ProgramFolder::file(std::string_view name) const {
    std::string path = root_;
    // A root of "/" gives "/name", and an empty root gives "/name" as well.
    if (path.empty() || path.back() != '/') path += '/';
    path += name;
    return path;
}

std::string fileNameOf(std::string_view path) {
    // Both "/" and "\\" count as separators.
    const auto slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace kavrel
