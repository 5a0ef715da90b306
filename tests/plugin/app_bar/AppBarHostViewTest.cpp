#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/identity/IAccountAvatarService.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/widgets/PaletteRefUtils.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/tarn/api/Tarn.h"
#include "plugin/app_bar/AppBarCells.h"
#include "plugin/app_bar/AppBarDataModel.h"
#include "plugin/app_bar/AppBarPresence.h"
#include "plugin/app_bar/AppBarSearch.h"
#include "plugin/app_bar/AppBarViewContainer.h"
#include "plugin/app_bar/AppBarViews.h"
#include "plugin/app_bar/UITextCTAButton.h"
#include "plugin/app_bar/UITorvPlimView.h"
#include "plugin/app_bar/api/IAppBarUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

/// The signed-in user's picture, a node of its own, inserted as it is asked.
class TestAccountAvatar final : public CZqUnknown<IAccountAvatarService> {
public:
    using CZqUnknown::CZqUnknown;

    void InsertView(lumoui::ui::UI_Node& parent, const lumoui::RectF& frame, std::int32_t) override
    {
        ++inserts;
        view->SetBounds(frame);
        parent.AddChild(view);
    }
    lumocore::IntrusivePtr<lumoui::ui::UI_Node> GetView() const override { return IsViewInstalled() ? view : nullptr; }
    bool IsViewInstalled() const override { return view && view->GetParent(); }

    static inline lumocore::IntrusivePtr<lumoui::ui::UI_Node> view;
    static inline int inserts = 0;
};

const AddIn kAccountAvatar{kSessionBoss, {Implementation<TestAccountAvatar>()}};

/// The bar's own view in a frame of the palette library, built as the workspace builds it, for the layout
/// application.
class AppBarHostViewTest : public testing::Test {
protected:
    AppBarHostViewTest()
        : locale_(WLocaleSetting::GetLocale())
    {
        WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
        const RECT bounds{0, 0, 1200, 800};
        EXPECT_EQ(TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, &bounds, &frame_), kTARNNoError);
        PaletteRefUtils::SetApplicationContainer({PaletteRefType::kNone, frame_});
    }

    ~AppBarHostViewTest() override
    {
        ReleaseAppBarViews();
        PaletteRefUtils::SetApplicationContainer({});
        TARNWidgetDestroy(frame_);
        TyFeatureManager::ClearFeatures();
        WLocaleSetting::SetLocale(locale_);
    }

    [[nodiscard]] static bool Visible(const char* id)
    {
        const auto node = FindAppBarNodeByID(GetAppBarRootView(), id);
        EXPECT_TRUE(node) << id;
        return node && node->IsVisible();
    }

    display::OffscreenDisplay display_;
    ExecutionContext context_;
    ZqLocaleId locale_;
    HWND frame_ = nullptr;
    Utils<IAppBarUtils> bar_;
};

TEST_F(AppBarHostViewTest, TheShareButtonIsPressedAndMarkedAsItIsTold)
{
    ASSERT_TRUE(bar_);
    // Before the bar is built there is no button to tell.
    bar_->SetTextShareButtonDownState(true);
    bar_->SetTextShareButtonIndicator(true);
    bar_->InvalidateAppBarShareButton();

    ASSERT_TRUE(bar_->CreateAppBarHostView());
    UpdateAppBarTextShareButton();
    UI_TextCTAButton* share = GetAppBarTextShareButton();
    ASSERT_TRUE(share);
    EXPECT_FALSE(share->IsPressed());
    EXPECT_FALSE(share->HasIndicator());

    bar_->SetTextShareButtonDownState(true);
    EXPECT_TRUE(share->IsPressed());
    // The drawing follows the mouse, not the down state.
    EXPECT_FALSE(share->IsDrawnPressed());
    bar_->SetTextShareButtonDownState(false);
    EXPECT_FALSE(share->IsPressed());

    bar_->SetTextShareButtonIndicator(true);
    EXPECT_TRUE(share->HasIndicator());
    bar_->SetTextShareButtonIndicator(false);
    EXPECT_FALSE(share->HasIndicator());
}

TEST_F(AppBarHostViewTest, TheAvatarAreaHidesAndTheAssistantsDotFollowsOnlyWhileTheAssistantIsOn)
{
    ASSERT_TRUE(bar_ && bar_->CreateAppBarHostView());
    const auto avatar = FindAppBarNodeByID(GetAppBarHostContainer(), "UAMAvatarContainerPanelID");
    ASSERT_TRUE(avatar);
    avatar->SetVisible(true);
    bar_->HideUAMAvatarContainerPanel();
    EXPECT_FALSE(avatar->IsVisible());

    // The dot's cell, once shown, stays while the assistant is off, and goes when it is on and refreshed.
    SetAppBarBoolCell(GetAppBarRootView(), app_bar_cells::kAIAssistantShowBlueDot, true, 1);
    ASSERT_TRUE(Visible("AIAssistantButtonBlueDot"));
    bar_->RefreshAIAssistantBlueDot(false);
    EXPECT_TRUE(Visible("AIAssistantButtonBlueDot"));
    TyFeatureManager::SetFeature(FeatureFlagStatus::kCreativeAssistant, {});
    bar_->RefreshAIAssistantBlueDot(false);
    EXPECT_FALSE(Visible("AIAssistantButtonBlueDot"));
    // Asked again, the application decides: with no assistant here, no dot either.
    SetAppBarBoolCell(GetAppBarRootView(), app_bar_cells::kAIAssistantShowBlueDot, true, 1);
    bar_->RefreshAIAssistantBlueDot(true);
    EXPECT_FALSE(Visible("AIAssistantButtonBlueDot"));

    // The dot changes what the assistant's button takes, so the layout is fitted to the bar's width again.
    const float width = GetAppBarRootView()->GetBounds().Right() - 37;
    GetAppBarHostContainer()->SetAvailableWidth(width);
    bar_->RefreshAIAssistantBlueDot(false);
    EXPECT_EQ(GetAppBarRootView()->GetBounds().Right(), width);
}

TEST_F(AppBarHostViewTest, TheAccountAvatarTakesItsPlaceholdersPlaceOnceWhileItsFeatureIsOn)
{
    TestAccountAvatar::view = lumocore::MakeRef<lumoui::ui::UI_Node>();
    TestAccountAvatar::view->SetVisible(false);
    TestAccountAvatar::inserts = 0;
    ASSERT_TRUE(bar_ && bar_->CreateAppBarHostView());
    const auto placeholder = FindAppBarNodeByID(GetAppBarHostContainer(), "UAMAvatar_placeholder");
    ASSERT_TRUE(placeholder && placeholder->GetParent());
    const lumoui::RectF at = placeholder->GetBounds();

    bar_->InstallUAMAvatarView();
    EXPECT_EQ(TestAccountAvatar::inserts, 0) << "the feature is off";

    TyFeatureManager::SetFeature(kAccountAvatarFeature, {});
    bar_->InstallUAMAvatarView();
    bar_->InstallUAMAvatarView();
    EXPECT_EQ(TestAccountAvatar::inserts, 1);
    EXPECT_FALSE(placeholder->GetParent());
    EXPECT_EQ(TestAccountAvatar::view->GetBounds(), (lumoui::RectF{at.x, at.y, 32, 32}));
    EXPECT_TRUE(TestAccountAvatar::view->IsVisible());
    ASSERT_TRUE(TestAccountAvatar::view->GetParent());
    EXPECT_EQ(TestAccountAvatar::view->GetParent()->GetNodeId(), "UAMAvatarContainerPanelID");
    EXPECT_TRUE(TestAccountAvatar::view->GetParent()->IsVisible());
    TestAccountAvatar::view = nullptr;
}

TEST_F(AppBarHostViewTest, TheAccountAvatarAndItsAreaShowOnlyWhileAskedAndItsFeatureIsOn)
{
    TestAccountAvatar::view = lumocore::MakeRef<lumoui::ui::UI_Node>();
    ASSERT_TRUE(bar_ && bar_->CreateAppBarHostView());
    TyFeatureManager::SetFeature(kAccountAvatarFeature, {});
    bar_->InstallUAMAvatarView();
    const auto& view = TestAccountAvatar::view;
    ASSERT_TRUE(view->GetParent());

    UpdateUAMAvatarVisibility(true);
    EXPECT_TRUE(Visible("UAMAvatarContainerPanelID"));
    EXPECT_TRUE(view->IsVisible());
    // Taller than the bar's controls, it stands centred on its area's row.
    const lumoui::RectF area = view->GetParent()->GetBounds();
    EXPECT_GT(area.height, 0);
    EXPECT_EQ(view->GetBounds().y, std::floor((area.height - 32) / 2));

    UpdateUAMAvatarVisibility(false);
    EXPECT_FALSE(Visible("UAMAvatarContainerPanelID"));
    EXPECT_FALSE(view->IsVisible());

    TyFeatureManager::ClearFeatures();
    UpdateUAMAvatarVisibility(true);
    EXPECT_FALSE(Visible("UAMAvatarContainerPanelID")) << "the feature is off";
    EXPECT_FALSE(view->IsVisible());
    TestAccountAvatar::view = nullptr;
}

TEST_F(AppBarHostViewTest, TheSearchAreaPlacesTheAccountAvatarBesideTheBoxWhenItComesFirst)
{
    TestAccountAvatar::view = lumocore::MakeRef<lumoui::ui::UI_Node>();
    TestAccountAvatar::inserts = 0;
    TyFeatureManager::SetFeature(kAccountAvatarFeature, {});
    TessarySessionDataManager::GetInstance().Insert(TessarySessionDataStoreKeyType{48}, std::string("US"));
    ASSERT_TRUE(bar_ && bar_->CreateAppBarSearchView());
    InstallAppBarSearchPopup();
    const AppBarSearchablePopup* box = GetAppBarSearchPopup();
    ASSERT_TRUE(box);
    EXPECT_EQ(TestAccountAvatar::inserts, 1);
    const lumoui::RectF at = box->GetBounds();
    EXPECT_EQ(TestAccountAvatar::view->GetBounds(),
              (lumoui::RectF{at.Right() + 6, at.y + (at.height - 32) / 2, 32, 32}));
    EXPECT_EQ(TestAccountAvatar::view->GetParent(), box->GetParent());
    EXPECT_FALSE(FindAppBarNodeByID(GetAppBarSearchContainer(), "UAMAvatarSearch_placeholder"));

    // The bar built after it finds the avatar placed, and keeps its own placeholder.
    ASSERT_TRUE(bar_->CreateAppBarHostView());
    bar_->InstallUAMAvatarView();
    EXPECT_EQ(TestAccountAvatar::inserts, 1);
    EXPECT_TRUE(FindAppBarNodeByID(GetAppBarHostContainer(), "UAMAvatar_placeholder"));
    TessarySessionDataManager::GetInstance().Remove(TessarySessionDataStoreKeyType{48});
    TestAccountAvatar::view = nullptr;
}

} // namespace
