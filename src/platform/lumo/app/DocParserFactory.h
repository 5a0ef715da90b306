#pragma once

#include "platform/lumo/core/DocParser.h"

#include <memory>

namespace lumocore::xml {

/// Makes the parsers through which the framework reads its XML. The application supplies it.
class DocParserFactory {
public:
    virtual ~DocParserFactory() = default;

    /// Leaves `parser` null when none can be made.
    virtual void CreateParser(std::unique_ptr<AbstractDocParser>& parser,
                              std::shared_ptr<AbstractParseHandler> handler) = 0;
};

/// The factory takes over; null leaves the framework without one.
void SetParserFactory(std::unique_ptr<DocParserFactory> factory);
void ResetParserFactory();
/// Null when there is no factory or it made nothing.
[[nodiscard]] std::unique_ptr<AbstractDocParser> CreateDocParser(std::shared_ptr<AbstractParseHandler> handler);

} // namespace lumocore::xml
