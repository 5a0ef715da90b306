/*
 * Wraps a native pointer in a script object whose private slot owns a heap record of the data, its
 * finalizer and a weak link to the environment. One engine class marks these objects, and
 * IsExternal tests for it. ExternalData casts the private slot unchecked, so call it only on a
 * value that passed that test.
 */
#include "platform/zek/napi/External.h"

#include "platform/js/Engine.h"
#include "platform/zek/napi/Environment.h"

#include <memory>

namespace zek {
namespace {

struct ExternalRecord {
    std::weak_ptr<napi_env__> env;
    void* data;
    napi_finalize finalize;
    void* hint;
};

void Finalize(JSObjectRef object)
{
    // Takes back the ownership that MakeExternal released, so the record is freed on the early
    // return too.
    std::unique_ptr<ExternalRecord> record(static_cast<ExternalRecord*>(js::Engine().JSObjectGetPrivate(object)));
    if (!record || !record->finalize)
        return;
    // A finalizer that outlives its environment still frees its data, with no environment to use.
    const auto env = record->env.lock();
    record->finalize(env.get(), record->data, record->hint);
}

JSClassRef ExternalClass()
{
    // Created once, because IsExternal must compare against the very class that MakeExternal used.
    static JSClassRef externalClass = [] {
        JSClassDefinition definition{};
        definition.className = "External";
        definition.finalize = &Finalize;
        return js::Engine().JSClassCreate(&definition);
    }();
    return externalClass;
}

} // namespace

js::Value MakeExternal(napi_env env, void* data, napi_finalize finalize, void* hint)
{
    auto record = std::make_unique<ExternalRecord>(ExternalRecord{env->self, data, finalize, hint});
    return {env->Ref(), js::Engine().JSObjectMake(env->Ref(), ExternalClass(), record.release())};
}

bool IsExternal(const js::Value& value)
{
    return value.IsObject() && js::Engine().JSValueIsObjectOfClass(value.Context(), value.Get(), ExternalClass());
}

void* ExternalData(const js::Value& value)
{
    const auto* record = static_cast<ExternalRecord*>(js::Engine().JSObjectGetPrivate(value.GetObject()));
    return record ? record->data : nullptr;
}

} // namespace zek
