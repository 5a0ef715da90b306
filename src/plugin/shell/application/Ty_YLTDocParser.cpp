#include "plugin/shell/application/Ty_YLTDocParser.h"

#include "plugin/interface_bus/api/YLT8ContentHandler.h"

#include <new>

void Ty_YLTDocParser::CreateParser(std::unique_ptr<lumocore::xml::AbstractDocParser>& parser,
                                   std::shared_ptr<lumocore::xml::AbstractParseHandler> handler)
{
    parser.reset(new (std::nothrow) lumocore::xml::YLT8ContentHandler(std::move(handler)));
}
