#include "plugin/extensions/client/MediaPanelSelectionObserver.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/document/IPageItemKindTests.h"
#include "hostlib/extensions/IMediaPanelUtils.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/IMediaSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ISelectionSessionService.h"
#include "hostlib/selection/IViewSelection.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "plugin/extensions/client/PanelObserverIds.h"
#include "plugin/extensions/client/PanelObserverSupport.h"
#include "plugin/extensions/client/SelectionObserverService.h"

REGISTER_IMPLEMENTATION(MediaPanelSelectionObserver, kMediaPanelSelectionObserverImpl);

namespace {

using MediaPanelService = SelectionObserverService<MediaPanelSelectionObserver>;
constexpr ImplementationOf<ISelectionSessionService> kMediaPanelServiceImpl{"MediaPanelSelectionService"};
REGISTER_IMPLEMENTATION(MediaPanelService, kMediaPanelServiceImpl);

const BossClass kObserverBoss{MediaPanelSelectionObserver::kBoss, {kMediaPanelSelectionObserverImpl}};
const AddIn kServiceOnSession{kSessionBoss, {kMediaPanelServiceImpl.As(kMediaPanelSelectionObserverIID)}};

const char* Flag(bool value)
{
    return value ? "true" : "false";
}

/// The panel shows some of its texts differently under this one of the interface's locale variants.
bool LocaleFlag()
{
    return (WLocaleSetting::GetLocale().featureSet & 0xFF) == 3;
}

/// The selection that the observer follows; with no view in front, the application's own.
InterfacePtr<ISelectionManager> ObservedSelection(ISelectionManager* followed)
{
    if (followed)
        return InterfacePtr<ISelectionManager>(followed, ISelectionManager::kIID);
    const auto workspace = FromWorkspace<IWorkspaceSelection>();
    return workspace ? workspace->QuerySelectionManager() : InterfacePtr<ISelectionManager>{};
}

/// "EmptyGraphicFrameUpdate" for one selected empty graphic frame, else "DocWithNoOrMultipleSelection".
std::string KindOfLayoutSelection()
{
    const auto context = FromSession<IActiveContext>();
    const UIDList items = panel_observers::LayoutItems(context ? context->GetContextSelection().get() : nullptr);
    const Utils<IPageItemKindTests> kinds;
    if (items.Length() == 1 && kinds && kinds->IsEmptyGraphicFrame(items.GetRef(0)))
        return "EmptyGraphicFrameUpdate";
    return "DocWithNoOrMultipleSelection";
}

} // namespace

const char* MediaPanelSelectionObserver::PosterName(std::int32_t poster)
{
    switch (poster) {
    case IMediaSuite::kNoPoster:
        return "None";
    case IMediaSuite::kStandardPoster:
        return "Standard";
    case IMediaSuite::kPosterFromMedia:
        return "FromMedia";
    case IMediaSuite::kProxyImagePoster:
        return "ProxyImage";
    default:
        return "";
    }
}

std::string MediaPanelSelectionObserver::VideoData(const IMediaSuite& media, bool locale)
{
    const bool play = media.GetMediaAttribute(IMediaSuite::kPlayOnPageLoad);
    const bool loop = media.GetMediaAttribute(IMediaSuite::kPlaysInLoop);
    const char* poster = PosterName(media.GetPosterKind());
    return std::string(",") + Flag(play) + "," + Flag(loop) + "," + poster + "," + Flag(locale);
}

std::string MediaPanelSelectionObserver::AudioData(const IMediaSuite& media, bool locale)
{
    const bool play = media.GetMediaAttribute(IMediaSuite::kPlayOnPageLoad);
    const bool loop = media.GetMediaAttribute(IMediaSuite::kPlaysInLoop);
    const char* poster = PosterName(media.GetPosterKind());
    const bool hidden = media.GetMediaAttribute(IMediaSuite::kHiddenWhenInactive);
    return std::string(",") + Flag(play) + "," + Flag(loop) + "," + poster + "," + Flag(hidden) + "," + Flag(locale);
}

void MediaPanelSelectionObserver::HandleSelectionChanged(const SelectionMessage* /*message*/)
{
    if (panel_observers::PanelsAreAway())
        return;
    const auto controller = FromApplication<IZekController>();
    if (!controller || !controller->IsExtensionLoaded(kMediaPanelExtension, false))
        return;
    const auto selection = ObservedSelection(GetFollowedSelection());
    // Asked for even while nothing that it answers is selected: the kind then tells the rest.
    const auto media = selection ? InterfacePtr<IMediaSuite>::Adopt(
                           static_cast<IMediaSuite*>(selection->QuerySuite(IMediaSuite::kIID, true)))
                                 : InterfacePtr<IMediaSuite>{};
    if (!media)
        return;
    const std::int32_t kind = selection->IsSuiteEnabled(IMediaSuite::kIID) ? media->GetMediaKind() : 0;
    const Utils<IMediaPanelUtils> panel;
    if (!panel)
        return;
    const bool locale = LocaleFlag();

    if (kind == IMediaSuite::kVideo || kind == IMediaSuite::kVideoFromURL) {
        const std::u16string path = media->GetMediaPath();
        panel->UpdateMediaPanel(path, "VideoUpdate", VideoData(*media, locale));
        return;
    }
    if (kind == IMediaSuite::kSound || kind == IMediaSuite::kSoundFromURL) {
        const std::string data = AudioData(*media, locale);
        panel->UpdateMediaPanel(media->GetMediaPath(), "AudioUpdate", data);
        return;
    }
    const Utils<FrontDocumentUtils> front;
    std::string type = "DocWithNoOrMultipleSelection";
    if (!front || !front->GetFrontDocument())
        type = "NoDocUpdate";
    else if (kind == IMediaSuite::kNoMedia)
        type = KindOfLayoutSelection();
    panel->UpdateMediaPanel({}, type, Flag(locale));
}

void MediaPanelSelectionObserver::HandleSelectionAttributeChanged(const SelectionMessage* message)
{
    if (panel_observers::IsIdleDelivery())
        HandleSelectionChanged(message);
}
