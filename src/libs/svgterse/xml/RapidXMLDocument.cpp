/*
 * Parses XML in place and shows the parser's tree through the XMLNode interface. Create first runs
 * DepthScanner over the unchanged text and lets the parser at it only if the nesting is within the
 * limit. Root and the node methods then wrap the parser's nodes on demand, in small objects that
 * refer to the tree and own none of it.
 */
#include "libs/svgterse/xml/RapidXMLDocument.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace SVGTerse::xml {
namespace {

using Node = boost::property_tree::detail::rapidxml::xml_node<>;

class RapidXMLNode final : public XMLNode {
public:
    explicit RapidXMLNode(const Node& node)
        : node_(node)
    {
    }

    // No node gives a null pointer, which is how walks over children and siblings end.
    static std::unique_ptr<XMLNode> Wrap(const Node* node)
    {
        return node ? std::make_unique<RapidXMLNode>(*node) : nullptr;
    }

    const char* Name() const override { return node_.name(); }
    const char* Value() const override { return node_.value(); }
    std::unique_ptr<XMLNode> FirstChild() const override { return Wrap(node_.first_node()); }
    std::unique_ptr<XMLNode> NextSibling() const override { return Wrap(node_.next_sibling()); }

    AttributeResult Attribute(const char* name, const char* prefix) const override
    {
        if (const auto* attribute = node_.first_attribute(name, std::strlen(name)))
            return {true, attribute->value()};
        // The second call passes no prefix, so the search goes at most one step further.
        return prefix ? Attribute((std::string(prefix) + ':' + name).c_str(), nullptr) : AttributeResult();
    }

private:
    const Node& node_;
};

/// Finds how deep the parser would recurse, without recursing. It cuts well-formed text into the same pieces as the
/// parser does; past a syntax error it may say anything, because the parser stops there.
class DepthScanner {
public:
    explicit DepthScanner(const char* text)
        : next_(text)
    {
    }

    // An opening tag adds a level and a closing tag takes one away; a tag that closes itself does
    // neither. With a limit of 1, "<a><b/></a>" passes, while "<a><b></b></a>" reaches 2 and is
    // refused at "<b>", without reading the rest.
    bool Exceeds(int limit)
    {
        int depth = 0;
        while (depth <= limit && SkipPast("<")) {
            if (Take("/"))
                depth -= SkipPast(">");
            else if (Take("?"))
                SkipPast("?>");
            else if (Take("!"))
                SkipDeclaration();
            else if (!SkipStartTag())
                ++depth;
        }
        return depth > limit;
    }

private:
    static constexpr const char* kWhitespace = " \t\r\n";

    bool Take(std::string_view expected)
    {
        // strncmp stops at the terminating zero, so a match near the end does not read beyond the
        // text.
        const bool matches = std::strncmp(next_, expected.data(), expected.size()) == 0;
        next_ += matches ? expected.size() : 0;
        return matches;
    }

    /// Goes to the first of the characters, or to the end.
    char SkipTo(const char* characters)
    {
        next_ += std::strcspn(next_, characters);
        return *next_;
    }

    bool SkipPast(std::string_view end)
    {
        const char first[] = {end.front(), '\0'};
        while (SkipTo(first)) {
            if (Take(end))
                return true;
            // One character only, because the end may start inside a failed match: in "--->" the
            // search for "-->" fails at the first dash and succeeds at the second.
            ++next_;
        }
        return false;
    }

    void SkipDeclaration()
    {
        // Comments and CDATA come first because they may hold ">" and "<" that are not markup.
        if (Take("--"))
            SkipPast("-->");
        else if (Take("[CDATA["))
            SkipPast("]]>");
        else if (Take("DOCTYPE") && std::strspn(next_, kWhitespace) > 0)
            SkipDocumentType();
        else
            SkipPast(">");
    }

    void SkipDocumentType()
    {
        // Inside brackets only brackets count, so in "<!DOCTYPE a [<!ENTITY b 'c'>]>" the first
        // ">" is passed over and the last one ends the declaration.
        for (int brackets = 0; SkipTo(brackets > 0 ? "[]" : "[>") && !Take(">");)
            brackets += *next_++ == '[' ? 1 : -1;
    }

    /// Says whether the tag closes itself.
    bool SkipStartTag()
    {
        SkipTo(" \t\r\n/>");
        // Quoted values are skipped whole, so the ">" in "<a b='x>y'/>" does not end the tag.
        while (SkipTo("=/>") == '=') {
            next_ += 1 + std::strspn(next_ + 1, kWhitespace);
            if (Take("\""))
                SkipPast("\"");
            else if (Take("'"))
                SkipPast("'");
        }
        return Take("/>");
    }

    const char* next_;
};

} // namespace

RapidXMLDocument::RapidXMLDocument(char* text)
{
    document_.parse<0>(text);
}

std::unique_ptr<XMLDocument> RapidXMLDocument::Create(char* text)
{
    // This must come before the parse, which recurses for nested elements and writes into the
    // text.
    if (DepthScanner(text).Exceeds(kMaxDepth))
        throw std::length_error("elements are nested too deeply");
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<XMLDocument>(new RapidXMLDocument(text));
}

std::unique_ptr<XMLNode> RapidXMLDocument::Root() const
{
    // Without flags the parser makes no nodes for the XML declaration, comments or the document
    // type, so the first node is the root element.
    return RapidXMLNode::Wrap(document_.first_node());
}

} // namespace SVGTerse::xml
