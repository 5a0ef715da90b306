#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

/// How the framework reads XML: a parser, which the application supplies, calls a handler back.
namespace lumocore::xml {

enum class ParseResult : std::uint32_t {
    kSuccess = 0,
    kUnexpectedDoctype = 3,
    kUnclosedCData = 4,
    kMalformed = 5,
    kDuplicateAttribute = 7,
    kTagMismatch = 8,
    kFailure = 13,
};

using AttributeMap = std::map<std::u16string, std::u16string>;

/// A name in a namespace arrives as "uri^local", or "uri^local^prefix". One run of text may arrive in several pieces.
class AbstractParseHandler {
public:
    virtual ~AbstractParseHandler() = default;

    virtual void StartDocument() { }
    virtual void StartElement(const std::u16string& name, const AttributeMap& attributes) = 0;
    virtual void EndElement(const std::u16string& name) = 0;
    virtual void CharacterData(const std::u16string& text) = 0;
    /// Called only when the whole document was sound.
    virtual void EndDocument() { }
};

class AbstractDocParser {
public:
    explicit AbstractDocParser(std::shared_ptr<AbstractParseHandler> handler)
        : handler_(std::move(handler))
    {
    }
    virtual ~AbstractDocParser() = default;

    [[nodiscard]] virtual bool HasNamespaceSupport() const { return true; }
    [[nodiscard]] virtual ParseResult ParseFile(const std::string& utf8Path) = 0;
    [[nodiscard]] virtual ParseResult ParseMemory(std::string_view document) = 0;

protected:
    [[nodiscard]] AbstractParseHandler& Handler() const { return *handler_; }

private:
    std::shared_ptr<AbstractParseHandler> handler_;
};

} // namespace lumocore::xml
