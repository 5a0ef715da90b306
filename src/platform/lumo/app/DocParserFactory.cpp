/*
 * Keeps one factory for the whole process and makes parsers through it; setting a new one destroys
 * the old.
 */
#include "platform/lumo/app/DocParserFactory.h"

namespace lumocore::xml {
namespace {

std::unique_ptr<DocParserFactory>& Current()
{
    static std::unique_ptr<DocParserFactory> factory;
    return factory;
}

} // namespace

void SetParserFactory(std::unique_ptr<DocParserFactory> factory)
{
    Current() = std::move(factory);
}

void ResetParserFactory()
{
    Current().reset();
}

std::unique_ptr<AbstractDocParser> CreateDocParser(std::shared_ptr<AbstractParseHandler> handler)
{
    std::unique_ptr<AbstractDocParser> parser;
    // Without a factory the parser stays null, and the handler is dropped when this returns.
    if (Current())
        Current()->CreateParser(parser, std::move(handler));
    return parser;
}

} // namespace lumocore::xml
