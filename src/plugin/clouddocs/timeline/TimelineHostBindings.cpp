/*
 * Answers the version history panel's calls into the host. Settings and the user's identity are
 * read on the calling thread; whatever concerns the front document or the theme is read on the
 * main thread while the caller waits. A restore is posted and forgotten, whereas a revert waits
 * for its answer, "true" or "false". The document readers share FrontCloudDocument, so the home
 * screen and documents outside the cloud give an empty text.
 */
#include "plugin/clouddocs/api/TimelineHostFunctions.h"

#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/identity/ServicesConnectionManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/clouddocs/api/CloudPanelKeys.h"
#include "plugin/clouddocs/api/DocumentsAccessToken.h"
#include "plugin/clouddocs/api/ReviewRecords.h"
#include "plugin/clouddocs/timeline/CloudVersionAccess.h"
#include "plugin/extensions/client/api/MainThreadHandOff.h"
#include "plugin/extensions/client/api/PanelPromises.h"

namespace TimelineHostBindings {
namespace {

bool HomeScreenShown()
{
    const Utils<IHomeScreenUtils> home;
    return home && home->IsHomeScreenShown();
}

const IZqUnknown* FrontDocument()
{
    const Utils<FrontDocumentUtils> front;
    return front ? front->GetFrontDocument() : nullptr;
}

/// The front document when it is a cloud document and the home screen does not cover it.
const IZqUnknown* FrontCloudDocument(bool assertLocal)
{
    // Checked before the document, because one can still be in front behind the home screen.
    if (HomeScreenShown())
        return nullptr;
    const IZqUnknown* document = FrontDocument();
    if (!document)
        return nullptr;
    if (!timeline::IsCloudDocument(document)) {
        // ReadCloudDocumentState passes true and so reports a local document as unexpected;
        // GetAssetMediaType passes false and quietly answers with an empty text.
        if (assertLocal)
            ASSERT_FAIL("cloudDoc");
        return nullptr;
    }
    return document;
}

} // namespace

std::string TimelineGetCloudDocClientId()
{
    return GetCloudServiceSettings().documentsClientId;
}

std::string TimelineGetCloudDocumentState()
{
    return zekclient::PostAndWaitOnMainThread<std::string>(ReadCloudDocumentState);
}

std::string TimelineGetVersionRetentionLimit()
{
    return std::to_string(GetVersionRetentionLimit());
}

std::string TimelineGetCloudDocAccessToken()
{
    return cloudclient::RequestDocumentsAccessToken();
}

std::string TimelineGetUserGuid()
{
    std::string guid;
    // Anything but 0 is a failure, and whatever the call left in the text is then dropped.
    if (GetUserGuid(guid, false) != 0)
        return {};
    return guid;
}

std::string TimelineRevertToVersion(const std::string& urn)
{
    // Shared between the waiting caller and the posted work, so the work still has a promise to
    // set if the wait ended before it ran.
    auto answer = std::make_shared<std::promise<std::string>>();
    // Called on the main thread, which could not run the posted work while it waits, the revert runs at once.
    if (zekclient::OnMainThread()) {
        // Each return path of the revert sets the answer, so it is already there when the wait
        // below begins.
        RevertToVersionOnMainThread(urn, answer);
        return zekclient::WaitStringFutureWhileAppAlive(std::move(answer));
    }
    zekclient::PostToMainThread([urn, answer] { RevertToVersionOnMainThread(urn, answer); });
    return zekclient::WaitStringFutureWhileAppAlive(std::move(answer));
}

std::string TimelineGetAssetMediaTypeString()
{
    return zekclient::PostAndWaitOnMainThread<std::string>(GetAssetMediaType);
}

void TimelineRestoreVersion(const std::string& request)
{
    // The request is copied into the work, as the caller does not wait and its string may be gone
    // by then.
    zekclient::PostToMainThread([request] { RestoreVersionOnMainThread(request); });
}

PanelPromise TimelineGetThemeAsync()
{
    std::string theme = zekclient::PostAndWaitOnMainThread<std::string>(review::BuildThemeName);
    auto promise = zekclient::MakeSharedNapiPromiseNamed("TimelineGetThemeAsync");
    zekclient::SettleNapiPromiseWithMovedString(*promise, true, std::move(theme));
    return promise;
}

std::string ReadCloudDocumentState()
{
    const IZqUnknown* document = FrontCloudDocument(true);
    if (!document)
        return {};
    const std::string path = timeline::CloudPathOf(document);
    // Without the manager's handle the state is not asked for, and the panel gets an empty text.
    if (!timeline::HasManagerHandle()) {
        ASSERT_FAIL("samManager");
        return {};
    }
    return timeline::StateTextForPath(path);
}

std::string GetAssetMediaType()
{
    const IZqUnknown* document = FrontCloudDocument(false);
    if (!document)
        return {};
    ZqString mediaType;
    if (const Utils<ExtensionPanelUtils> panels; panels)
        panels->GetMediaType(document, mediaType);
    // An empty type is reported but still returned, so the panel has to cope with an empty text.
    if (mediaType.IsEmpty())
        ASSERT_FAIL("TimelineHostBindings::GetAssetMediaType() - Asset media type is empty");
    return mediaType.GetUTF8String();
}

} // namespace TimelineHostBindings
