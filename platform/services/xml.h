// A read-only XML reader for the small lists the app fetches (level versions, promotions, offers).
// Documents with a DTD are refused, no entity but the five predefined ones is ever expanded, and a
// text above the size limit is refused before it is parsed, one nested deeper than kMaxDepth after.
#pragma once

#include <cstddef>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class XmlElement {
public:
    XmlElement() = default;

    explicit operator bool() const { return !node_.empty(); }
    std::string name() const { return node_.name(); }
    // The element's own character data (and CDATA), trimmed of nothing.
    std::string text() const { return node_.child_value(); }
    std::string attribute(const std::string& name) const { return node_.attribute(name.c_str()).value(); }
    // An empty element when there is no such child.
    XmlElement child(const std::string& name) const {
        return XmlElement(document_, node_.child(name.c_str()));
    }
    std::vector<XmlElement> children() const;

private:
    friend class XmlDocument;
    XmlElement(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node)
        : document_(std::move(document)), node_(node) {}

    std::shared_ptr<const pugi::xml_document> document_;
    pugi::xml_node node_;
};

class XmlDocument {
public:
    static constexpr std::size_t kDefaultLimit = 1 << 20;
    static constexpr int kMaxDepth = 256; // elements within elements; a deeper document is refused

    XmlDocument() = default; // empty: no root, no error
    static XmlDocument parse(std::string_view text, std::size_t limit = kDefaultLimit);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    XmlElement root() const; // the document element, empty when there is none

private:
    std::shared_ptr<const pugi::xml_document> document_;
    std::string error_;
};

} // namespace platform
