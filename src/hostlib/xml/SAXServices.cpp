/*
 * Feeds a whole XML document, held in memory, to Expat and passes its events to the handlers in
 * turn. Expat's C callbacks get the parse object back through the user data pointer and go through
 * Tell, which looks for a rejection after each handler's call. The first reason to stop halts
 * Expat, and the entry point turns it, or Expat's own error, into a SAXError with the line.
 */
#include "hostlib/xml/SAXServices.h"

#include "hostlib/base/TyFile.h"
#include "hostlib/streams/StreamUtil.h"
#include "hostlib/xml/SAXContentHandler.h"

#include <expat.h>

#include <limits>
#include <memory>

namespace {

struct ParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
using ParserHandle = std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserDeleter>;

/// One parse: the handlers and what stopped it.
class Parse {
public:
    // Expat keeps the address of this object, so it must stay in place while the parser runs; the
    // span's array belongs to the caller and must last as long.
    Parse(XML_Parser parser, std::span<SAXContentHandler* const> handlers)
        : parser_(parser)
        , handlers_(handlers)
    {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &Parse::OnStart, &Parse::OnEnd);
        XML_SetCharacterDataHandler(parser, &Parse::OnText);
        XML_SetEntityDeclHandler(parser, &Parse::OnEntityDeclaration);
        // Leaves external entities unread, and asks nobody to read them.
        XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
    }

    [[nodiscard]] const std::optional<std::string>& Stopped() const { return stopped_; }

    // A rejection ends the round at once: if the first of two handlers rejects an element, the
    // second is not told of it. Expat may still deliver a callback after it is stopped, hence the
    // check before each call.
    template <class Call>
    void Tell(Call call)
    {
        for (SAXContentHandler* handler : handlers_) {
            if (stopped_)
                return;
            call(*handler);
            if (handler->Rejection())
                Stop(*handler->Rejection());
        }
    }

private:
    void Stop(std::string reason)
    {
        if (stopped_)
            return;
        stopped_ = std::move(reason);
        // XML_FALSE makes the stop final: the parse cannot be resumed.
        XML_StopParser(parser_, XML_FALSE);
    }

    static void OnStart(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        std::vector<std::pair<std::string, std::string>> list;
        for (; attributes && attributes[0]; attributes += 2)
            list.emplace_back(attributes[0], attributes[1]);
        const SAXAttributes all(std::move(list));
        static_cast<Parse*>(data)->Tell([&](SAXContentHandler& handler) { handler.StartElement(name, all); });
    }
    static void OnEnd(void* data, const XML_Char* name)
    {
        static_cast<Parse*>(data)->Tell([&](SAXContentHandler& handler) { handler.EndElement(name); });
    }
    static void OnText(void* data, const XML_Char* text, int length)
    {
        const std::string_view piece(text, static_cast<std::size_t>(length));
        static_cast<Parse*>(data)->Tell([&](SAXContentHandler& handler) { handler.Characters(piece); });
    }
    // Internal entities are refused as well; the predefined ones, such as the one for an
    // ampersand, need no declaration and still work.
    static void OnEntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                    const XML_Char*, const XML_Char*, const XML_Char*)
    {
        static_cast<Parse*>(data)->Stop("entity declarations are not allowed");
    }

    XML_Parser parser_;
    std::span<SAXContentHandler* const> handlers_;
    std::optional<std::string> stopped_;
};

ErrorCode Fail(SAXError* error, std::string_view file, int line, std::string reason)
{
    if (error)
        *error = {std::string(file), line, std::move(reason)};
    return kFailure;
}

} // namespace

std::string SAXError::ToText() const
{
    return file + ":" + std::to_string(line) + ": " + reason;
}

ErrorCode SAXServices::Parse(std::string_view bytes, std::string_view fileName,
                             std::span<SAXContentHandler* const> handlers, SAXError* error)
{
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max()))
        return Fail(error, fileName, 0, "the file is too large");
    // Naming the encoding here overrides the one in the document's declaration.
    const ParserHandle parser(XML_ParserCreate("UTF-8"));
    if (!parser)
        return Fail(error, fileName, 0, "out of memory");
    // A reason left from an earlier parse would otherwise stop this one at StartDocument.
    for (SAXContentHandler* handler : handlers)
        handler->ClearRejection();

    ::Parse parse(parser.get(), handlers);
    parse.Tell([](SAXContentHandler& handler) { handler.StartDocument(); });
    // The last argument marks the input as complete, so an element left unclosed is an error here.
    const auto status =
        parse.Stopped() ? XML_STATUS_ERROR : XML_Parse(parser.get(), bytes.data(), static_cast<int>(bytes.size()), 1);
    const int line = static_cast<int>(XML_GetCurrentLineNumber(parser.get()));
    // Looked at before the status, since Expat itself would only report that parsing was aborted.
    if (parse.Stopped())
        return Fail(error, fileName, line, *parse.Stopped());
    if (status != XML_STATUS_OK)
        return Fail(error, fileName, line, XML_ErrorString(XML_GetErrorCode(parser.get())));
    parse.Tell([](SAXContentHandler& handler) { handler.EndDocument(); });
    if (parse.Stopped())
        return Fail(error, fileName, line, *parse.Stopped());
    return kSuccess;
}

ErrorCode SAXServices::ParseFile(const TyFile& file, std::span<SAXContentHandler* const> handlers, SAXError* error)
{
    const std::string name = file.GetPath().string();
    std::string bytes;
    // When reading fails, the handlers hear nothing, not even StartDocument.
    if (StreamUtil::ReadFile(file, bytes) != kSuccess)
        return Fail(error, name, 0, "the file cannot be read");
    return Parse(bytes, name, handlers, error);
}
