#include "spreadsheet/compound_file.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>

#include <cerrno>
#include <memory>
#include <string_view>
#include <vector>

#include "spreadsheet/workbook_messages.h"

namespace kavrel {
namespace {

struct ObjectDeleter {
    void operator()(void* object) const {
        if (object != nullptr) g_object_unref(object);
    }
};
template <typename T>
using GsfPtr = std::unique_ptr<T, ObjectDeleter>;

// The library's own words are English and technical: the user reads the
// cause in Turkish instead.
void dropError(GError* error) {
    if (error != nullptr) g_error_free(error);
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The position of the stream with this name; -1 when there is none.
int childIndex(GsfInfile* file, std::string_view name) {
    const int count = gsf_infile_num_children(file);
    for (int i = 0; i < count; ++i) {
        const char* childName = gsf_infile_name_by_index(file, i);
        if (childName != nullptr && sameName(childName, name)) return i;
    }
    return -1;
}

Status readAll(GsfInput* input, const std::string& path, std::string& out) {
    const gsf_off_t size = gsf_input_size(input);
    out.resize(static_cast<std::size_t>(size));
    if (size > 0 && gsf_input_read(input, out.size(), reinterpret_cast<guint8*>(out.data())) == nullptr)
        return Status::fail(workbookDamaged(path, "Workbook akışı okunamadı"));
    return Status::ok();
}

// A damaged file makes the library log warnings and assertions on stderr,
// some without a domain of their own; the reader reports the damage itself,
// in words the user understands. Only while the file is read, so that other
// messages of the process still show.
class QuietLibraryLog {
public:
    QuietLibraryLog() {
        for (const char* domain : kDomains)
            ids_.push_back(g_log_set_handler(
                domain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL),
                [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr));
    }
    ~QuietLibraryLog() {
        for (std::size_t i = 0; i < ids_.size(); ++i) g_log_remove_handler(kDomains[i], ids_[i]);
    }
    QuietLibraryLog(const QuietLibraryLog&) = delete;
    QuietLibraryLog& operator=(const QuietLibraryLog&) = delete;

private:
    static constexpr const char* kDomains[] = {"libgsf", "libgsf:msole", nullptr};
    std::vector<guint> ids_;
};

}  // namespace

Status readWorkbookStream(const std::string& path, std::string& stream) {
    QuietLibraryLog quiet;
    GError* error = nullptr;
    GsfPtr<GsfInput> input(gsf_input_stdio_new(path.c_str(), &error));
    const int openError = errno;
    dropError(error);
    if (!input) return Status::fail(workbookOpenFailed(path, systemErrorText(openError)));
    error = nullptr;
    GsfPtr<GsfInfile> file(gsf_infile_msole_new(input.get(), &error));
    dropError(error);
    if (!file) return Status::fail(workbookDamaged(path, "dosya yapısı okunamadı; dosya yarım kalmış olabilir"));
    if (const int workbook = childIndex(file.get(), "Workbook"); workbook >= 0) {
        GsfPtr<GsfInput> content(gsf_infile_child_by_index(file.get(), workbook));
        if (!content) return Status::fail(workbookDamaged(path, "Workbook akışı açılamadı"));
        return readAll(content.get(), path, stream);
    }
    // An encrypted .xlsx is a compound file holding the encrypted package.
    if (childIndex(file.get(), "EncryptedPackage") >= 0) return Status::fail(workbookEncrypted(path));
    if (childIndex(file.get(), "Book") >= 0) return Status::fail(workbookTooOld(path));
    return Status::fail(workbookNotExcel(path));
}

}  // namespace kavrel
