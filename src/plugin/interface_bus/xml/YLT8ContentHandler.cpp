/*
 * Parses a document from a file or from memory, each wrapped as a feed for one DocumentParse. Both
 * ways meet in `ParseDocument`, which needs the engine's table first; without it the handler is
 * never called.
 */
#include "plugin/interface_bus/api/YLT8ContentHandler.h"

#include "plugin/interface_bus/xml/DocumentParse.h"
#include "plugin/interface_bus/xml/FileBasedYLTInputStream.h"
#include "plugin/interface_bus/xml/ParseErrors.h"
#include "plugin/interface_bus/xml/YLTSuites.h"

namespace lumocore::xml {
namespace {

/// A document from a file may refer to external entities beside it; one from memory has nowhere to look for them.
ParseResult ParseDocument(AbstractParseHandler& handler, const std::filesystem::path* entityFolder,
                          const DocumentParse::Feed& feed)
{
    const YLTExpatProcs* expat = GetExpatTable();
    if (!expat)
        return ReportParseError(YLTError::kNone, 0, 0);

    DocumentParse parse(*expat, handler);
    const bool ready = !entityFolder || parse.ReadEntitiesFrom(*entityFolder);
    // A failure to set up entities is held back until the feed, so that it takes the same way out
    // through `Run` as a failed parse.
    return parse.Run([&](DocumentParse& self) { return ready && feed(self); });
}

} // namespace

ParseResult YLT8ContentHandler::ParseFile(const std::string& utf8Path)
{
    // Opened before the parse begins, so a path that cannot be read fails without a call to the
    // handler or a printed error.
    const auto file = FileBasedYLTInputStream::Open(utf8Path);
    if (!file)
        return ParseResult::kFailure;
    return ParseDocument(Handler(), &file->Folder(), [&](DocumentParse& parse) { return parse.FeedFile(*file); });
}

ParseResult YLT8ContentHandler::ParseMemory(std::string_view document)
{
    return ParseDocument(Handler(), nullptr,
                         [&](DocumentParse& parse) { return parse.FeedBytes(document, /*last=*/true); });
}

std::unique_ptr<AbstractDocParser> GetParser(std::shared_ptr<AbstractParseHandler> handler)
{
    return std::make_unique<YLT8ContentHandler>(std::move(handler));
}

} // namespace lumocore::xml
