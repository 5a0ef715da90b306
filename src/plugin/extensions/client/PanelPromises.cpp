#include "plugin/extensions/client/api/PanelPromises.h"

#include "platform/zek/seal/Context.h"
#include "platform/zek/seal/Promise.h"

namespace zekclient {
namespace {

selk::seal_napi::Promise::Resolver StringResolver(std::string text)
{
    return [text = std::move(text)](const std::shared_ptr<selk::seal_napi::Context>& context) {
        return context->makeStringValue(text);
    };
}

} // namespace

PanelPromise MakeSharedNapiPromise()
{
    return std::make_shared<selk::seal_napi::Promise>();
}

PanelPromise MakeSharedNapiPromiseNamed(const char* label)
{
    return std::make_shared<selk::seal_napi::Promise>(label);
}

void ResolveNapiPromiseWithString(selk::seal_napi::Promise& promise, std::string&& text)
{
    promise.resolve(StringResolver(std::move(text)));
}

void SettleNapiPromiseWithString(selk::seal_napi::Promise& promise, bool fulfilled, const std::string& text)
{
    SettleNapiPromiseWithMovedString(promise, fulfilled, std::string(text));
}

void SettleNapiPromiseWithMovedString(selk::seal_napi::Promise& promise, bool fulfilled, std::string&& text)
{
    if (fulfilled)
        promise.resolve(StringResolver(std::move(text)));
    else
        promise.reject(StringResolver(std::move(text)));
}

void SettleNapiPromiseWithCString(selk::seal_napi::Promise& promise, bool fulfilled, const char* message)
{
    SettleNapiPromiseWithMovedString(promise, fulfilled, std::string(message ? message : ""));
}

} // namespace zekclient
