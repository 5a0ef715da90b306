#include "plugin/extensions/client/api/PanelPromises.h"

#include "platform/zek/seal/Context.h"
#include "platform/zek/seal/Promise.h"

#include <atomic>

namespace zekclient {
namespace {

selk::seal_napi::Promise::Resolver StringResolver(std::string text)
{
    return [text = std::move(text)](const std::shared_ptr<selk::seal_napi::Context>& context) {
        return context->makeStringValue(text);
    };
}

/// Settles its promise once: with the text it is given, or, when it goes unanswered, with the reason.
class AnswerOrReject {
public:
    AnswerOrReject(PanelPromise promise, const char* reason)
        : promise_(std::move(promise))
        , reason_(reason ? reason : "")
    {
    }
    AnswerOrReject(const AnswerOrReject&) = delete;
    AnswerOrReject& operator=(const AnswerOrReject&) = delete;
    ~AnswerOrReject()
    {
        if (!answered_.exchange(true))
            SettleNapiPromiseWithMovedString(*promise_, false, std::move(reason_));
    }

    void Answer(const std::string& text)
    {
        if (!answered_.exchange(true))
            SettleNapiPromiseWithString(*promise_, true, text);
    }

private:
    PanelPromise promise_;
    std::string reason_;
    std::atomic<bool> answered_{false};
};

} // namespace

std::function<void(const std::string&)> ResolveWhenCalledElseReject(PanelPromise promise, const char* reason)
{
    auto answer = std::make_shared<AnswerOrReject>(std::move(promise), reason);
    return [answer](const std::string& text) { answer->Answer(text); };
}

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
