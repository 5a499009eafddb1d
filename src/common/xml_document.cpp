/*
 * Assembles an XML document in a memory buffer and writes it to an AtomicFile in pieces of about 1
 * MiB. Calls must go begin(), addRecord() for each record, then finish(). begin() opens the file;
 * addRecord() writes only once pending_ reaches kFlushSize; finish() forces out the rest and
 * commits, so the target appears only after a complete write.
 */
#include "common/xml_document.h"

#include "common/text_encoding.h"

namespace kavrel {
namespace {
// Large writes, one buffer reused; the file starts its write-back as they
// come (AtomicFile).
constexpr std::size_t kFlushSize = 1 << 20;
constexpr std::string_view kCrLf = "\r\n";
}  // namespace

XmlDocumentWriter::XmlDocumentWriter(std::string path, DocumentStyle style, WriteForm form)
    : file_(std::move(path)), style_(style), form_(form) {}

Status XmlDocumentWriter::flush(bool force) {
    // With force false, writes only once at least kFlushSize bytes have gathered; an empty buffer
    // is never written.
    if (pending_.empty() || (!force && pending_.size() < kFlushSize)) return Status::ok();
    Status s = file_.write(pending_);
    pending_.clear();
    return s;
}

Status XmlDocumentWriter::begin(std::string_view header) {
    if (Status s = file_.open(); !s) return s;
    // Leaves an eighth of headroom above the threshold, since a flush happens only after an append
    // has crossed it.
    pending_.reserve(kFlushSize + (kFlushSize >> 3));
    appendXmlDocument(pending_, header);
    return Status::ok();
}

Status XmlDocumentWriter::addRecord(std::string_view record) {
    if (style_ == DocumentStyle::RunningText) pending_ += kCrLf;
    if (style_ == DocumentStyle::BlankSeparated) pending_ += ' ';
    appendXmlDocument(pending_, record);
    if (style_ == DocumentStyle::RecordArray) pending_ += kCrLf;
    return flush(false);
}

Status XmlDocumentWriter::finish(std::string_view footer) {
    if (style_ == DocumentStyle::BlankSeparated)
        pending_ += ' ';
    else
        pending_ += kCrLf;
    appendXmlDocument(pending_, footer);
    // W1 ends the file with an extra CR LF after the footer's own.
    if (form_ == WriteForm::W1) pending_ += kCrLf;
    if (Status s = flush(true); !s) return s;
    return file_.commit();
}

std::string xmlHeader(std::string_view collectionTag) {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\r\n<" + std::string(collectionTag) + ">\r\n";
}

std::string xmlFooter(std::string_view collectionTag) { return "</" + std::string(collectionTag) + ">\r\n"; }

}  // namespace kavrel
