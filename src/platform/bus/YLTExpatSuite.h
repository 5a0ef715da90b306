#pragma once

// The XML engine's streaming parser. Its procedures are Expat's of the same names, but its error numbers are its own.

#include "platform/bus/ProcTable.h"

#include <expat.h>

#include <cstdint>

/// Up to `kLastLikeExpat` the numbers are Expat's; only those that callers tell apart have a name here.
enum class YLTError : std::uint32_t {
    kNone = XML_ERROR_NONE,
    kSyntax = XML_ERROR_SYNTAX,
    kInvalidToken = XML_ERROR_INVALID_TOKEN,
    kUnclosedToken = XML_ERROR_UNCLOSED_TOKEN,
    kTagMismatch = XML_ERROR_TAG_MISMATCH,
    kDuplicateAttribute = XML_ERROR_DUPLICATE_ATTRIBUTE,
    kJunkAfterDocElement = XML_ERROR_JUNK_AFTER_DOC_ELEMENT,
    kUnclosedCDataSection = XML_ERROR_UNCLOSED_CDATA_SECTION,
    kUnexpectedState = XML_ERROR_UNEXPECTED_STATE,
    kLastLikeExpat = XML_ERROR_CANT_CHANGE_FEATURE_ONCE_PARSING,
    kUnexpectedDoctypeName = 27,
    kUserHandlerAbort = 28,
    kUnboundPrefix = 29,
};

// clang-format off
/// `SetUserHandlerError` ends the parse from inside a handler. `GetExtendedErrorCode` is Expat's own, finer number.
#define YLT_EXPAT_PROCS(PROC) \
    PROC(DefaultCurrent, "YLT8Expat_DefaultCurrent", decltype(XML_DefaultCurrent)) \
    PROC(ErrorString, "YLT8Expat_ErrorString", const char*(YLTError)) \
    PROC(ExpatVersion, "YLT8Expat_ExpatVersion", decltype(XML_ExpatVersion)) \
    PROC(ExpatVersionInfo, "YLT8Expat_ExpatVersionInfo", decltype(XML_ExpatVersionInfo)) \
    PROC(GetBase, "YLT8Expat_GetBase", decltype(XML_GetBase)) \
    PROC(GetBuffer, "YLT8Expat_GetBuffer", decltype(XML_GetBuffer)) \
    PROC(GetCurrentByteCount, "YLT8Expat_GetCurrentByteCount", decltype(XML_GetCurrentByteCount)) \
    PROC(GetCurrentByteIndex, "YLT8Expat_GetCurrentByteIndex", decltype(XML_GetCurrentByteIndex)) \
    PROC(GetCurrentColumnNumber, "YLT8Expat_GetCurrentColumnNumber", decltype(XML_GetCurrentColumnNumber)) \
    PROC(GetCurrentLineNumber, "YLT8Expat_GetCurrentLineNumber", decltype(XML_GetCurrentLineNumber)) \
    PROC(GetErrorCode, "YLT8Expat_GetErrorCode", YLTError(XML_Parser)) \
    PROC(GetExtendedErrorCode, "YLT8Expat_GetExtendedErrorCode", XML_Error(XML_Parser)) \
    PROC(GetFeatureList, "YLT8Expat_GetFeatureList", decltype(XML_GetFeatureList)) \
    PROC(GetIdAttributeIndex, "YLT8Expat_GetIdAttributeIndex", decltype(XML_GetIdAttributeIndex)) \
    PROC(GetInputContext, "YLT8Expat_GetInputContext", decltype(XML_GetInputContext)) \
    PROC(GetSpecifiedAttributeCount, "YLT8Expat_GetSpecifiedAttributeCount", decltype(XML_GetSpecifiedAttributeCount)) \
    PROC(GetUserData, "YLT8Expat_GetUserData", void*(XML_Parser)) \
    PROC(Parse, "YLT8Expat_Parse", decltype(XML_Parse)) \
    PROC(ParseBuffer, "YLT8Expat_ParseBuffer", decltype(XML_ParseBuffer)) \
    PROC(ParserCreate, "YLT8Expat_ParserCreate", decltype(XML_ParserCreate)) \
    PROC(ParserCreateMM, "YLT8Expat_ParserCreateMM", decltype(XML_ParserCreate_MM)) \
    PROC(ParserCreateNS, "YLT8Expat_ParserCreateNS", decltype(XML_ParserCreateNS)) \
    PROC(ExternalEntityParserCreate, "YLT8Expat_ExternalEntityParserCreate", decltype(XML_ExternalEntityParserCreate)) \
    PROC(FreeContentModel, "YLT8Expat_FreeContentModel", decltype(XML_FreeContentModel)) \
    PROC(ExpatMemMalloc, "YLT8Expat_ExpatMemMalloc", void*(XML_Parser, std::size_t size)) \
    PROC(ExpatMemRealloc, "YLT8Expat_ExpatMemRealloc", void*(XML_Parser, void* block, std::size_t size)) \
    PROC(ExpatMemFree, "YLT8Expat_ExpatMemFree", decltype(XML_MemFree)) \
    PROC(ParserFree, "YLT8Expat_ParserFree", decltype(XML_ParserFree)) \
    PROC(ParserReset, "YLT8Expat_ParserReset", decltype(XML_ParserReset)) \
    PROC(SetBase, "YLT8Expat_SetBase", decltype(XML_SetBase)) \
    PROC(SetUserData, "YLT8Expat_SetUserData", decltype(XML_SetUserData)) \
    PROC(SetUserHandlerError, "YLT8Expat_SetUserHandlerError", void(XML_Parser)) \
    PROC(UseForeignDTD, "YLT8Expat_UseForeignDTD", YLTError(XML_Parser, XML_Bool)) \
    PROC(UseParserAsHandlerArg, "YLT8Expat_UseParserAsHandlerArg", decltype(XML_UseParserAsHandlerArg)) \
    PROC(SetAttlistDeclHandler, "YLT8Expat_SetAttlistDeclHandler", decltype(XML_SetAttlistDeclHandler)) \
    PROC(SetElementDeclHandler, "YLT8Expat_SetElementDeclHandler", decltype(XML_SetElementDeclHandler)) \
    PROC(SetEntityDeclHandler, "YLT8Expat_SetEntityDeclHandler", decltype(XML_SetEntityDeclHandler)) \
    PROC(SetXmlDeclHandler, "YLT8Expat_SetXmlDeclHandler", decltype(XML_SetXmlDeclHandler)) \
    PROC(SetCdataSectionHandler, "YLT8Expat_SetCdataSectionHandler", decltype(XML_SetCdataSectionHandler)) \
    PROC(SetCharacterDataHandler, "YLT8Expat_SetCharacterDataHandler", decltype(XML_SetCharacterDataHandler)) \
    PROC(SetCommentHandler, "YLT8Expat_SetCommentHandler", decltype(XML_SetCommentHandler)) \
    PROC(SetDefaultHandler, "YLT8Expat_SetDefaultHandler", decltype(XML_SetDefaultHandler)) \
    PROC(SetDefaultHandlerExpand, "YLT8Expat_SetDefaultHandlerExpand", decltype(XML_SetDefaultHandlerExpand)) \
    PROC(SetDoctypeDeclHandler, "YLT8Expat_SetDoctypeDeclHandler", decltype(XML_SetDoctypeDeclHandler)) \
    PROC(SetDocTypeNameHandler, "YLT8Expat_SetDocTypeNameHandler", WOQNotOffered) \
    PROC(SetDocTypePublicIDHandler, "YLT8Expat_SetDocTypePublicIDHandler", WOQNotOffered) \
    PROC(SetDocTypeSystemIDHandler, "YLT8Expat_SetDocTypeSystemIDHandler", WOQNotOffered) \
    PROC(SetElementHandler, "YLT8Expat_SetElementHandler", decltype(XML_SetElementHandler)) \
    PROC(SetEncoding, "YLT8Expat_SetEncoding", decltype(XML_SetEncoding)) \
    PROC(SetEndCdataSectionHandler, "YLT8Expat_SetEndCdataSectionHandler", decltype(XML_SetEndCdataSectionHandler)) \
    PROC(SetEndDoctypeDeclHandler, "YLT8Expat_SetEndDoctypeDeclHandler", decltype(XML_SetEndDoctypeDeclHandler)) \
    PROC(SetEndElementHandler, "YLT8Expat_SetEndElementHandler", decltype(XML_SetEndElementHandler)) \
    PROC(SetEndNamespaceDeclHandler, "YLT8Expat_SetEndNamespaceDeclHandler", decltype(XML_SetEndNamespaceDeclHandler)) \
    PROC(SetExternalEntityRefHandler, "YLT8Expat_SetExternalEntityRefHandler", \
         decltype(XML_SetExternalEntityRefHandler)) \
    PROC(SetExternalEntityRefHandlerArg, "YLT8Expat_SetExternalEntityRefHandlerArg", \
         decltype(XML_SetExternalEntityRefHandlerArg)) \
    PROC(SetExtErrorParmHandler, "YLT8Expat_SetExtErrorParmHandler", WOQNotOffered) \
    PROC(SetInternalEntityDeclHandler, "YLT8Expat_SetInternalEntityDeclHandler", WOQNotOffered) \
    PROC(SetNamespaceDeclHandler, "YLT8Expat_SetNamespaceDeclHandler", decltype(XML_SetNamespaceDeclHandler)) \
    PROC(SetNotationDeclHandler, "YLT8Expat_SetNotationDeclHandler", decltype(XML_SetNotationDeclHandler)) \
    PROC(SetNotStandaloneHandler, "YLT8Expat_SetNotStandaloneHandler", decltype(XML_SetNotStandaloneHandler)) \
    PROC(SetParamEntityParsing, "YLT8Expat_SetParamEntityParsing", decltype(XML_SetParamEntityParsing)) \
    PROC(SetProcessingInstructionHandler, "YLT8Expat_SetProcessingInstructionHandler", \
         decltype(XML_SetProcessingInstructionHandler)) \
    PROC(SetPrologTokenRoleHandler, "YLT8Expat_SetPrologTokenRoleHandler", WOQNotOffered) \
    PROC(SetReturnNSTriplet, "YLT8Expat_SetReturnNSTriplet", decltype(XML_SetReturnNSTriplet)) \
    PROC(SetSkippedEntityHandler, "YLT8Expat_SetSkippedEntityHandler", decltype(XML_SetSkippedEntityHandler)) \
    PROC(SetStartCdataSectionHandler, "YLT8Expat_SetStartCdataSectionHandler", \
         decltype(XML_SetStartCdataSectionHandler)) \
    PROC(SetStartDoctypeDeclHandler, "YLT8Expat_SetStartDoctypeDeclHandler", decltype(XML_SetStartDoctypeDeclHandler)) \
    PROC(SetStartElementHandler, "YLT8Expat_SetStartElementHandler", decltype(XML_SetStartElementHandler)) \
    PROC(SetStartNamespaceDeclHandler, "YLT8Expat_SetStartNamespaceDeclHandler", \
         decltype(XML_SetStartNamespaceDeclHandler)) \
    PROC(SetUnknownEncodingHandler, "YLT8Expat_SetUnknownEncodingHandler", decltype(XML_SetUnknownEncodingHandler)) \
    PROC(SetUnparsedEntityDeclHandler, "YLT8Expat_SetUnparsedEntityDeclHandler", \
         decltype(XML_SetUnparsedEntityDeclHandler)) \
    PROC(SetNamespaceResolverHandler, "YLT8Expat_SetNamespaceResolverHandler", WOQNotOffered) \
    PROC(GetLimit, "YLT8Expat_GetLimit", WOQNotOffered) \
    PROC(SetLimit, "YLT8Expat_SetLimit", WOQNotOffered) \
    PROC(SetLimitHandler, "YLT8Expat_SetLimitHandler", WOQNotOffered) \
    PROC(IsValidXMLName, "YLT8Expat_IsValidXMLName", bool(const char* name))
WOQ_DECLARE_SUITE(YLTExpatProcs, "ZYLT8ExpatInterface", YLT_EXPAT_PROCS);
// clang-format on
