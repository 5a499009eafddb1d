#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/atomic_file.h"
#include "common/status.h"

namespace kavrel {

// How the records are joined:
//  RecordArray: header + every record followed by CR LF + CR LF + footer
//  RunningText: header + every record preceded by CR LF + CR LF + footer
//  BlankSeparated: header + every record preceded by a blank + a blank + footer
enum class DocumentStyle { RecordArray, RunningText, BlankSeparated };

// W1 writes one more CR LF after the footer, W2 writes the document as built.
enum class WriteForm { W1, W2 };

// Writes a Logo XML document while it is assembled, encoded in ISO-8859-9
// (see encodeXmlDocument), into a temporary file that becomes the target only
// when finish() succeeds.
class XmlDocumentWriter {
public:
    XmlDocumentWriter(std::string path, DocumentStyle style, WriteForm form);

    Status begin(std::string_view header);
    Status addRecord(std::string_view record);  // a filled template, UTF-8
    Status finish(std::string_view footer);

    const std::string& path() const { return file_.path(); }

private:
    Status flush(bool force);

    AtomicFile file_;
    DocumentStyle style_;
    WriteForm form_;
    std::string pending_;  // encoded as it is added, not yet written
};

// The XML declaration and opening tag every document starts with:
// <?xml version="1.0" encoding="ISO-8859-9"?> CR LF <TAG> CR LF
std::string xmlHeader(std::string_view collectionTag);
// </TAG> CR LF
std::string xmlFooter(std::string_view collectionTag);

}  // namespace kavrel
