#pragma once

#include "platform/lumo/core/DocParser.h"

namespace lumocore::xml {

/// The framework's document parser over the XML engine of the interface bus.
///
/// A faulty document is reported on standard error. An exception of the handler's ends the parse with `kFailure`.
/// Attributes with empty values are not passed on.
class YLT8ContentHandler final : public AbstractDocParser {
public:
    using AbstractDocParser::AbstractDocParser;

    /// Reads external entities from files beside the document, and skips those that are missing.
    [[nodiscard]] ParseResult ParseFile(const std::string& utf8Path) override;
    /// Reads no external entities.
    [[nodiscard]] ParseResult ParseMemory(std::string_view document) override;
};

[[nodiscard]] std::unique_ptr<AbstractDocParser> GetParser(std::shared_ptr<AbstractParseHandler> handler);

} // namespace lumocore::xml
