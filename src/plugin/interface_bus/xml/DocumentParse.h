#pragma once

#include "platform/bus/YLTExpatSuite.h"
#include "platform/lumo/core/DocParser.h"

#include <filesystem>
#include <functional>

class FileBasedYLTInputStream;

namespace lumocore::xml {

/// One reading of one document: it owns the engine's parser and passes what that reports on to the handler.
class DocumentParse {
public:
    /// Gives the parse its whole input, and answers whether the engine accepted it.
    using Feed = std::function<bool(DocumentParse&)>;

    DocumentParse(const YLTExpatProcs& expat, AbstractParseHandler& handler);

    DocumentParse(const DocumentParse&) = delete;
    DocumentParse& operator=(const DocumentParse&) = delete;

    /// Lets the document refer to external entities, which are read from files beside `folder`. Call it before `Run`.
    [[nodiscard]] bool ReadEntitiesFrom(const std::filesystem::path& folder);

    [[nodiscard]] ParseResult Run(const Feed& feed);

    [[nodiscard]] bool FeedBytes(std::string_view bytes, bool last);
    [[nodiscard]] bool FeedFile(FileBasedYLTInputStream& file);

private:
    using ParserPtr = std::unique_ptr<XML_ParserStruct, decltype(YLTExpatProcs::ParserFree)>;

    [[nodiscard]] bool Deliver(const Feed& feed);
    [[nodiscard]] bool ReadEntity(const char* context, const char* base, const char* systemID);

    /// Runs the body of a callback. An exception must not cross the engine, so it stops the parser instead.
    static void Guard(void* userData, auto body);
    static void OnStartElement(void* userData, const char* name, const char** attributes);
    static void OnEndElement(void* userData, const char* name);
    static void OnCharacterData(void* userData, const char* bytes, int length);
    static int OnExternalEntity(XML_Parser userData, const char* context, const char* base, const char* systemID,
                                const char* publicID);

    const YLTExpatProcs expat_; ///< A copy, because a handler that parses in its turn may reload the table.
    AbstractParseHandler& handler_;
    ParserPtr document_;
    XML_Parser active_; ///< The document's parser, or that of the entity being read.
    bool stopped_ = false;
};

} // namespace lumocore::xml
