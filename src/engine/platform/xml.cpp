/*
 * Converts between XML text and a tree of XmlElement, with pugixml doing the parsing and printing.
 * Read and Write copy the tree by recursion, one element per call.
 */
#include "engine/platform/xml.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

/// Keeps a hostile reply from overflowing the stack.
constexpr int MaxDepth = 64;

XmlElement Read(pugi::xml_node node, int depth) {
    // The document element has depth 0, so 64 levels below it are accepted and the next one
    // throws.
    if (depth > MaxDepth) throw XmlError("the XML is nested too deeply");
    XmlElement element{node.name()};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        element.attributes[attribute.name()] = attribute.value();
    }
    for (const pugi::xml_node child : node) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Read(child, depth + 1));
        } else {
            // Pieces of text around children are joined: "a<b/>c" gives "ac", and Write puts it
            // all before the children.
            element.text += child.value();
        }
    }
    return element;
}

void Write(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) Write(child, node);
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    // The added flag keeps text of blanks alone only where it is the sole content of its element,
    // so indentation between children does not become text.
    const auto result =
        parsed.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) throw XmlError(fmt::format("{} at byte {}", result.description(), result.offset));
    return Read(parsed.document_element(), 0);
}

std::string XmlElement::Dump() const {
    pugi::xml_document document;
    Write(*this, document);
    std::ostringstream stream;
    document.save(stream, "  ");
    return std::move(stream).str();
}

// The shared empty element lets lookups be chained: a missing child of a missing child is again
// empty. A found child is a reference into `children`.
const XmlElement& XmlElement::operator[](std::string_view childName) const {
    static const XmlElement absent;
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? absent : *found;
}

}  // namespace engine
