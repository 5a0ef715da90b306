#pragma once

#include <memory>

// All that the SVG parser knows of XML. Nodes and their texts last only as long as their document.

namespace SVGTerse::xml {

struct AttributeResult {
    bool found = false;
    const char* value = nullptr;

    explicit operator bool() const { return found; }
};

/// An element, a run of text or a CDATA section.
class XMLNode {
public:
    virtual ~XMLNode() = default;

    /// Empty unless it is an element.
    [[nodiscard]] virtual const char* Name() const = 0;
    /// For an element, the first run of text directly inside it.
    [[nodiscard]] virtual const char* Value() const = 0;
    [[nodiscard]] virtual std::unique_ptr<XMLNode> FirstChild() const = 0;
    [[nodiscard]] virtual std::unique_ptr<XMLNode> NextSibling() const = 0;
    /// Looks for `name`, and then for `prefix:name`. The prefix is plain text: no namespace is resolved.
    [[nodiscard]] virtual AttributeResult Attribute(const char* name, const char* prefix = nullptr) const = 0;
};

class XMLDocument {
public:
    virtual ~XMLDocument() = default;

    [[nodiscard]] virtual std::unique_ptr<XMLNode> Root() const = 0;
};

} // namespace SVGTerse::xml
