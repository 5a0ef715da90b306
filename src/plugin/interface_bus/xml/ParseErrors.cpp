/*
 * Turns an error of the engine into a line on standard error and a result of the framework. The
 * printed name keeps the exact error, while the result is coarser: several errors share one value.
 */
#include "plugin/interface_bus/xml/ParseErrors.h"

#include <array>
#include <cstdio>

namespace lumocore::xml {
namespace {

/// By the engine's numbers.
constexpr std::array kErrorNames{
    "XML_ERROR_NONE",
    "XML_ERROR_NO_MEMORY",
    "XML_ERROR_SYNTAX",
    "XML_ERROR_NO_ELEMENTS",
    "XML_ERROR_INVALID_TOKEN",
    "XML_ERROR_UNCLOSED_TOKEN",
    "XML_ERROR_PARTIAL_CHAR",
    "XML_ERROR_TAG_MISMATCH",
    "XML_ERROR_DUPLICATE_ATTRIBUTE",
    "XML_ERROR_JUNK_AFTER_DOC_ELEMENT",
    "XML_ERROR_PARAM_ENTITY_REF",
    "XML_ERROR_UNDEFINED_ENTITY",
    "XML_ERROR_RECURSIVE_ENTITY_REF",
    "XML_ERROR_ASYNC_ENTITY",
    "XML_ERROR_BAD_CHAR_REF",
    "XML_ERROR_BINARY_ENTITY_REF",
    "XML_ERROR_ATTRIBUTE_EXTERNAL_ENTITY_REF",
    "XML_ERROR_MISPLACED_XML_PI",
    "XML_ERROR_UNKNOWN_ENCODING",
    "XML_ERROR_INCORRECT_ENCODING",
    "XML_ERROR_UNCLOSED_CDATA_SECTION",
    "XML_ERROR_EXTERNAL_ENTITY_HANDLING",
    "XML_ERROR_NOT_STANDALONE",
    "XML_ERROR_UNEXPECTED_STATE",
    "XML_ERROR_ENTITY_DECLARED_IN_PE",
    "XML_ERROR_FEATURE_REQUIRES_XML_DTD",
    "XML_ERROR_CANT_CHANGE_FEATURE_ONCE_PARSING",
    "XML_ERROR_UNEXPECTED_DOCTYPE_NAME",
    "XML_ERROR_USER_HANDLER_ABORT",
    "XML_ERROR_UNBOUND_PREFIX",
    "XML_ERROR_NUM_ERROR_MESSAGES",
};

const char* NameOf(YLTError error)
{
    // As an unsigned number, a negative error becomes a huge one, so the single comparison below
    // catches both ends of the range.
    const auto number = static_cast<std::size_t>(error);
    return number < kErrorNames.size() ? kErrorNames[number] : "XML_ERROR_UNKNOWN";
}

ParseResult ResultOf(YLTError error)
{
    switch (error) {
    case YLTError::kUnexpectedDoctypeName:
        return ParseResult::kUnexpectedDoctype;
    case YLTError::kUnclosedCDataSection:
        return ParseResult::kUnclosedCData;
    // These five differ for the engine but all come out as malformed; the printed name still tells
    // them apart.
    case YLTError::kSyntax:
    case YLTError::kInvalidToken:
    case YLTError::kUnclosedToken:
    case YLTError::kJunkAfterDocElement:
    case YLTError::kUnexpectedState:
        return ParseResult::kMalformed;
    case YLTError::kDuplicateAttribute:
        return ParseResult::kDuplicateAttribute;
    case YLTError::kTagMismatch:
        return ParseResult::kTagMismatch;
    // No error lands here too, since a parse can fail without the engine's doing, as when the
    // handler throws at the start of the document.
    default:
        return ParseResult::kFailure;
    }
}

} // namespace

ParseResult ReportParseError(YLTError error, XML_Size line, XML_Size column)
{
    std::fprintf(stderr, "\nERROR: %s (%d/%d)\n", NameOf(error), static_cast<int>(line), static_cast<int>(column));
    return ResultOf(error);
}

} // namespace lumocore::xml
