#include "plugin/app_bar/AppBarViews.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/PaletteRefUtils.h"
#include "libs/torv_layout/TorvLib.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/Windows.h"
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

// The bar's groups that another place offers too (Window > Arrange, the View menu), in the order in which they give
// up their room when the row cannot hold the whole bar beside the workspace menu, the home and the search areas. A
// group goes with the separator that would otherwise stand beside another.
constexpr std::array<std::initializer_list<const char*>, 3> kYieldingGroups{{
    {"NUpLayoutPanelID"},
    {"ScreenModePanelID"},
    {"ViewOptionsPanelID", "ViewOptionsSeparatorID"},
}};

float RoomForBar()
{
    float room = 0;
    if (::TARNApplicationContainerGetHostViewRoom(ApplicationContainer(), TARNViewKind_ApplicationContainerHost, &room)
        != kTARNNoError)
        return std::numeric_limits<float>::infinity();
    return room;
}

/// What the bar takes of the row: the width its layout needs, and the width it asks the frame for.
struct BarRoom {
    lumoui::SizeF needed;
    float asked = 0;
};

/// Shows the yielding groups while the bar fits its room with them. A bar that gave one up asks for the whole of its
/// room, so that what the group leaves goes to the bar's spacer rather than to an empty gap before the home area.
BarRoom YieldRoomToNeighbours()
{
    const auto& layout = *host.root->GetLayoutRoot();
    const float room = RoomForBar();
    using Group = std::vector<lumocore::IntrusivePtr<lumoui::ui::UI_Node>>;
    std::vector<Group> groups;
    for (const auto& ids : kYieldingGroups) {
        Group& group = groups.emplace_back();
        for (const char* id : ids)
            if (auto node = FindAppBarNodeByID(host.root, id)) {
                node->SetVisible(true);
                group.push_back(std::move(node));
            }
    }
    lumoui::SizeF size = layout.GetPreferredSize();
    bool yielded = false;
    for (const Group& group : groups) {
        if (size.width <= room)
            break;
        for (const auto& node : group)
            node->SetVisible(false);
        yielded = true;
        size = layout.GetPreferredSize();
    }
    return {size, yielded ? std::max(size.width, std::floor(room)) : size.width};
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
    if (!search.window && !BuildView(search, TARNViewKind_ApplicationContainerSearch, true, 8150, 8150))
        return nullptr;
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
    if (!host.root || !host.root->GetLayoutRoot() || !host.container)
        return;
    const BarRoom bar = YieldRoomToNeighbours();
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
    }
    askedWidth = 0;
    lumotorvplim::CleanupTorvLib();
}
