#pragma once

#include "platform/lumo/app/DocParserFactory.h"

/// Gives the framework parsers that read XML through the interface bus's XML engine.
class Ty_YLTDocParser final : public lumocore::xml::DocParserFactory {
public:
    void CreateParser(std::unique_ptr<lumocore::xml::AbstractDocParser>& parser,
                      std::shared_ptr<lumocore::xml::AbstractParseHandler> handler) override;
};
