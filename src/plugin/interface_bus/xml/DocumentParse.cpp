/*
 * Feeds a document to an Expat parser and passes what it reports on to the handler as UTF-16,
 * reading external entities through nested parsers. `Run` calls the feed, which pushes bytes in
 * with `FeedBytes` or `FeedFile`; the callbacks arrive while those calls are still running. The
 * nesting levels share `active_`, the parser that is fed now, and `stopped_`, which an exception
 * sets and nothing clears, so an object serves for one document.
 */
#include "plugin/interface_bus/xml/DocumentParse.h"

#include "platform/lumo/core/Unicode.h"
#include "plugin/interface_bus/xml/FileBasedYLTInputStream.h"
#include "plugin/interface_bus/xml/ParseErrors.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

namespace lumocore::xml {
namespace {

// Stands between the parts of a qualified name. With triplets on, `<p:a xmlns:p="urn:x">` is
// reported as "urn:x^a^p", and the handler gets that text unsplit.
constexpr char kNamespaceSeparator = '^';
constexpr std::size_t kBlockSize = 4096;

AttributeMap ToAttributeMap(const char** pairs)
{
    AttributeMap map;
    for (; pairs[0]; pairs += 2) {
        // The array alternates names and values up to a null name. An attribute with an empty
        // value is left out, so the handler sees `a=""` as no attribute.
        if (*pairs[0] && *pairs[1])
            map[ToUTF16(pairs[0])] = ToUTF16(pairs[1]);
    }
    return map;
}

/// The identifier may be written with either kind of slash, and continues the base even when it starts with one.
std::filesystem::path EntityPath(const char* base, std::string systemID)
{
    std::ranges::replace(systemID, '\\', '/');
    // Joining an absolute path would discard the base, hence the relative part: "\dtd\a.ent"
    // becomes "/dtd/a.ent", then "dtd/a.ent" under the base.
    return base / std::filesystem::path(systemID).relative_path();
}

} // namespace

DocumentParse::DocumentParse(const YLTExpatProcs& expat, AbstractParseHandler& handler)
    : expat_(expat)
    , handler_(handler)
    , document_(expat.ParserCreateNS(nullptr, kNamespaceSeparator), expat.ParserFree)
    , active_(document_.get())
{
    expat_.SetUserData(active_, this);
    expat_.SetReturnNSTriplet(active_, XML_TRUE);
    expat_.SetStartElementHandler(active_, OnStartElement);
    expat_.SetEndElementHandler(active_, OnEndElement);
    expat_.SetCharacterDataHandler(active_, OnCharacterData);
}

bool DocumentParse::ReadEntitiesFrom(const std::filesystem::path& folder)
{
    expat_.SetExternalEntityRefHandler(active_, OnExternalEntity);
    // The engine passes this argument to the callback in place of the parser, which is why
    // `OnExternalEntity` finds the parse behind a parameter of type XML_Parser.
    expat_.SetExternalEntityRefHandlerArg(active_, this);
    expat_.SetParamEntityParsing(active_, XML_PARAM_ENTITY_PARSING_UNLESS_STANDALONE);
    return expat_.SetBase(active_, folder.c_str()) == XML_STATUS_OK;
}

ParseResult DocumentParse::Run(const Feed& feed)
{
    if (Deliver(feed))
        return ParseResult::kSuccess;

    // The document's parser is asked even when an entity failed, so the position is one in the
    // document. If the handler threw before any input, the engine has no error to give, and the
    // result is still a failure.
    XML_Parser parser = document_.get();
    return ReportParseError(expat_.GetErrorCode(parser), expat_.GetCurrentLineNumber(parser),
                            expat_.GetCurrentColumnNumber(parser));
}

bool DocumentParse::FeedBytes(std::string_view bytes, bool last)
{
    // The engine takes the length as an int, so a larger block is refused before the cast.
    // `stopped_` is tested last because the callbacks set it during the call to Parse.
    return bytes.size() <= INT_MAX
           && expat_.Parse(active_, bytes.data(), static_cast<int>(bytes.size()), last) == XML_STATUS_OK && !stopped_;
}

bool DocumentParse::FeedFile(FileBasedYLTInputStream& file)
{
    std::array<char, kBlockSize> block;
    while (const std::size_t count = file.ReadBytes(block)) {
        if (!FeedBytes({block.data(), count}, /*last=*/false))
            return false;
    }
    // The empty last block tells the engine that the input is over; a document cut off inside an
    // element fails here.
    return FeedBytes({}, /*last=*/true);
}

bool DocumentParse::Deliver(const Feed& feed)
try {
    handler_.StartDocument();
    if (!feed(*this))
        return false;
    handler_.EndDocument();
    return true;
} catch (...) {
    return false;
}

bool DocumentParse::ReadEntity(const char* context, const char* base, const char* systemID)
{
    const std::filesystem::path path = EntityPath(base, systemID);
    // A missing entity counts as read, so the document goes on without it.
    if (std::error_code ignored; !std::filesystem::is_regular_file(path, ignored))
        return true;

    const ParserPtr entity(expat_.ExternalEntityParserCreate(active_, context, nullptr), expat_.ParserFree);
    const auto file = FileBasedYLTInputStream::Open(path);
    if (!entity || !file)
        return false;

    // The engine gives an entity's parser no base of its own, so the entities that it declares in turn would be
    // looked for nowhere: they are looked for beside it.
    XML_Parser outer = std::exchange(active_, entity.get());
    bool read = false;
    // Guard keeps a failed read of the file from leaving this method before `active_` is put back;
    // otherwise it would point to the entity's parser after that is freed.
    Guard(this, [&](DocumentParse&) { read = ReadEntitiesFrom(file->Folder()) && FeedFile(*file); });
    active_ = outer;
    return read;
}

void DocumentParse::Guard(void* userData, auto body)
{
    // A stopped parser still reports the rest of the token that it was in.
    auto& parse = *static_cast<DocumentParse*>(userData);
    if (parse.stopped_)
        return;

    try {
        body(parse);
    } catch (...) {
        // The flag outlasts the entity's parser, so the feeds of the outer levels fail as well,
        // though the engine is told of the error just for the parser that is active.
        parse.stopped_ = true;
        parse.expat_.SetUserHandlerError(parse.active_);
    }
}

void DocumentParse::OnStartElement(void* userData, const char* name, const char** attributes)
{
    Guard(userData, [&](auto& parse) { parse.handler_.StartElement(ToUTF16(name), ToAttributeMap(attributes)); });
}

void DocumentParse::OnEndElement(void* userData, const char* name)
{
    Guard(userData, [&](auto& parse) { parse.handler_.EndElement(ToUTF16(name)); });
}

void DocumentParse::OnCharacterData(void* userData, const char* bytes, int length)
{
    // The engine's text has no terminating null, so the length must go with it.
    Guard(userData, [&](auto& parse) { parse.handler_.CharacterData(ToUTF16(std::string_view(bytes, length))); });
}

int DocumentParse::OnExternalEntity(XML_Parser userData, const char* context, const char* base, const char* systemID,
                                    const char*)
{
    // Stays false when Guard skips the body or catches an exception, and the engine then ends the
    // outer parse with an error.
    bool read = false;
    Guard(userData, [&](auto& parse) { read = parse.ReadEntity(context, base, systemID); });
    return read ? XML_STATUS_OK : XML_STATUS_ERROR;
}

} // namespace lumocore::xml
