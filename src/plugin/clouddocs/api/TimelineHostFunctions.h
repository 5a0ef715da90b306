#pragma once

#include <future>
#include <memory>
#include <string>

namespace selk::seal_napi {
class Promise;
}

/// The host functions of the version-history panel, as the client host API's dispatchers call them, on the thread on
/// which the panel's script calls the host. The client id, retention limit, token and user GUID are read there; the
/// rest is the main thread's work, waited for in steps of 200 ms until the application quits (then the answer is
/// empty), except the restore, which is handed over and not waited for.
namespace TimelineHostBindings {

using PanelPromise = std::shared_ptr<selk::seal_napi::Promise>;

[[nodiscard]] std::string TimelineGetCloudDocClientId();
/// What the session's cloud-document manager says of the front cloud document; empty without one.
[[nodiscard]] std::string TimelineGetCloudDocumentState();
/// Decimal digits, with "-" before a negative number.
[[nodiscard]] std::string TimelineGetVersionRetentionLimit();
[[nodiscard]] std::string TimelineGetCloudDocAccessToken();
[[nodiscard]] std::string TimelineGetUserGuid();
/// "true" when the user goes back to the open version of that urn, "false" when not; empty when the application
/// quits first.
[[nodiscard]] std::string TimelineRevertToVersion(const std::string& urn);
[[nodiscard]] std::string TimelineGetAssetMediaTypeString();
/// The panel's restore request (JSON); the download runs on the main thread, with its progress bar.
void TimelineRestoreVersion(const std::string& request);
/// Resolved with "light", "darkest", "lightest", "dark" or the empty text.
[[nodiscard]] PanelPromise TimelineGetThemeAsync();

// The main thread's work.

[[nodiscard]] std::string ReadCloudDocumentState();
[[nodiscard]] std::string GetAssetMediaType();
void RestoreVersionOnMainThread(const std::string& request);
void RevertToVersionOnMainThread(const std::string& urn, const std::shared_ptr<std::promise<std::string>>& answer);

} // namespace TimelineHostBindings
