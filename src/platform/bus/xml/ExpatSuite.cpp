/*
 * Publishes a table of XML procedures, most of them Expat's own functions passed through as they
 * are. The main difference is in the error numbers: GetErrorCode and UseForeignDTD translate
 * Expat's codes with ToEngineError, ErrorString finds the text for an engine number, and
 * GetExtendedErrorCode gives Expat's code untouched. The parsers that clients hold are Expat's,
 * and no state is kept here. IsValidXMLName is built on a short-lived parser of its own.
 */
#include "platform/bus/YLTExpatSuite.h"
#include "platform/bus/core/Registry.h"
#include "platform/bus/xml/XmlEngine.h"

#include <climits>
#include <memory>
#include <string_view>

namespace bus::ylt {
namespace {

YLTError ToEngineError(XML_Error error)
{
    // Up to this limit both numberings agree, so the value is kept. That includes XML_ERROR_NONE,
    // which is 0, so success stays success.
    if (static_cast<YLTError>(error) <= YLTError::kLastLikeExpat)
        return static_cast<YLTError>(error);

    // Beyond the shared range the same number may mean different things, so these codes are
    // matched by name.
    switch (error) {
    case XML_ERROR_ABORTED:
        return YLTError::kUserHandlerAbort;
    case XML_ERROR_UNBOUND_PREFIX:
        return YLTError::kUnboundPrefix;
    // Faults of the document that the engine has no number for.
    case XML_ERROR_UNDECLARING_PREFIX:
    case XML_ERROR_INCOMPLETE_PE:
    case XML_ERROR_XML_DECL:
    case XML_ERROR_TEXT_DECL:
    case XML_ERROR_PUBLICID:
    case XML_ERROR_RESERVED_PREFIX_XML:
    case XML_ERROR_RESERVED_PREFIX_XMLNS:
    case XML_ERROR_RESERVED_NAMESPACE_URI:
        // Clients that need to tell these apart can still do so with GetExtendedErrorCode.
        return YLTError::kSyntax;
    // Expat reports this when entities expand to far more than the input justifies. It is passed
    // on as a lack of memory, a code that is 1 in Expat.
    case XML_ERROR_AMPLIFICATION_LIMIT_BREACH:
        return static_cast<YLTError>(XML_ERROR_NO_MEMORY);
    // Also catches codes that a newer Expat may add.
    default:
        return YLTError::kUnexpectedState;
    }
}

// Takes an engine number, not one of Expat's, so the numbers outside the shared range are
// translated back by name. The result is null for a number above that range without a case here.
const char* ErrorString(YLTError error)
{
    switch (error) {
    // The one text that does not come from Expat.
    case YLTError::kUnexpectedDoctypeName:
        return "unexpected document type name";
    case YLTError::kUserHandlerAbort:
        return XML_ErrorString(XML_ERROR_ABORTED);
    case YLTError::kUnboundPrefix:
        return XML_ErrorString(XML_ERROR_UNBOUND_PREFIX);
    default:
        return error <= YLTError::kLastLikeExpat ? XML_ErrorString(static_cast<XML_Error>(error)) : nullptr;
    }
}

/// Expat keeps its tables of name characters to itself, so it is asked to read the name as a tag.
bool IsValidXMLName(const char* name)
{
    // Null counts as an empty name. The tag then has nothing between its slash and brackets, which
    // the parser rejects.
    const std::string_view text = name ? name : "";
    // Without this check some strings that are more than a name would pass: a b='1' would make a
    // well-formed tag with an attribute.
    if (text.find_first_of(" \t\r\n<>") != text.npos)
        return false;

    // An empty element is a whole document by itself, so the parse succeeds only if the name does.
    const std::string tag = "<" + std::string(text) + "/>";
    // Made without namespace handling, so a name like a:b passes though its prefix is not
    // declared. The pointer frees the parser on return.
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                              XML_ParserFree);
    // The length is checked before it is narrowed to the int that XML_Parse takes. XML_TRUE marks
    // the end of the input, so an element left open counts as an error.
    return tag.size() <= INT_MAX && XML_Parse(parser.get(), tag.data(), int(tag.size()), XML_TRUE) == XML_STATUS_OK;
}

} // namespace

void PublishExpatSuite()
{
    // GetUserData needs a lambda because XML_GetUserData is a macro and has no address.
    // SetUserHandlerError stops the parser for good, which leaves XML_ERROR_ABORTED behind, and
    // GetErrorCode then reports that as kUserHandlerAbort. The functions named directly must match
    // the table's signatures exactly, calling convention included.
    Publish(YLTExpatProcs{
        .DefaultCurrent = XML_DefaultCurrent,
        .ErrorString = ErrorString,
        .ExpatVersion = XML_ExpatVersion,
        .ExpatVersionInfo = XML_ExpatVersionInfo,
        .GetBase = XML_GetBase,
        .GetBuffer = XML_GetBuffer,
        .GetCurrentByteCount = XML_GetCurrentByteCount,
        .GetCurrentByteIndex = XML_GetCurrentByteIndex,
        .GetCurrentColumnNumber = XML_GetCurrentColumnNumber,
        .GetCurrentLineNumber = XML_GetCurrentLineNumber,
        .GetErrorCode = [](XML_Parser parser) { return ToEngineError(XML_GetErrorCode(parser)); },
        .GetExtendedErrorCode = XML_GetErrorCode,
        .GetFeatureList = XML_GetFeatureList,
        .GetIdAttributeIndex = XML_GetIdAttributeIndex,
        .GetInputContext = XML_GetInputContext,
        .GetSpecifiedAttributeCount = XML_GetSpecifiedAttributeCount,
        .GetUserData = [](XML_Parser parser) { return XML_GetUserData(parser); },
        .Parse = XML_Parse,
        .ParseBuffer = XML_ParseBuffer,
        .ParserCreate = XML_ParserCreate,
        .ParserCreateMM = XML_ParserCreate_MM,
        .ParserCreateNS = XML_ParserCreateNS,
        .ExternalEntityParserCreate = XML_ExternalEntityParserCreate,
        .FreeContentModel = XML_FreeContentModel,
        .ExpatMemMalloc = XML_MemMalloc,
        .ExpatMemRealloc = XML_MemRealloc,
        .ExpatMemFree = XML_MemFree,
        .ParserFree = XML_ParserFree,
        .ParserReset = XML_ParserReset,
        .SetBase = XML_SetBase,
        .SetUserData = XML_SetUserData,
        .SetUserHandlerError = [](XML_Parser parser) { XML_StopParser(parser, /*resumable=*/XML_FALSE); },
        .UseForeignDTD = [](XML_Parser parser, XML_Bool use) { return ToEngineError(XML_UseForeignDTD(parser, use)); },
        .UseParserAsHandlerArg = XML_UseParserAsHandlerArg,
        .SetAttlistDeclHandler = XML_SetAttlistDeclHandler,
        .SetElementDeclHandler = XML_SetElementDeclHandler,
        .SetEntityDeclHandler = XML_SetEntityDeclHandler,
        .SetXmlDeclHandler = XML_SetXmlDeclHandler,
        .SetCdataSectionHandler = XML_SetCdataSectionHandler,
        .SetCharacterDataHandler = XML_SetCharacterDataHandler,
        .SetCommentHandler = XML_SetCommentHandler,
        .SetDefaultHandler = XML_SetDefaultHandler,
        .SetDefaultHandlerExpand = XML_SetDefaultHandlerExpand,
        .SetDoctypeDeclHandler = XML_SetDoctypeDeclHandler,
        .SetElementHandler = XML_SetElementHandler,
        .SetEncoding = XML_SetEncoding,
        .SetEndCdataSectionHandler = XML_SetEndCdataSectionHandler,
        .SetEndDoctypeDeclHandler = XML_SetEndDoctypeDeclHandler,
        .SetEndElementHandler = XML_SetEndElementHandler,
        .SetEndNamespaceDeclHandler = XML_SetEndNamespaceDeclHandler,
        .SetExternalEntityRefHandler = XML_SetExternalEntityRefHandler,
        .SetExternalEntityRefHandlerArg = XML_SetExternalEntityRefHandlerArg,
        .SetNamespaceDeclHandler = XML_SetNamespaceDeclHandler,
        .SetNotationDeclHandler = XML_SetNotationDeclHandler,
        .SetNotStandaloneHandler = XML_SetNotStandaloneHandler,
        .SetParamEntityParsing = XML_SetParamEntityParsing,
        .SetProcessingInstructionHandler = XML_SetProcessingInstructionHandler,
        .SetReturnNSTriplet = XML_SetReturnNSTriplet,
        .SetSkippedEntityHandler = XML_SetSkippedEntityHandler,
        .SetStartCdataSectionHandler = XML_SetStartCdataSectionHandler,
        .SetStartDoctypeDeclHandler = XML_SetStartDoctypeDeclHandler,
        .SetStartElementHandler = XML_SetStartElementHandler,
        .SetStartNamespaceDeclHandler = XML_SetStartNamespaceDeclHandler,
        .SetUnknownEncodingHandler = XML_SetUnknownEncodingHandler,
        .SetUnparsedEntityDeclHandler = XML_SetUnparsedEntityDeclHandler,
        .IsValidXMLName = IsValidXMLName,
    });
}

} // namespace bus::ylt
