/*
 * Parses a text into a shared pugixml document and hands out elements that keep that document
 * alive. parse applies its checks in turn and stores the document only when all have passed, so a
 * failed result carries an error and an empty root. Nesting is measured on the finished tree.
 */
#include "platform/services/xml.h"

namespace platform {
namespace {

// Element nesting within limit, walked without recursion.
bool nestedWithin(const pugi::xml_node& top, int limit) {
    // Children of top are at depth 1. With a limit of 2, a third element inside two others is at
    // depth 3 and fails; text at that depth does not count.
    pugi::xml_node node = top.first_child();
    int depth = 1;
    while (node) {
        if (node.type() == pugi::node_element && depth > limit) {
            return false;
        }
        if (const pugi::xml_node child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        // Climbs until a node has a next sibling, lowering the depth at each step; reaching top
        // means that the whole tree has been visited.
        while (node != top && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node == top) {
            break;
        }
        node = node.next_sibling();
    }
    return true;
}

} // namespace

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> elements;
    for (const pugi::xml_node child : node_.children()) {
        // Text, comments and other node types are skipped. Each element shares ownership of the
        // document, so it may outlive the XmlDocument.
        if (child.type() == pugi::node_element) {
            elements.push_back(XmlElement(document_, child));
        }
    }
    return elements;
}

XmlDocument XmlDocument::parse(std::string_view text, std::size_t limit) {
    XmlDocument result;
    // A text of exactly limit bytes is still accepted.
    if (text.size() > limit) {
        result.error_ = "the document is larger than " + std::to_string(limit) + " bytes";
        return result;
    }
    auto document = std::make_shared<pugi::xml_document>();
    // The document type is kept as a node only so that it can be refused.
    const pugi::xml_parse_result parsed = document->load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
    if (!parsed) {
        result.error_ = std::string("not well-formed XML: ") + parsed.description();
        return result;
    }
    // Default parsing drops the document type silently; with the extra flag it appears among the
    // top-level nodes, where this loop finds it.
    for (const pugi::xml_node node : document->children()) {
        if (node.type() == pugi::node_doctype) {
            result.error_ = "documents with a document type definition are refused";
            return result;
        }
    }
    if (!nestedWithin(*document, kMaxDepth)) {
        result.error_ = "the document is nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return result;
    }
    if (document->document_element().empty()) {
        result.error_ = "the document has no root element";
        return result;
    }
    // Set last, so root gives an empty element after any refusal above.
    result.document_ = std::move(document);
    return result;
}

XmlElement XmlDocument::root() const {
    if (!document_) {
        return XmlElement();
    }
    return XmlElement(document_, document_->document_element());
}

} // namespace platform
