/*
 * Runs the session's selection services and arranges the menus for the running product. Startup
 * starts the workspace's service and the session's, reads the feature set and the region
 * restriction once, and lets both decide the menu items and the further services. The menu tables
 * near the top are pure data: ArrangeMenus takes out what kRemoved lists, then puts back what the
 * product may show. The helpers skip services that are not found and actions that are not
 * registered. Shutdown reads the feature set and the restriction again to choose what it stops.
 */
#include "plugin/selection/manager/SelectionStartupShutdown.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ISelectionSessionService.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

#include <span>

namespace {

// What a removal needs: the menu and the action in it. One action may stand in several menus, as
// 149099 does, so each place needs its own row.
struct MenuItem {
    const char* path;
    ActionID action;
};

// Holds the action first and the path second, the other way round from MenuItem, because Place
// hands the fields on in this order. An item put back should have a row in kRemoved with the same
// path, or a repeated start-up would meet the item of the one before.
struct PlacedItem {
    ActionID action;
    const char* path;
    double position;
};

// Items that only some products show: all are taken out, and each product puts back its own.
constexpr MenuItem kRemoved[] = {
    {"Main:&Window", ActionID{148997}},
    {"Main:&File", ActionID{149003}},
    {"Main:&File", ActionID{149107}},
    {"Main:&File", ActionID{149104}},
    {"Main:&Help", ActionID{149107}},
    {"Main:&Help", ActionID{149105}},
    {"Main:&Help:-", ActionID{38663}},
    {"Main:&Help", ActionID{38662}},
    {"Main:&Help", ActionID{38664}},
    {"Main:&Type", ActionID{149102}},
    {"RtMouseText", ActionID{149101}},
    {"Main:&Edit:#EditWithApp", ActionID{149099}},
    {"RtMouseLayout:#EditWithApp", ActionID{149099}},
    {"RtMenuLinksUILinkItem:#EditWithApp", ActionID{149099}},
    {"#LinksUIPanelMenu:#EditWithApp", ActionID{149099}},
};
constexpr PlacedItem kShareItem{ActionID{149003}, "Main:&File", 1120.0};
/// Generate Image over selected frames, after their stacking moves; it goes and comes back with the File menu's.
constexpr PlacedItem kContextMenuImageItem{ActionID{149006}, "RtMouseLayout", 1200.0};
// The File entry at 1121 comes directly after the share item's 1120, so moving one means moving
// the other.
constexpr PlacedItem kAssistantItems[] = {{ActionID{149104}, "Main:&File", 1121.0},
                                          {ActionID{149105}, "Main:&Help", 130.0}};
constexpr PlacedItem kHelpItems[] = {{ActionID{38663}, "Main:&Help:-", 275.0},
                                     {ActionID{38662}, "Main:&Help", 225.0},
                                     {ActionID{38664}, "Main:&Help", 250.0}};
constexpr PlacedItem kTypeItems[] = {{ActionID{149102}, "Main:&Type", 230.0},
                                     {ActionID{149101}, "RtMouseText", 1207.0}};
constexpr PlacedItem kWindowItem{ActionID{148997}, "Main:&Window", 3740.0};
/// Edit With, where the online image editor is offered: in the Edit menu and the layout's context menu.
constexpr PlacedItem kEditWithItems[] = {{ActionID{149099}, "Main:&Edit:#EditWithApp", 100.0},
                                         {ActionID{149099}, "RtMouseLayout:#EditWithApp", 100.0}};
constexpr MenuItem kPreferencesItem{"Main:&Edit:Preferences", ActionID{39173}};

// Which services each product runs.
constexpr ZqIID kAlwaysStarted[] = {kPresenceSelectionObserverIID, kAuxiliarySelectionServiceIID,
                                    kUsageSelectionObserverIID};

// Only the high byte of the code names the product; the low byte is masked off. 0x0105 gives
// 0x0100 and belongs here, 0x0205 gives 0x0200 and does not.
bool IsFeatureSetA(uint16_t code)
{
    const uint16_t product = code & 0xFF00;
    return product == 0x0100 || product == 0xFF00;
}

// 0xFF00 belongs to both sets, so a caller can't treat the two tests as alternatives: for that
// product both answer true.
bool IsFeatureSetB(uint16_t code)
{
    const uint16_t product = code & 0xFF00;
    return product == 0xFF00 || product == 0x0200;
}

// A service that the session doesn't provide leaves the pointer empty and is passed over, so the
// caller may name services that are not there.
void Start(ZqIID service)
{
    if (const InterfacePtr<ISelectionSessionService> found{GetExecutionContextSession(), service})
        found->Start();
}

void Stop(ZqIID service)
{
    if (const InterfacePtr<ISelectionSessionService> found{GetExecutionContextSession(), service})
        found->Stop();
}

/// An item goes back only for an action that someone provides.
bool IsRestricted()
{
    // Without the utility the answer is false: the product then counts as unrestricted, and what
    // is placed depends on the registered actions alone.
    const Utils<IZekGenAIUtils> generative;
    return generative && generative->IsGenAIRegionRestricted();
}

void Place(ApplicationMenus& application, const PlacedItem& item)
{
    if (application.actions.IsRegistered(item.action))
        application.menus.AddMenuItem(item.action, item.path, item.position);
}

/// Set apart from the frames' own items by a separator that goes with it.
void PlaceContextMenuImageItem(ApplicationMenus& application)
{
    // Place makes the same check, but it can't hold back the separator: without this return, an
    // unregistered action would leave a separator with no item beneath it.
    if (!application.actions.IsRegistered(kContextMenuImageItem.action))
        return;
    // The item first: a menu takes an action once, and the separator names it too.
    Place(application, kContextMenuImageItem);
    // At 1200 - 10 = 1190 the separator takes a place before the item. It carries the item's
    // action, so that ArrangeMenus removes both with one call by action.
    application.menus.AddSeparator(kContextMenuImageItem.path, kContextMenuImageItem.position - 10,
                                   kContextMenuImageItem.action);
}

void PlaceAll(ApplicationMenus& application, std::span<const PlacedItem> items)
{
    for (const PlacedItem& item : items)
        Place(application, item);
}

/// In a sub-menu of its own, titled as its key says.
void PlaceEditWithItems(ApplicationMenus& application)
{
    // Both rows have the same action, so checking the first one answers for both. Returning here
    // keeps empty sub-menus out of the two menus.
    if (!application.actions.IsRegistered(kEditWithItems[0].action))
        return;
    // The sub-menus must be there before their titles are set and before the items go in, since
    // both of those steps address them by these paths.
    application.menus.AddSubmenu("Main:&Edit:#EditWithApp", 3000.0);
    application.menus.AddSubmenu("RtMouseLayout:#EditWithApp", 1210.0);
    // The key serves twice: untranslated it is the last part of the path, translated it is the
    // title that the user sees. The path must stay untranslated, or the removals in kRemoved would
    // no longer match it.
    const std::string title = ZqString("#EditWithApp").Translated().GetUTF8String();
    application.menus.SetSubmenuTitle("Main:&Edit:#EditWithApp", title);
    application.menus.SetSubmenuTitle("RtMouseLayout:#EditWithApp", title);
    PlaceAll(application, kEditWithItems);
}

} // namespace

// The workspace's service comes first and the session's second, before any observer of the
// selection is started. The menus are arranged before the window item is placed, because
// ArrangeMenus takes that item out.
void SelectionStartupShutdown::Startup()
{
    StartWorkspaceSelection();
    Start(kSessionSelectionServiceIID);
    const uint16_t code = WLocaleSetting::GetLocale().featureSet;
    const bool restricted = IsRestricted();
    // Null when there are no menus to arrange. The menu steps are then left out, while the
    // services start all the same.
    ApplicationMenus* application = ApplicationMenus::Current();
    if (application)
        ArrangeMenus(*application, code, restricted);

    if (IsFeatureSetA(code)) {
        Start(kContextBarSelectionObserverIID);
        if (application)
            Place(*application, kWindowItem);
        // The restriction withholds only this service here; the context bar's and the media
        // panel's start for the whole feature set.
        if (!restricted)
            Start(kGenAIPanelSelectionObserverIID);
        Start(kMediaPanelSelectionObserverIID);
    }
    for (const ZqIID service : kAlwaysStarted)
        Start(service);
}

void SelectionStartupShutdown::ArrangeMenus(ApplicationMenus& application, uint16_t code, bool restricted) const
{
    // Taking everything out first makes the result independent of what an earlier start-up left:
    // an item that the product still offers is added once, and one that it no longer offers stays
    // away.
    for (const MenuItem& item : kRemoved)
        application.menus.RemoveMenuItem(item.path, item.action);
    // With its separator: a later start-up may withhold it, and one that offers it again adds both afresh.
    application.menus.RemoveMenuItems(kContextMenuImageItem.action);

    // A code such as 0x0200 fails this test and gets none of the items back. So does a restricted
    // region, whatever the product.
    if (IsFeatureSetA(code) && !restricted) {
        Place(application, kShareItem);
        PlaceContextMenuImageItem(application);
        if (FeatureFlagStatus::IsCreativeAssistantEnabled())
            PlaceAll(application, kAssistantItems);
        PlaceAll(application, kHelpItems);
        PlaceEditWithItems(application);
        // The type items ask for more than the block around them: the utility must be there and
        // say that generative text is available. A missing utility, which counts as unrestricted
        // above, leaves these items out.
        const Utils<IZekGenAIUtils> restrictions;
        if (restrictions && restrictions->IsGenerativeTextAvailable())
            PlaceAll(application, kTypeItems);
    }
    // This item isn't in kRemoved, so outside this feature set it stays where it was. For 0xFF00
    // this runs after the block above, and the product gets both effects.
    if (IsFeatureSetB(code) && application.actions.IsRegistered(kPreferencesItem.action))
        application.menus.RemoveMenuItem(kPreferencesItem.path, kPreferencesItem.action);
}

void SelectionStartupShutdown::Shutdown()
{
    Stop(kUsageSelectionObserverIID);
    Stop(kSessionSelectionServiceIID);
    const uint16_t code = WLocaleSetting::GetLocale().featureSet;
    // Asked again: the services that it kept from starting are not stopped.
    if (IsFeatureSetA(code) && !IsRestricted()) {
        Stop(kContextBarSelectionObserverIID);
        Stop(kGenAIPanelSelectionObserverIID);
    }
    if (IsFeatureSetA(code))
        Stop(kMediaPanelSelectionObserverIID);
    Stop(kPresenceSelectionObserverIID);
    Stop(kAuxiliarySelectionServiceIID);
    // Stopped last, as it was started first. It is looked up again on the workspace instead of
    // taken from the member, which is released only after the stop.
    if (const InterfacePtr<ISelectionSessionService> workspace{FromSingleton<IZqUnknown>(kSessionWorkspaceBoss).get(),
                                                               kWorkspaceSelectionServiceIID})
        workspace->Stop();
    workspaceService_.reset();
}

void SelectionStartupShutdown::StartWorkspaceSelection()
{
    InterfacePtr<ISelectionSessionService> workspace{FromSingleton<IZqUnknown>(kSessionWorkspaceBoss).get(),
                                                     kWorkspaceSelectionServiceIID};
    if (workspace)
        workspace->Start();
    // Stored even when the lookup failed; the member is then empty, and Shutdown can reset it just
    // the same.
    workspaceService_ = std::move(workspace);
}

namespace {

constexpr ImplementationOf<IStartupShutdownService> kSelectionStartupShutdownImpl{492};
REGISTER_IMPLEMENTATION(SelectionStartupShutdown, kSelectionStartupShutdownImpl);

const BossClass kSelectionStartup{IdFromName<ClassID>("SelectionStartupShutdownBoss"),
                                  {Provides<kLazyStartupShutdownService>(), kSelectionStartupShutdownImpl}};

} // namespace
