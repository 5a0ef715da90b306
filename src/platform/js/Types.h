#pragma once

/// The engine's handle types, declared as the engine declares them, so that a header can name a value or a context
/// without the engine's own headers.
using JSContextGroupRef = const struct OpaqueJSContextGroup*;
using JSContextRef = const struct OpaqueJSContext*;
using JSGlobalContextRef = struct OpaqueJSContext*;
using JSStringRef = struct OpaqueJSString*;
using JSClassRef = struct OpaqueJSClass*;
using JSValueRef = const struct OpaqueJSValue*;
using JSObjectRef = struct OpaqueJSValue*;
