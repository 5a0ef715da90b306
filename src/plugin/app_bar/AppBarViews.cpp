#include "plugin/app_bar/AppBarViews.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "libs/torv_layout/TorvLib.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/window/Windows.h"
#include "plugin/app_bar/AppBarCells.h"
#include "plugin/app_bar/AppBarDataModel.h"
#include "plugin/app_bar/AppBarIcons.h"
#include "plugin/app_bar/AppBarSearch.h"
#include "plugin/app_bar/AppBarSpinIcon.h"
#include "plugin/app_bar/AppBarViewContainer.h"
#include "plugin/app_bar/AppBarZoomText.h"
#include "plugin/app_bar/UITextCTAButton.h"
#include "plugin/app_bar/UITorvPlimView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using lumocore::IntrusivePtr;
using lumocore::MakeRef;

namespace {

struct BarView {
    HWND window = nullptr;
    IntrusivePtr<AppBarViewContainer> container;
    IntrusivePtr<UITorvPlimView> root;
};

BarView host;
BarView search;
BarView home;
/// The width the bar last asked the frame for; more than its layout needs while it has given up a group.
float askedWidth = 0;

// The home area's room while its layout has none to tell, and the height of the home area.
constexpr float kHomeButtonWidth = 41;
constexpr float kHomeViewHeight = 26;

HWND ApplicationContainer()
{
    return static_cast<HWND>(PaletteRefUtils::GetApplicationContainer().control);
}

HWND GetHostView(std::int32_t kind)
{
    HWND view = nullptr;
    TarnCheckResult(
        ::TARNApplicationContainerGetHostView(ApplicationContainer(), kind, &view),
        "::TARNApplicationContainerGetHostView( PaletteRefUtils::GetApplicationContainer().GetTARNControl(), "
        "kind, &hostView)",
        __FILE__, __LINE__);
    return view;
}

std::string ReadDescription(std::uint32_t type, std::int32_t id)
{
    const auto stream =
        OpenAppBarResource({.locale = 0, .pluginID = kFrontisPluginID, .type = type, .id = id, .flag = 1});
    if (!stream) {
        ASSERT_FAIL("The application bar lacks its description " + std::to_string(id));
        return {};
    }
    stream->Seek(0);
    return std::string(stream->ReadBytes(stream->GetSize()));
}

/// Builds one view: its container in the host view and the laid-out view in it, sized to the layout.
bool BuildView(BarView& view, std::int32_t kind, bool passive, std::int32_t sheetID, std::int32_t layoutID)
{
    const HWND window = GetHostView(kind);
    view.container = MakeRef<AppBarViewContainer>(window, passive);
    MakeAppBarContainerChildWindow(*view.container);
    view.root = MakeRef<UITorvPlimView>();
    const std::string sheet = ReadDescription(kSheetResourceType, sheetID);
    const std::string layout = ReadDescription(kLayoutResourceType, layoutID);
    try {
        view.root->LoadPlimView(layout.c_str(), sheet.c_str());
    } catch (const std::exception& error) {
        ASSERT_FAIL(std::string("The application bar could not be laid out: ") + error.what());
        view = {};
        return false;
    }
    view.window = window;
    const lumoui::RectF bounds = view.root->GetBounds();
    view.root->SetBounds({0, 0, bounds.width, bounds.height});
    if (TarnCheckResult("TARN_CHECKRESULT",
                        ::TARNApplicationContainerChangeHostViewPreferredSize(ApplicationContainer(), kind,
                                                                              bounds.width, bounds.height),
                        kTARNNoError,
                        "::TARNApplicationContainerChangeHostViewPreferredSize( "
                        "PaletteRefUtils::GetApplicationContainer().GetTARNControl(), kind, preferredSize)",
                        __FILE__, __LINE__)) {
        view.container->SetBounds({0, 0, bounds.width, bounds.height});
        view.container->FitWindowToBounds();
    }
    view.container->AddChild(view.root);
    return true;
}

/// The home area belongs to the layout application's own interface (or one offering every product).
bool OffersHomeArea()
{
    return WLocaleSetting::GetLocale().IsProductFS(ProductFeatureSet::kTessary);
}

void ShowView(BarView& view)
{
    view.root->SetVisible(true);
    view.container->UI_Show(true);
    if (view.window)
        ShowWindow(view.window, SW_SHOW);
}

// The cells that the bar watches for the user's changes, in the order they are connected.
const corvane::name_t* const kMonitoredCells[] = {
    &app_bar_cells::kZoomLevel,
    &app_bar_cells::kEnableZoom,
    &app_bar_cells::kShowRulers,
    &app_bar_cells::kShowGuides,
    &app_bar_cells::kShowFrameEdges,
    &app_bar_cells::kShowBaselineGrid,
    &app_bar_cells::kShowSmartGuides,
    &app_bar_cells::kShowHiddenCharacters,
    &app_bar_cells::kShowParagraphBreakMarks,
    &app_bar_cells::kShowNotes,
    &app_bar_cells::kShowTrackChanges,
    &app_bar_cells::kShowDepthRuler,
    &app_bar_cells::kLayoutMenu,
    &app_bar_cells::kPublishDocumentState,
    &app_bar_cells::kPublishDocumentVisible,
    &app_bar_cells::kEnable1UpLayout,
    &app_bar_cells::kEnable2UpLayout,
    &app_bar_cells::kEnable3UpLayout,
    &app_bar_cells::kEnable4UpLayout,
    &app_bar_cells::kEnable5UpLayout,
    &app_bar_cells::kEnable6UpLayout,
    &app_bar_cells::kEnableNUpLayout,
    &app_bar_cells::kNUpLayout,
    &app_bar_cells::kNormal,
    &app_bar_cells::kPreview,
    &app_bar_cells::kBleed,
    &app_bar_cells::kSlug,
    &app_bar_cells::kFullScreen,
    &app_bar_cells::kEnableScreenMode,
    &app_bar_cells::kEnableFullScreen,
    &app_bar_cells::kAIAssistantVisible,
    &app_bar_cells::kAIAssistantShowBlueDot,
};

void MonitorCells(UITorvPlimView& root)
{
    SetAppBarSynchronising(true);
    for (const corvane::name_t* cell : kMonitoredCells) {
        MonitorPlimViewSheetCell(root, *cell);
        if (cell == &app_bar_cells::kAIAssistantVisible || cell == &app_bar_cells::kAIAssistantShowBlueDot)
            SetAppBarBoolCell(IntrusivePtr<UITorvPlimView>(&root), *cell, GetAppBarCellState(*cell), 1);
    }
    if (root.GetSheet())
        lumotorvplim::UpdateSheet(*root.GetSheet());
    if (root.GetLayoutRoot())
        lumotorvplim::UI_Plim::RunRootBehavior(*root.GetLayoutRoot());
    SetAppBarSynchronising(false);
}

// The bar's groups that another place offers too (Window > Arrange, the View menu, the File menu), in the order in
// which they give up their room when the row cannot hold the whole bar beside the workspace menu, the home and the
// search areas. A group goes with the separator that would otherwise stand beside another. What is left, the share
// button and the account, is the bar's own: it stays whole, never cut at the bar's edge.
constexpr std::array<std::initializer_list<const char*>, 5> kYieldingGroups{{
    {"NUpLayoutPanelID"},
    {"ScreenModePanelID"},
    {"ViewOptionsPanelID", "ViewOptionsSeparatorID"},
    {"ZoomPanelID", "FullScreenID"},
    {"QuilletButtonID", "BazarilButtonID", "BrowseSeparatorID"},
}};

/// How much of its width the search box gives the bar before a group of the bar gives way.
constexpr float kSearchBoxGivesUp = 40;

/// The search area's width as its layout has it, and how much of that it has given the bar.
float searchWidth = 0;
float searchNarrowing = 0;

float RoomForBar()
{
    float room = 0;
    if (::TARNApplicationContainerGetHostViewRoom(ApplicationContainer(), TARNViewKind_ApplicationContainerHost, &room)
        != kTARNNoError)
        return std::numeric_limits<float>::infinity();
    return room;
}

/// What the search area can give the bar: nothing while it is not in the row.
float SearchAreaGivesUp()
{
    return search.root && search.window && IsWindowVisible(search.window) ? kSearchBoxGivesUp : 0;
}

/// Narrows the search area, and its box with it, by `narrowing` from the width its layout gives it.
void NarrowSearchArea(float narrowing)
{
    if (narrowing == searchNarrowing || !search.root || !search.container)
        return;
    searchNarrowing = narrowing;
    const float width = searchWidth - narrowing;
    const float height = search.root->GetBounds().height;
    NarrowAppBarSearchBox(narrowing);
    search.root->SetBounds({0, 0, width, height});
    if (const auto layout = search.root->GetLayoutRoot(); layout && layout->GetTopNode()) {
        lumoui::RectF row = layout->GetTopNode()->GetBounds();
        row.width = width;
        layout->GetTopNode()->SetBounds(row);
    }
    search.container->SetBounds({0, 0, width, height});
    search.container->FitWindowToBounds();
    TARN_CHECKRESULT(::TARNApplicationContainerChangeHostViewPreferredSize(
        ApplicationContainer(), TARNViewKind_ApplicationContainerSearch, width, height));
}

/// What the bar takes of the row: the width its layout needs, the width it asks the frame for, and what the search
/// area gives it.
struct BarRoom {
    lumoui::SizeF needed;
    float asked = 0;
    float narrowing = 0;
    /// Whether a group came or went.
    bool regrouped = false;
};

/// Shows the yielding groups while the bar fits its room with them. The room counts the background-activity
/// indicator's slot whether it turns or not, so that the indicator coming and going never takes a group away: where
/// the row is tight the search box gives that room up first, and a group goes only when the row is short even then.
/// A bar that gave a group up asks for the whole of its room, so that what the group leaves goes to the bar's spacer
/// rather than to an empty gap before the home area.
BarRoom YieldRoomToNeighbours()
{
    const auto& layout = *host.root->GetLayoutRoot();
    // The room with the search box at its full width, and with what the box can give.
    const float room = RoomForBar() - searchNarrowing;
    const float mostRoom = room + SearchAreaGivesUp();
    const auto slot = FindAppBarNodeByID(host.root, kAppBarSpinIconID);
    const bool turning = slot && slot->IsVisible();
    const auto neededWithIndicator = [&] {
        if (slot)
            slot->SetVisible(true);
        const float width = layout.GetPreferredSize().width;
        if (slot)
            slot->SetVisible(turning);
        return width;
    };
    using Group = std::vector<lumocore::IntrusivePtr<lumoui::ui::UI_Node>>;
    std::vector<Group> groups;
    std::vector<bool> wasShown;
    for (const auto& ids : kYieldingGroups) {
        Group& group = groups.emplace_back();
        for (const char* id : ids)
            if (auto node = FindAppBarNodeByID(host.root, id)) {
                wasShown.push_back(node->IsVisible());
                node->SetVisible(true);
                group.push_back(std::move(node));
            }
    }
    float kept = neededWithIndicator();
    bool yielded = false;
    for (const Group& group : groups) {
        if (kept <= mostRoom)
            break;
        for (const auto& node : group)
            node->SetVisible(false);
        yielded = true;
        kept = neededWithIndicator();
    }
    const lumoui::SizeF size = layout.GetPreferredSize();
    const float narrowing = std::clamp(kept - room, 0.0f, SearchAreaGivesUp());
    const float asked = yielded ? std::floor(room + narrowing) : std::min(kept, room + narrowing);
    std::vector<bool> shown;
    for (const Group& group : groups)
        for (const auto& node : group)
            shown.push_back(node->IsVisible());
    return {size, std::max(size.width, asked), narrowing, shown != wasShown};
}

} // namespace

HWND CreateAppBarHostView()
{
    if (host.window)
        return host.window;
    if (!BuildView(host, TARNViewKind_ApplicationContainerHost, false, 8000, 8100))
        return nullptr;
    host.container->InstallAppBarHostEventHandler();
    host.container->SetNaturalWidth(host.root->GetBounds().width);
    askedWidth = host.root->GetBounds().width;
    MonitorCells(*host.root);
    InstallZoomLevelCommitCheck();
    InstallAppBarSpinIcon();
    ShowView(host);
    return host.window;
}

HWND CreateAppBarSearchView()
{
    if (!search.window) {
        if (!BuildView(search, TARNViewKind_ApplicationContainerSearch, true, 8150, 8150))
            return nullptr;
        searchWidth = search.root->GetBounds().width;
    }
    // There is no home screen, which would take the search area's place.
    ShowView(search);
    InstallAppBarSearchPopup();
    return search.window;
}

HWND CreateAppBarHomeView()
{
    if (home.window || !OffersHomeArea())
        return home.window;
    if (!BuildView(home, TARNViewKind_ApplicationContainerHome, true, 8160, 8170))
        return nullptr;
    ShowView(home);
    return home.window;
}

void UpdateAppBarHomeButton()
{
    if (!home.container || !OffersHomeArea())
        return;
    const auto button = FindAppBarNodeByID(home.container, "HomeButtonID");
    if (!button)
        return;
    // The home screen is never shown here, so the button stands beside the workspace menu.
    button->SetVisible(true);
    // The area is as wide as its button's row: room it does not draw in is the bar's.
    const float laidOut = home.root->GetBounds().width;
    const float width = laidOut > 0 ? laidOut : kHomeButtonWidth;
    TARN_CHECKRESULT(::TARNApplicationContainerChangeHostViewPreferredSize(
        ApplicationContainer(), TARNViewKind_ApplicationContainerHome, width, kHomeViewHeight));
    // The container fills the room it asked for, so that no part of the host view is left unpainted.
    RECT room{};
    const float height = home.window && GetClientRect(home.window, &room) && room.bottom > room.top
                             ? static_cast<float>(room.bottom - room.top) / home.container->GetScale()
                             : kHomeViewHeight;
    home.container->SetBounds({0, 0, width, std::max(kHomeViewHeight, height)});
    home.container->FitWindowToBounds();
    TARN_CHECKRESULT(::TARNApplicationContainerShowWorkspaceMenu(ApplicationContainer(), true));
}

void UpdateAppBarHostViewSize()
{
    // The frame lays its row out again as the search area changes its width, which comes back here.
    static bool sizing = false;
    if (sizing || !host.root || !host.root->GetLayoutRoot() || !host.container)
        return;
    const BarRoom bar = YieldRoomToNeighbours();
    sizing = true;
    NarrowSearchArea(bar.narrowing);
    sizing = false;
    // A group that came or went leaves the layout to be placed again, whether the bar's width changes or not.
    if (bar.regrouped)
        FitAppBarLayoutToContainer(1);
    if (bar.needed.width == host.container->GetNaturalWidth() && bar.asked == askedWidth)
        return;
    host.container->SetNaturalWidth(bar.needed.width);
    askedWidth = bar.asked;
    TARN_CHECKRESULT(::TARNApplicationContainerChangeHostViewPreferredSize(
        ApplicationContainer(), TARNViewKind_ApplicationContainerHost, bar.asked, bar.needed.height));
}

void ApplyAppContainerDocumentLayout(std::int32_t layout)
{
    ReleaseAppBarKeyboardFocus();
    TARN_CHECKRESULT(TARNApplicationContainerApplyDocumentLayoutCommand(ApplicationContainer(), layout));
}

IntrusivePtr<UITorvPlimView> GetAppBarRootView()
{
    return host.root;
}

IntrusivePtr<AppBarViewContainer> GetAppBarHostContainer()
{
    return host.container;
}

IntrusivePtr<AppBarViewContainer> GetAppBarSearchContainer()
{
    return search.container;
}

IntrusivePtr<AppBarViewContainer> GetAppBarHomeContainer()
{
    return home.container;
}

void ReleaseAppBarViews()
{
    ReleaseAppBarSpinIcon();
    ReleaseAppBarTextShareButton();
    ReleaseAppBarSearchPopup();
    for (BarView* view : {&host, &search, &home}) {
        auto root = std::move(view->root);
        auto container = std::move(view->container);
        root = nullptr;
        container = nullptr;
        // The window is the frame's host view, not the bar's: a bar made again builds its views afresh.
        view->window = nullptr;
    }
    askedWidth = 0;
    searchWidth = 0;
    searchNarrowing = 0;
    lumotorvplim::CleanupTorvLib();
}
