/*
 * Describes the calls into JavaScriptCore as a table of function pointers built from one macro
 * list, so that source files can use the engine without linking to it. The engine's headers supply
 * the types; the addresses come from `Engine()`, which loads the library and looks each listed
 * name up by its spelling. The list is expanded twice, here into the members of `EngineApi` and in
 * Engine.cpp into the lookups that fill them, so the table and its loader cannot drift apart.
 * Callers go through `Engine()` for each use or keep the reference for a few calls, and must
 * expect it to throw.
 */
#pragma once

#include <JavaScriptCore/JavaScript.h>

// The engine exports its execution time limit but leaves it out of its public headers. The callback stops the script
// that has run past the limit when it answers true.
extern "C" {
using JSShouldTerminateCallback = bool (*)(JSContextRef context, void* data);
// `limit` is in seconds, as a fraction where needed. It belongs to the group, so contexts that
// shared a group would share the limit too; `Context` makes a group for each instance to avoid
// that. `data` comes back as the callback's second argument and has to stay valid until the limit
// is cleared or replaced. The signature must agree with the library's function: the loader casts
// the looked-up address to the type declared here, so neither the compiler nor a linker would
// notice a wrong parameter, and the call itself would go astray.
void JSContextGroupSetExecutionTimeLimit(JSContextGroupRef group, double limit, JSShouldTerminateCallback callback,
                                         void* data);
// Takes the limit off the group, after which the callback and its data are no longer used. Like
// the setter, it is declared here to give the table a type to read, while Context.cpp calls it
// through the table. Both have to stay at global scope, outside `js`, because the member macro
// looks each name up with a leading `::`. The name matters as text as well: the loader searches
// the library for exactly this spelling, so a name misspelt both here and in the list would still
// compile, but loading would fail and `Engine()` would throw.
void JSContextGroupClearExecutionTimeLimit(JSContextGroupRef group);
}

/// The JavaScript engine's functions, resolved from its library at first use so that a program that runs no script
/// never loads it. Include this from source files only: it brings in the engine's headers.
namespace js {

// Every engine function that the layer calls, each resolved once.
#define FRONTIS_JS_ENGINE_FUNCTIONS(X)                                                                                 \
    X(JSCheckScriptSyntax)                                                                                             \
    X(JSClassCreate)                                                                                                   \
    X(JSClassRelease)                                                                                                  \
    X(JSClassRetain)                                                                                                   \
    X(JSContextGetGlobalContext)                                                                                       \
    X(JSContextGetGlobalObject)                                                                                        \
    X(JSContextGetGroup)                                                                                               \
    X(JSContextGroupCreate)                                                                                            \
    X(JSContextGroupRelease)                                                                                           \
    X(JSContextGroupRetain)                                                                                            \
    X(JSEvaluateScript)                                                                                                \
    X(JSGarbageCollect)                                                                                                \
    X(JSGlobalContextCopyName)                                                                                         \
    X(JSGlobalContextCreateInGroup)                                                                                    \
    X(JSGlobalContextRelease)                                                                                          \
    X(JSGlobalContextRetain)                                                                                           \
    X(JSGlobalContextSetName)                                                                                          \
    X(JSObjectCallAsConstructor)                                                                                       \
    X(JSObjectCallAsFunction)                                                                                          \
    X(JSObjectCopyPropertyNames)                                                                                       \
    X(JSObjectDeleteProperty)                                                                                          \
    X(JSObjectDeletePropertyForKey)                                                                                    \
    X(JSObjectGetArrayBufferByteLength)                                                                                \
    X(JSObjectGetArrayBufferBytesPtr)                                                                                  \
    X(JSObjectGetPrivate)                                                                                              \
    X(JSObjectGetProperty)                                                                                             \
    X(JSObjectGetPropertyAtIndex)                                                                                      \
    X(JSObjectGetPropertyForKey)                                                                                       \
    X(JSObjectGetPrototype)                                                                                            \
    X(JSObjectGetTypedArrayBuffer)                                                                                     \
    X(JSObjectGetTypedArrayByteLength)                                                                                 \
    X(JSObjectGetTypedArrayByteOffset)                                                                                 \
    X(JSObjectGetTypedArrayBytesPtr)                                                                                   \
    X(JSObjectGetTypedArrayLength)                                                                                     \
    X(JSObjectHasProperty)                                                                                             \
    X(JSObjectHasPropertyForKey)                                                                                       \
    X(JSObjectIsConstructor)                                                                                           \
    X(JSObjectIsFunction)                                                                                              \
    X(JSObjectMake)                                                                                                    \
    X(JSObjectMakeArray)                                                                                               \
    X(JSObjectMakeArrayBufferWithBytesNoCopy)                                                                          \
    X(JSObjectMakeConstructor)                                                                                         \
    X(JSObjectMakeDate)                                                                                                \
    X(JSObjectMakeDeferredPromise)                                                                                     \
    X(JSObjectMakeError)                                                                                               \
    X(JSObjectMakeFunction)                                                                                            \
    X(JSObjectMakeFunctionWithCallback)                                                                                \
    X(JSObjectMakeRegExp)                                                                                              \
    X(JSObjectMakeTypedArray)                                                                                          \
    X(JSObjectSetPrivate)                                                                                              \
    X(JSObjectSetProperty)                                                                                             \
    X(JSObjectSetPropertyAtIndex)                                                                                      \
    X(JSObjectSetPropertyForKey)                                                                                       \
    X(JSObjectSetPrototype)                                                                                            \
    X(JSPropertyNameAccumulatorAddName)                                                                                \
    X(JSPropertyNameArrayGetCount)                                                                                     \
    X(JSPropertyNameArrayGetNameAtIndex)                                                                               \
    X(JSPropertyNameArrayRelease)                                                                                      \
    X(JSStringCreateWithCharacters)                                                                                    \
    X(JSStringCreateWithUTF8CString)                                                                                   \
    X(JSStringGetCharactersPtr)                                                                                        \
    X(JSStringGetLength)                                                                                               \
    X(JSStringGetMaximumUTF8CStringSize)                                                                               \
    X(JSStringGetUTF8CString)                                                                                          \
    X(JSStringIsEqual)                                                                                                 \
    X(JSStringIsEqualToUTF8CString)                                                                                    \
    X(JSStringRelease)                                                                                                 \
    X(JSStringRetain)                                                                                                  \
    X(JSValueCreateJSONString)                                                                                         \
    X(JSValueGetType)                                                                                                  \
    X(JSValueGetTypedArrayType)                                                                                        \
    X(JSValueIsArray)                                                                                                  \
    X(JSValueIsBigInt)                                                                                                 \
    X(JSValueIsBoolean)                                                                                                \
    X(JSValueIsDate)                                                                                                   \
    X(JSValueIsEqual)                                                                                                  \
    X(JSValueIsInstanceOfConstructor)                                                                                  \
    X(JSValueIsNull)                                                                                                   \
    X(JSValueIsNumber)                                                                                                 \
    X(JSValueIsObject)                                                                                                 \
    X(JSValueIsObjectOfClass)                                                                                          \
    X(JSValueIsStrictEqual)                                                                                            \
    X(JSValueIsString)                                                                                                 \
    X(JSValueIsSymbol)                                                                                                 \
    X(JSValueIsUndefined)                                                                                              \
    X(JSValueMakeBoolean)                                                                                              \
    X(JSValueMakeFromJSONString)                                                                                       \
    X(JSValueMakeNull)                                                                                                 \
    X(JSValueMakeNumber)                                                                                               \
    X(JSValueMakeString)                                                                                               \
    X(JSValueMakeSymbol)                                                                                               \
    X(JSValueMakeUndefined)                                                                                            \
    X(JSValueProtect)                                                                                                  \
    X(JSValueToBoolean)                                                                                                \
    X(JSValueToInt32)                                                                                                  \
    X(JSValueToInt64)                                                                                                  \
    X(JSValueToNumber)                                                                                                 \
    X(JSValueToObject)                                                                                                 \
    X(JSValueToStringCopy)                                                                                             \
    X(JSValueToUInt32)                                                                                                 \
    X(JSValueUnprotect)                                                                                                \
    X(JSContextGroupSetExecutionTimeLimit)                                                                             \
    X(JSContextGroupClearExecutionTimeLimit)

/// The resolved functions, one member for each, under the engine's own names.
struct EngineApi {
// Turns a listed name into a pointer member of the same name. For `JSValueIsNull` it gives
// `decltype(&::JSValueIsNull) JSValueIsNull = nullptr;`, so the type follows the engine's header
// and calls through the table are checked like direct ones. The leading `::` is needed because the
// member carries the same name as the function and would otherwise get in the way of the lookup.
// `decltype` does not evaluate its operand, so taking the address here asks nothing of the linker.
// The null start value lasts only until `Load` has resolved the name; a table with a null left in
// it is never handed out.
#define FRONTIS_JS_ENGINE_MEMBER(name) decltype(&::name) name = nullptr;
    // Expands the whole list into members, in the order of the list. To use another engine
    // function, add its name to the list and nothing else: the member appears here and the lookup
    // appears in `Load`. The name must already be declared globally, by the engine's headers or by
    // hand as for the time limit, or this expansion does not compile. A name listed twice fails
    // here too, as a repeated member. Each entry is also a demand on the installed library: `Load`
    // gives up at the first name it cannot find, so one missing function makes the whole engine
    // unavailable, even to code that never calls it.
    FRONTIS_JS_ENGINE_FUNCTIONS(FRONTIS_JS_ENGINE_MEMBER)
#undef FRONTIS_JS_ENGINE_MEMBER
};

/// Loads the engine on the first call and answers the same table from then on. Throws `EngineUnavailable` when the
/// library or one of its functions is missing, on this call and every later one.
[[nodiscard]] const EngineApi& Engine();

} // namespace js
