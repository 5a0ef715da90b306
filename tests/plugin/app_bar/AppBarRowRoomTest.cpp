#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/windows/window/Windows.h"
#include "plugin/app_bar/AppBarSpinIcon.h"
#include "plugin/app_bar/AppBarViewContainer.h"
#include "plugin/app_bar/AppBarViews.h"
#include "plugin/app_bar/UITorvPlimView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>

namespace {

// Every button of the bar, by group.
constexpr const char* kButtons[] = {
    "QuilletButtonID", "BazarilButtonID", "RulersID",    "DepthRulerID", "ZoomLevelNodeID", "NormalModeID",
    "SlugModeID",      "FullScreenID",    "Layout1UpID", "NewWindowID",  "textShareButton",
};

struct Row {
    int frameWidth; ///< In pixels.
    double scale;
    bool wholeBar; ///< Whether the row holds every group of the bar.
};

std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.frameWidth << " pixels at " << row.scale << "x";
}

/// The frame's row as the program lays it out: the menu titles, the home area, the bar, the workspace menu and the
/// search area, on a screen of the row's scale.
class AppBarRowRoomTest : public testing::TestWithParam<Row> {
protected:
    // What the menu titles and the workspace menu take of the row, in units.
    static constexpr int kTitles = 330;
    static constexpr float kWorkspaceMenu = 120;

    AppBarRowRoomTest()
        : display_(GetParam().scale)
        , locale_(WLocaleSetting::GetLocale())
    {
        WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
        const RECT bounds{0, 0, GetParam().frameWidth, 800};
        EXPECT_EQ(TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, &bounds, &frame_), kTARNNoError);
        PaletteRefUtils::SetApplicationContainer({PaletteRefType::kNone, frame_});
        const double scale = GetParam().scale;
        EXPECT_EQ(TARNApplicationContainerSetMenuBarHeight(frame_, static_cast<int>(26 * scale)), kTARNNoError);
        EXPECT_EQ(TARNApplicationContainerSetMenuTitlesWidth(frame_, static_cast<int>(kTitles * scale)), kTARNNoError);
        HWND workspaces = nullptr;
        EXPECT_EQ(
            TARNApplicationContainerGetHostView(frame_, TARNViewKind_ApplicationContainerWorkspaceMenu, &workspaces),
            kTARNNoError);
        ShowWindow(frame_, SW_SHOW);
        ShowWindow(workspaces, SW_SHOW);
        EXPECT_EQ(TARNApplicationContainerChangeHostViewPreferredSize(
                      frame_, TARNViewKind_ApplicationContainerWorkspaceMenu, kWorkspaceMenu, 26),
                  kTARNNoError);
        EXPECT_TRUE(CreateAppBarHostView());
        EXPECT_TRUE(CreateAppBarSearchView());
        EXPECT_TRUE(CreateAppBarHomeView());
        UpdateAppBarHomeButton();
        UpdateAppBarHostViewSize();
    }

    ~AppBarRowRoomTest() override
    {
        ReleaseAppBarViews();
        PaletteRefUtils::SetApplicationContainer({});
        TARNWidgetDestroy(frame_);
        WLocaleSetting::SetLocale(locale_);
    }

    /// Where each shown button stands in the bar; a given-up one is missing.
    [[nodiscard]] static std::map<std::string, lumoui::RectF> Buttons()
    {
        std::map<std::string, lumoui::RectF> shown;
        for (const char* id : kButtons) {
            const auto node = FindAppBarNodeByID(GetAppBarRootView(), id);
            EXPECT_TRUE(node) << id;
            if (node && node->IsVisibleInTree())
                shown.emplace(id, node->GetBoundsInRoot());
        }
        return shown;
    }

    /// Where the frame put a host view, in its client's pixels.
    [[nodiscard]] RECT Placed(std::int32_t kind) const
    {
        HWND view = nullptr;
        EXPECT_EQ(TARNApplicationContainerGetHostView(frame_, kind, &view), kTARNNoError);
        RECT rect{};
        GetWindowRect(view, &rect);
        POINT origin{rect.left, rect.top};
        ScreenToClient(frame_, &origin);
        return {origin.x, origin.y, origin.x + rect.right - rect.left, origin.y + rect.bottom - rect.top};
    }

    /// The host views stand side by side, none over another and none beyond the frame.
    void ExpectRowInOrder() const
    {
        RECT client{};
        GetClientRect(frame_, &client);
        const RECT home = Placed(TARNViewKind_ApplicationContainerHome);
        const RECT bar = Placed(TARNViewKind_ApplicationContainerHost);
        const RECT workspaces = Placed(TARNViewKind_ApplicationContainerWorkspaceMenu);
        const RECT search = Placed(TARNViewKind_ApplicationContainerSearch);
        EXPECT_LE(home.right, bar.left);
        EXPECT_LE(bar.right, workspaces.left);
        EXPECT_EQ(workspaces.right - workspaces.left, static_cast<int>(kWorkspaceMenu * GetParam().scale));
        EXPECT_LE(workspaces.right, search.left);
        EXPECT_LE(search.right, client.right);
    }

    display::OffscreenDisplay display_;
    ExecutionContext context_;
    ZqLocaleId locale_;
    HWND frame_ = nullptr;
};

TEST_P(AppBarRowRoomTest, TheBarKeepsItsButtonsWhileTheIndicatorTurnsAndAfterItStops)
{
    const auto idle = Buttons();
    ExpectRowInOrder();
    if (GetParam().wholeBar) {
        EXPECT_EQ(idle.size(), std::size(kButtons));
    }
    const auto bar = Placed(TARNViewKind_ApplicationContainerHost);

    SetAppBarSpinIconActive("Export");
    const auto slot = FindAppBarNodeByID(GetAppBarRootView(), kAppBarSpinIconID);
    ASSERT_TRUE(slot && slot->IsVisible());
    EXPECT_EQ(Buttons(), idle) << "no button moves or goes as the indicator starts";
    ExpectRowInOrder();
    EXPECT_EQ(Placed(TARNViewKind_ApplicationContainerHost).left, bar.left);
    // The indicator stands in its own room, before the buttons at the bar's end.
    const lumoui::RectF spinner = slot->GetBoundsInRoot();
    const lumoui::RectF share = FindAppBarNodeByID(GetAppBarRootView(), "textShareButton")->GetBoundsInRoot();
    EXPECT_LE(spinner.Right(), share.x);
    EXPECT_GE(spinner.x, idle.contains("NewWindowID") ? idle.at("NewWindowID").Right() : 0);

    // The full synchronisation stops it and the task monitor starts it again: nothing else changes on the way.
    for (const bool turning : {false, true, false}) {
        SetAppBarSpinIconActive(turning ? "Export" : "");
        EXPECT_EQ(slot->IsVisible(), turning);
        EXPECT_EQ(Buttons(), idle) << turning;
        EXPECT_EQ(Placed(TARNViewKind_ApplicationContainerHost).left, bar.left) << turning;
        ExpectRowInOrder();
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FrameWidths, AppBarRowRoomTest, testing::Values(
    Row{1280, 1, false},
    Row{1440, 1, false},
    Row{1580, 1, true},
    Row{1600, 1, true},
    Row{1680, 1, true},
    Row{1920, 1, true},
    Row{3200, 2, true},
    Row{3840, 2, true}));
// clang-format on

} // namespace
