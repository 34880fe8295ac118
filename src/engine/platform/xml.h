// XML documents as a plain tree, for records and text tables.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct XmlElement {
    std::string name;
    /// The element's own text, without that of its children.
    std::string text;
    std::vector<XmlElement> children;
    std::map<std::string, std::string> attributes;

    /// The document element. Throws `XmlError`. Entities that the document declares are not expanded.
    static XmlElement Parse(std::string_view document);
    /// A whole UTF-8 document with this as its element.
    std::string Dump() const;

    /// The first child of that name, or an empty element.
    const XmlElement& operator[](std::string_view childName) const;
};

}  // namespace engine
