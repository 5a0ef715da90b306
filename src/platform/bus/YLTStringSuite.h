#pragma once

// The XML engine's immutable strings, which are objects of the bus. Sizes and indexes count UTF-16 units.

#include "platform/bus/WOQSuites.h"

// clang-format off
/// `A_ConvertToPCDATA` makes a copy in which the characters of markup are escaped.
#define YLT_NEW_STRING_PROCS(PROC) \
    PROC(NewUTF16, "YLTNewString_NewUTF16", WOQContainer*(const char16_t* text, std::size_t size)) \
    PROC(NewUTF8, "YLTNewString_NewUTF8", WOQContainer*(const char* text, std::size_t bytes)) \
    PROC(NewFromAppend, "YLTNewString_NewFromAppend", WOQContainer*(WOQContainer* first, WOQContainer* second)) \
    PROC(A_ConvertToPCDATA, "YLTNewString_A_ConvertToPCDATA", WOQContainer*(WOQContainer*))
WOQ_DECLARE_SUITE(YLTNewStringProcs, "ZYLTNewStringInterface", YLT_NEW_STRING_PROCS);

/// The copying methods write no terminator and answer the whole length, even where only a part of it had room.
#define YLT_STRING_METHODS(PROC) \
    PROC(operatorEquals, "YLTString_operatorEqualsMeth", bool(WOQContainer*, WOQContainer* other)) \
    PROC(operatorNotEquals, "YLTString_operatorNotEqualsMeth", bool(WOQContainer*, WOQContainer* other)) \
    PROC(getCharSelector, "YLTString_getCharSelectorMeth", char16_t(WOQContainer*, std::size_t index)) \
    PROC(getSize, "YLTString_getSizeMeth", std::size_t(WOQContainer*)) \
    PROC(copyUTF16, "YLTString_copyUTF16Meth", std::size_t(WOQContainer*, std::span<char16_t> out)) \
    PROC(copyUTF8, "YLTString_copyUTF8Meth", std::size_t(WOQContainer*, std::span<char> out)) \
    PROC(c_str, "YLTString_c_strMeth", const char*(WOQContainer*)) \
    PROC(w_str, "YLTString_w_strMeth", const char16_t*(WOQContainer*))
WOQ_DECLARE_METHODS(YLTStringMethods, YLT_STRING_METHODS);
// clang-format on
