/*
 * Reads two facts of the host for callers on other threads. Each public function hands a private
 * reader to the main thread and blocks until its text is back; the readers touch the session and
 * the front document, so they belong on that thread. Nothing is cached: another call reads again.
 */
#include "plugin/clouddocs/sharing/ShareSheetQueries.h"

#include "hostlib/clouddocs/FeatureGateUtils.h"
#include "hostlib/clouddocs/ShareSheetLauncher.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "plugin/clouddocs/api/CloudPanelKeys.h"
#include "plugin/extensions/client/api/MainThreadHandOff.h"

namespace ShareSheetHostBindings {
namespace {

std::string ReadShareMode()
{
    const auto launcher = FromSession<ShareSheetLauncher>();
    const Utils<FeatureGateUtils> gate;
    if (launcher && gate && gate->IsSharingAvailable())
        return launcher->GetShareMode();
    return cloudkeys::sharing::kShareModeArtifact;
}

std::string ReadMediaType()
{
    const Utils<FrontDocumentUtils> front;
    const IZqUnknown* document = front ? front->GetFrontDocument() : nullptr;
    ZqString mediaType;
    // Without the panel utilities the text stays empty, and the caller gets that as the answer.
    if (const Utils<ExtensionPanelUtils> panels; panels)
        panels->GetMediaType(document, mediaType);
    return mediaType.GetUTF8String();
}

} // namespace

std::string getOpenedDialog()
{
    return zekclient::PostAndWaitOnMainThread<std::string>(ReadShareMode);
}

std::string getDocumentMediaType()
{
    return zekclient::PostAndWaitOnMainThread<std::string>(ReadMediaType);
}

} // namespace ShareSheetHostBindings
