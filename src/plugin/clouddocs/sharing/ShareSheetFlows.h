#pragma once

#include "platform/zek/host/ShareSheetHostAPIProvider.h"

#include <memory>
#include <string>
#include <vector>

/// What the host does when the share sheet reports what the user did. On the main thread; each asks for the host
/// services it uses as it needs them, and goes on without one that is missing.
namespace ShareSheetHostBindings {

/// The interface theme's name for the sheet: "light", "darkest", "lightest", "dark", or empty.
[[nodiscard]] std::string getTheme();
/// "Bearer " and the identity token of the sheet's services, for a signed-in user; empty otherwise.
[[nodiscard]] std::string getAccessToken();

void logInviteToEditCancel();
/// The sheet closes while the front document is saved to the cloud; it opens again once the save went through.
void saveToCloudBeforeInvite(bool enableLCE);
void startShareForReview(const std::string& mode);
void startCopyCollaboration(const std::string& mode);
/// The invitations' outcome: the addresses whose invitation went through, then the others.
void reconfigureShareStatus(const std::vector<std::string>& accepted, const std::vector<std::string>& others);
void notifyInviteSent();
void setLauncherFlag();
void resetRecipients();
/// The addresses with which the document was shared.
void handleShareResult(const std::vector<std::string>& emails);

/// Hands the text to every listener filed under the name, each on its own script thread. The caller holds the
/// provider's dispatch mutex; this takes its registry mutex.
void EmitProviderCallback(lumozekhost::ShareSheetHostAPIProvider& provider, const std::string& name,
                          const std::string& payload);
/// In the listener's script context: calls its function with the text. A listener without a function is let go of
/// its context, so that the next emit drops it.
void DeliverProviderCallback(lumozekhost::ShareSheetHostAPIProvider& provider,
                             const std::shared_ptr<lumozekhost::ShareSheetHostAPIProvider::Listener>& listener,
                             const std::string& payload);

} // namespace ShareSheetHostBindings
