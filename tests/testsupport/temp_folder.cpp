/*
 * Creates a uniquely named directory under the system temporary folder for one test and writes
 * files into it. The whole tree is deleted when the object is destroyed.
 */
#include "testsupport/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace kavrel::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kavrel-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the string's own buffer holds the final name
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing. A folder that cannot be removed
    // is left behind without notice.
    std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const std::string target = file(name);
    // Parent folders are made first, so names with slashes such as a/b.txt work.
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    std::ofstream out(target, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so a file that could not be opened or written throws instead of
    // going unnoticed.
    if (!out) throw std::runtime_error("cannot write " + target);
    return target;
}

}  // namespace kavrel::test
