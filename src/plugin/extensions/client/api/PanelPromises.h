#pragma once

#include <functional>
#include <memory>
#include <string>

namespace selk::seal_napi {
class Promise;
struct SelkCallbackInfo;
} // namespace selk::seal_napi

/// The promises that host functions hand to panel scripts, and how they are settled with a text. Each settle takes
/// the promise's lock, stores the outcome with a resolver that makes the script string in the script's context,
/// delivers it to the contexts that hold the promise, and notifies its waiters; a later settle replaces it.
namespace zekclient {

using PanelPromise = std::shared_ptr<selk::seal_napi::Promise>;
/// What a host function of the info kind is called with: the calling context and the script's arguments.
using PanelCallInfo = selk::seal_napi::SelkCallbackInfo;

[[nodiscard]] PanelPromise MakeSharedNapiPromise();
/// `label` names the host operation, for the runtime's messages.
[[nodiscard]] PanelPromise MakeSharedNapiPromiseNamed(const char* label);

void ResolveNapiPromiseWithString(selk::seal_napi::Promise& promise, std::string&& text);
void SettleNapiPromiseWithString(selk::seal_napi::Promise& promise, bool fulfilled, const std::string& text);
void SettleNapiPromiseWithMovedString(selk::seal_napi::Promise& promise, bool fulfilled, std::string&& text);
/// With a fixed message, such as "User not signed in".
void SettleNapiPromiseWithCString(selk::seal_napi::Promise& promise, bool fulfilled, const char* message);

/// A callback for work that answers with a text: called, it resolves the promise with the text; let go uncalled (as
/// when the work failed, or a later request took its place), it rejects the promise with `reason`, so that no panel
/// waits for an answer that will never come. Its copies share the one answer.
[[nodiscard]] std::function<void(const std::string&)> ResolveWhenCalledElseReject(PanelPromise promise,
                                                                                  const char* reason);

} // namespace zekclient
