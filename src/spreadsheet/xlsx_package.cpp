/*
 * Wraps libzip and expat so that one part of an .xlsx archive can be streamed through an XmlEvents
 * handler. open must succeed before has or parse, which use the zip handle held in the Archive.
 * Expat is created in namespace mode with '|' between the namespace URI and the local name. The
 * static callbacks strip the URI, so handlers only ever see local names. resolvePartName turns
 * relationship targets into the archive paths that has and parse accept.
 */
#include "spreadsheet/xlsx_package.h"

#include <expat.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "spreadsheet/workbook_messages.h"

namespace kavrel {
namespace {

constexpr char kNamespaceSeparator = '|';

// Expat gives a namespaced name as URI|local. A name without a bar is already local, as with
// unprefixed attributes.
std::string_view localPart(std::string_view name) {
    const auto bar = name.rfind(kNamespaceSeparator);
    return bar == std::string_view::npos ? name : name.substr(bar + 1);
}

void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    static_cast<XmlEvents*>(data)->start(localPart(name), XmlAttributes(attributes));
}

void XMLCALL onEnd(void* data, const XML_Char* name) { static_cast<XmlEvents*>(data)->end(localPart(name)); }

void XMLCALL onText(void* data, const XML_Char* text, int length) {
    static_cast<XmlEvents*>(data)->text(std::string_view(text, static_cast<std::size_t>(length)));
}

struct ParserDeleter {
    void operator()(XML_Parser p) const { XML_ParserFree(p); }
};
struct FileDeleter {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

}  // namespace

std::string_view XmlAttributes::get(std::string_view localName, bool namespaced) const {
    // Expat's attribute array alternates name and value and ends with a null name.
    for (const char** p = pairs_; *p != nullptr; p += 2) {
        const std::string_view name(p[0]);
        // Requiring the namespace state to match keeps r:id from being taken for a plain id
        // attribute of the same element.
        const bool hasNamespace = name.find(kNamespaceSeparator) != std::string_view::npos;
        if (hasNamespace == namespaced && localPart(name) == localName) return p[1];
    }
    return {};
}

struct XlsxPackage::Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        // zip_discard closes the archive without writing anything back, which is all a read-only
        // archive needs.
        if (zip != nullptr) zip_discard(zip);
    }
};

XlsxPackage::XlsxPackage(std::string path) : path_(std::move(path)), archive_(std::make_unique<Archive>()) {}
XlsxPackage::~XlsxPackage() = default;

// The file begins as a zip archive does, so an archive that cannot be opened
// is a damaged workbook, most often one whose copy stopped half way, which
// lost the archive's table of contents at its end.
Status XlsxPackage::open() {
    int error = 0;
    archive_->zip = zip_open(path_.c_str(), ZIP_RDONLY, &error);
    if (archive_->zip != nullptr) return Status::ok();
    zip_error_t ze;
    zip_error_init_with_code(&ze, error);
    // Only a system-type error carries an errno. Any other gives 0, and the EIO fallback below
    // applies.
    const int systemError = zip_error_system_type(&ze) == ZIP_ET_SYS ? zip_error_code_system(&ze) : 0;
    zip_error_fini(&ze);
    // A file that cannot be opened or read is reported with the system's reason, or with EIO when
    // there is none. Every other libzip error except memory counts as damage.
    if (error == ZIP_ER_OPEN || error == ZIP_ER_READ)
        return Status::fail(workbookOpenFailed(path_, systemErrorText(systemError != 0 ? systemError : EIO)));
    if (error == ZIP_ER_MEMORY) return Status::fail(workbookOpenFailed(path_, systemErrorText(ENOMEM)));
    return Status::fail(workbookDamaged(path_, "zip arşivi yarım ya da bozuk"));
}

bool XlsxPackage::has(const std::string& part) const {
    return zip_name_locate(archive_->zip, part.c_str(), ZIP_FL_NOCASE) >= 0;
}

Status XlsxPackage::parse(const std::string& part, XmlEvents& events) const {
    // ZIP_FL_NOCASE lets a part name differ in letter case from the archive entry.
    std::unique_ptr<zip_file_t, FileDeleter> file(zip_fopen(archive_->zip, part.c_str(), ZIP_FL_NOCASE));
    if (!file) return Status::fail(workbookDamaged(path_, part + " bulunamadı"));
    std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreateNS(nullptr, kNamespaceSeparator));
    XML_SetUserData(parser.get(), &events);
    XML_SetElementHandler(parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(parser.get(), onText);
    // The part is fed to the parser in 64 KiB pieces, so a large sheet is never held whole in
    // memory. The same bound keeps n within int for XML_Parse.
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const zip_int64_t n = zip_fread(file.get(), buffer.data(), buffer.size());
        if (n < 0) return Status::fail(workbookDamaged(path_, part + " açılamadı"));
        // A read of zero bytes marks the end of the part. It is passed as the final call, so expat
        // also rejects a document that stops before its root closes.
        if (XML_Parse(parser.get(), buffer.data(), static_cast<int>(n), n == 0) == XML_STATUS_ERROR) {
            return Status::fail(workbookDamaged(
                path_, part + " satır " + std::to_string(XML_GetCurrentLineNumber(parser.get())) + ", sütun " +
                           std::to_string(XML_GetCurrentColumnNumber(parser.get()) + 1) + ": XML yapısı bozuk"));
        }
        if (n == 0) return Status::ok();
    }
}

std::string resolvePartName(std::string_view fromFolder, std::string_view target) {
    // A leading slash makes the target absolute from the archive root. Otherwise the target is
    // appended to fromFolder, which must be empty or end in '/'.
    std::string joined =
        target.starts_with('/') ? std::string(target.substr(1)) : std::string(fromFolder) + std::string(target);
    std::vector<std::string> segments;
    std::size_t start = 0;
    // The <= lets the segment after the last slash be handled too. Example: "xl/" +
    // "worksheets/../sheet1.xml" collects xl, worksheets, pops worksheets at "..", adds
    // sheet1.xml, and yields "xl/sheet1.xml".
    while (start <= joined.size()) {
        const auto slash = std::min(joined.find('/', start), joined.size());
        const std::string segment = joined.substr(start, slash - start);
        if (segment == "..") {
            // A ".." with nothing left to pop is dropped, so the result never climbs above the
            // archive root.
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = slash + 1;
    }
    std::string out;
    for (const auto& s : segments) out += (out.empty() ? "" : "/") + s;
    return out;
}

}  // namespace kavrel
