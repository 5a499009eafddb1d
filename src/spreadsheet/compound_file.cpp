#include "spreadsheet/compound_file.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>

#include <memory>
#include <string_view>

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

std::string takeMessage(GError* error) {
    std::string text = error != nullptr ? error->message : "bilinmeyen hata";
    if (error != nullptr) g_error_free(error);
    return text;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

GsfPtr<GsfInput> child(GsfInfile* file, std::string_view name) {
    const int count = gsf_infile_num_children(file);
    for (int i = 0; i < count; ++i) {
        const char* childName = gsf_infile_name_by_index(file, i);
        if (childName != nullptr && sameName(childName, name)) return GsfPtr<GsfInput>(gsf_infile_child_by_index(file, i));
    }
    return nullptr;
}

Status readAll(GsfInput* input, const std::string& path, std::string& out) {
    const gsf_off_t size = gsf_input_size(input);
    out.resize(static_cast<std::size_t>(size));
    if (size > 0 && gsf_input_read(input, out.size(), reinterpret_cast<guint8*>(out.data())) == nullptr)
        return Status::fail(workbookDamaged(path, "Workbook akışı okunamadı"));
    return Status::ok();
}

// A damaged file makes the library log assertions on stderr; the reader
// reports the damage itself, in words the user understands.
void silenceLibraryLog() {
    static const bool once = [] {
        for (const char* domain : {"libgsf", "libgsf:msole"})
            g_log_set_handler(domain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL),
                              [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
        return true;
    }();
    (void)once;
}

}  // namespace

Status readWorkbookStream(const std::string& path, std::string& stream) {
    silenceLibraryLog();
    GError* error = nullptr;
    GsfPtr<GsfInput> input(gsf_input_stdio_new(path.c_str(), &error));
    if (!input) return Status::fail(workbookOpenFailed(path, takeMessage(error)));
    GsfPtr<GsfInfile> file(gsf_infile_msole_new(input.get(), &error));
    if (!file) return Status::fail(workbookDamaged(path, takeMessage(error)));
    if (auto workbook = child(file.get(), "Workbook")) return readAll(workbook.get(), path, stream);
    // An encrypted .xlsx is a compound file holding the encrypted package.
    if (child(file.get(), "EncryptedPackage")) return Status::fail(workbookEncrypted(path));
    if (child(file.get(), "Book")) return Status::fail(workbookTooOld(path));
    return Status::fail(workbookNotExcel(path));
}

}  // namespace kavrel
