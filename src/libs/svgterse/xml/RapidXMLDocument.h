#pragma once

#include "libs/svgterse/xml/XMLDocument.h"

#include <boost/property_tree/detail/rapidxml.hpp>

namespace SVGTerse::xml {

/// XML as Boost's in-place parser reads it.
class RapidXMLDocument final : public XMLDocument {
public:
    /// Everything that walks the tree recurses once for each level.
    static constexpr int kMaxDepth = 256;

    /// Changes the text and points into it, so the text must outlive the document.
    /// Throws for a syntax error, and for elements nested deeper than `kMaxDepth`.
    [[nodiscard]] static std::unique_ptr<XMLDocument> Create(char* text);

    std::unique_ptr<XMLNode> Root() const override;

private:
    explicit RapidXMLDocument(char* text);

    boost::property_tree::detail::rapidxml::xml_document<> document_;
};

} // namespace SVGTerse::xml
