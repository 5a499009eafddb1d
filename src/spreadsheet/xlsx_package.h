#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/status.h"

namespace kavrel {

// The attributes of an XML element; names are matched by their local part.
class XmlAttributes {
public:
    explicit XmlAttributes(const char** pairs) : pairs_(pairs) {}
    // The value of the attribute without a namespace, or with one when
    // namespaced is set (r:id); "" when it is missing.
    std::string_view get(std::string_view localName, bool namespaced = false) const;

private:
    const char** pairs_;
};

// Receives a part's XML as it is parsed; element names are local names.
class XmlEvents {
public:
    virtual ~XmlEvents() = default;
    virtual void start(std::string_view name, const XmlAttributes& attributes) = 0;
    virtual void end(std::string_view name) = 0;
    virtual void text(std::string_view) {}
};

// An .xlsx file: a zip archive of XML parts, read part by part without
// unpacking the whole archive.
class XlsxPackage {
public:
    explicit XlsxPackage(std::string path);
    ~XlsxPackage();
    XlsxPackage(const XlsxPackage&) = delete;
    XlsxPackage& operator=(const XlsxPackage&) = delete;

    Status open();
    bool has(const std::string& part) const;
    // Streams the part through the parser; a missing part or malformed XML
    // fails with a message naming the file and the part.
    Status parse(const std::string& part, XmlEvents& events) const;

private:
    struct Archive;
    std::string path_;
    std::unique_ptr<Archive> archive_;
};

// A part name from a relationship target: absolute ("/xl/a.xml") or relative
// to the folder of the part that points to it, with "." and ".." resolved.
std::string resolvePartName(std::string_view fromFolder, std::string_view target);

}  // namespace kavrel
