#include "hostlib/document/IPresentationList.h"
#include "hostlib/document/ITouchModePresentation.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/panels/IPrivateTarnUtils.h"
#include "platform/lumo/app/AppBase.h"
#include "platform/lumo/app/TouchTopLevelWindow.h"
#include "platform/lumo/theme/Theme.h"
#include "plugin/touch/api/TyTouchDocContainerView.h"
#include "plugin/touch/api/TyTouchFrontisController.h"
#include "tests/plugin/touch/workspace/TouchWorkspaceFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/StubDocumentPresentation.h"

#include <gtest/gtest.h>

namespace {

/// The touch side of a document window's presentation, with a view of its own that it lends as the host's does.
class LentView final : public CZqUnknown<ITouchModePresentation> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsUsedInTouchMode() const override { return lent; }
    // Only the flag changes here. The way back, below, also takes the view out of its parent, so
    // after a return the view hangs nowhere.
    void RemoveFromPaletteContainer() override { lent = true; }
    void AddToPaletteContainer() override
    {
        lent = false;
        view->RemoveFromParent();
    }
    // Lends the node without giving it away: the reference below keeps it alive when the container
    // drops it, so a test can still ask for its parent or bounds.
    lumoui::ui::UI_Node* GetDocumentView() const override { return view.get(); }
    void PrepareToShow() override { }
    void SetShownInTouchMode(bool) override { }
    bool IsShownInTouchMode() const override { return false; }
    void ShowClassicWorkspaceWidgets(bool) override { }

    lumocore::IntrusivePtr<lumoui::ui::UI_Node> view = lumocore::MakeRef<lumoui::ui::UI_Node>();
    bool lent = false;
};

const auto kLentViewPresentationBoss = IdFromName<ClassID>("LentViewPresentationTestBoss");
// Both interfaces sit on one boss, so the container, which is handed only a presentation, can
// reach the touch side by a query.
const BossClass kLentViewPresentation{kLentViewPresentationBoss,
                                      {Implementation<StubDocumentPresentation>(IDocumentPresentation::kIID),
                                       Implementation<LentView>(ITouchModePresentation::kIID)}};

lumoui::RectF ViewBounds(const InterfacePtr<IDocumentPresentation>& presentation)
{
    // Works only for a presentation with a touch side, such as the boss above, because the query's
    // result is used unchecked.
    return InterfacePtr<ITouchModePresentation>(presentation.get())->GetDocumentView()->GetBounds();
}

/// The palette library's hiding of every palette at once, as the switch and the container ask for it.
class TestPaletteUtils final : public CZqUnknown<IPrivateTarnUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void PaletteLibraryInitialized() override { }
    void Shutdown() override { }
    void CreateApplicationBar() override { }
    void DestroyApplicationBar() override { }
    bool GetAppBarNodeGlobalRect(ZqRect&, const std::string&) override { return false; }
    void SystemColorsChanged() override { }
    std::uint32_t CountTarnDocuments() override { return 0; }
    bool IsTargetFullScreenWithoutUI() override { return false; }
    bool IsFullScreenWithoutUI(IZqUnknown*) override { return false; }
    void SetFullScreenWithoutUI(bool, IZqUnknown*) override { }
    bool IsApplicationMenuActive() override { return false; }
    std::int32_t GetMessageFilterCode() override { return 0; }
    void LockDocumentFocus(bool) override { }
    void UpdateLastTargetDisplayRect() override { }
    // Keeps the last request and nothing more, so a test can bring the palettes back itself and
    // see whether the code under test hides them again.
    void SetPalettesVisible(bool show) override { visible_ = show; }
    bool ArePalettesVisible() override { return visible_; }
    void ApplyAppContainerDocumentLayout(std::int32_t) override { }
    void InvalidateAppBarShareButton() override { }
    void SetTextShareButtonDownState(bool) override { }
    void SetTextShareButtonIndicator(bool) override { }
    void RefreshAIAssistantBlueDot(bool) override { }
    void HideUAMAvatarContainerPanel() override { }
    void InstallUAMAvatarView() override { }

private:
    // Starts as shown, so that finding the palettes hidden takes an actual request to hide them.
    bool visible_ = true;
};

const AddIn kTestPaletteUtils{kUtilsBoss, {Implementation<TestPaletteUtils>()}};

using TouchDocContainerTest = TouchWorkspaceTest;

TEST_F(TouchDocContainerTest, InTheTouchWorkspaceTheDocumentShownNowFollowsTheContainersSize)
{
    // Unlike the fixture for the bars, this one does not enter touch mode by itself, and the
    // container's view is fetched only after the switch.
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    TyTouchDocContainerView* container = TyTouchFrontisController::GetDocContainerView();
    ASSERT_NE(container, nullptr);
    const auto first = CreateObject<IDocumentPresentation>(kLentViewPresentationBoss);
    const auto second = CreateObject<IDocumentPresentation>(kLentViewPresentationBoss);
    container->SetPresentation(first.get(), TyTouchDocContainerView::kHandBack);
    // Takes the place of the first presentation, so a container that had tied its fitting to the
    // first one would leave this view at its old size.
    container->SetPresentation(second.get(), TyTouchDocContainerView::kHandBack);

    auto* window = Touch().GetTouchTopLevelWindow();
    ASSERT_NE(window, nullptr);
    const lumoui::RectF bounds = window->GetBounds();
    // The window shrinks by 100 by 50 units, from 1000 by 700 to 900 by 650 for instance, so a
    // view that was not fitted again keeps bounds that no longer match.
    window->SetBounds({bounds.x, bounds.y, bounds.width - 100, bounds.height - 50});
    const lumoui::RectF content = container->GetContainer()->GetContentView()->GetLocalBounds();
    EXPECT_EQ(ViewBounds(second), content) << "the presentation shown now is fitted again, not only the first";
    // Guards the comparison above: two empty rectangles would be equal as well.
    EXPECT_GT(content.width, 0);

    // Empties the container while both presentations are still referenced, since they are released
    // when the test ends.
    container->SetPresentation(nullptr, TyTouchDocContainerView::kHandBack);
}

TEST_F(TouchDocContainerTest, AWindowThatClosesWhileShownIsLetGoByTheContainer)
{
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    TyTouchDocContainerView* container = TyTouchFrontisController::GetDocContainerView();
    const auto shown = CreateObject<IDocumentPresentation>(kLentViewPresentationBoss);
    const auto other = CreateObject<IDocumentPresentation>(kLentViewPresentationBoss);
    container->SetPresentation(shown.get(), TyTouchDocContainerView::kHandBack);
    // The application object is the subject on which closings are announced, so the test can
    // broadcast one without a real window list.
    const auto application = FromApplication<IZqUnknown>(IZqUnknown::kIID);
    ASSERT_TRUE(application);

    // Another window's close changes nothing; the shown one's leaves the container empty, its view taken out.
    BroadcastChange(application.get(), kPresentationClosedChange, kWindowListProtocol, other.get());
    // The closed window travels with the message, and the container has to compare it with its own
    // before it acts.
    EXPECT_EQ(container->GetPresentation(), shown.get());
    BroadcastChange(application.get(), kPresentationClosedChange, kWindowListProtocol, shown.get());
    EXPECT_EQ(container->GetPresentation(), nullptr);
    // The view itself still exists, held by its presentation, so its missing parent shows that it
    // was taken out and not merely forgotten.
    EXPECT_EQ(InterfacePtr<ITouchModePresentation>(shown.get())->GetDocumentView()->GetParent(), nullptr);
}

TEST_F(TouchDocContainerTest, ADocumentShownKeepsThePalettesHiddenAndIsShownOnlyInTheTouchWorkspace)
{
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    TyTouchDocContainerView* container = TyTouchFrontisController::GetDocContainerView();
    const Utils<IPrivateTarnUtils> palettes;
    ASSERT_TRUE(palettes);
    // Ensures that the switch's own hiding is over, so the hiding found later can be put down to
    // showing the document.
    ASSERT_FALSE(palettes->ArePalettesVisible()) << "the switch hid them";
    // Something brought them back behind the touch window: showing a document hides them again.
    palettes->SetPalettesVisible(true);
    const auto first = CreateObject<IDocumentPresentation>(kLentViewPresentationBoss);
    container->SetPresentation(first.get(), TyTouchDocContainerView::kHandBack);
    EXPECT_FALSE(palettes->ArePalettesVisible());
    // The container is emptied before the mode changes, so the classic part of the test starts
    // without a document shown.
    container->SetPresentation(nullptr, TyTouchDocContainerView::kHandBack);

    // Outside the touch workspace a document is not for this container: that is reported.
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeClassic));
    const auto second = CreateObject<IDocumentPresentation>(kLentViewPresentationBoss);
    {
        // The condition has two halves. The presentation passed is not null, so it is the mode
        // that makes it fail.
        const ExpectedAssertions expected{"inPresentation != NULL && IsAppInTouchWSMode()"};
        container->SetPresentation(second.get(), TyTouchDocContainerView::kRemoveOnly);
    }
    // Lies outside the block above, because handing over no presentation is the way to empty the
    // container in either mode.
    container->SetPresentation(nullptr, TyTouchDocContainerView::kHandBack);
}

TEST_F(TouchDocContainerTest, TheTouchUtilitiesMakeAndRemoveTheWindowsContainers)
{
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    auto* window = Touch().GetTouchTopLevelWindow();
    ASSERT_NE(window, nullptr);
    lumoworkspace::sharedui::UI_TouchContainerInterface::CreationParams params;
    params.name = u"Plain Test Bar";
    params.placement = 2;
    ITouchWSUtils::TouchContainerPtr plain = Touch().CreateTouchContainer(params);
    // The same parameters are used again with another name and the placement unchanged. The search
    // by name below shows that the first container kept the name it was made with.
    params.name = u"Gripper Test Bar";
    ITouchWSUtils::TouchContainerPtr gripper = Touch().CreateTouchContainerWithGripper(params);
    TY_UI_TouchPalette::TouchPaletteCreationParam paletteParams;
    paletteParams.name = u"Test Palette";
    ITouchWSUtils::TouchContainerPtr palette = Touch().CreateTouchPalette(paletteParams);
    ASSERT_TRUE(plain && gripper && palette);
    // The three handles have one common type, so a cast is needed to tell which kind of container
    // was really made.
    EXPECT_NE(dynamic_cast<TY_UI_TouchContainerWithGripper*>(gripper.get()), nullptr);
    EXPECT_NE(dynamic_cast<TY_UI_TouchPalette*>(palette.get()), nullptr);
    for (const ITouchWSUtils::TouchContainerPtr* container : {&plain, &gripper, &palette})
        EXPECT_EQ((*container)->UI_GetOwnThemeID(), lumoui::theme::kTouchContainerTheme);
    for (const char16_t* name : {u"Plain Test Bar", u"Gripper Test Bar", u"Test Palette"})
        EXPECT_NE(window->FindTouchContainer(name), nullptr);

    // Goes through addresses because the removal clears the caller's handle; a loop over copies
    // would leave the three originals set.
    for (ITouchWSUtils::TouchContainerPtr* container : {&plain, &gripper, &palette}) {
        Touch().RemoveTouchContainer(*container);
        EXPECT_EQ(*container, nullptr);
    }
    for (const char16_t* name : {u"Plain Test Bar", u"Gripper Test Bar", u"Test Palette"})
        EXPECT_EQ(window->FindTouchContainer(name), nullptr);
}

/// A container of the touch window's kind that is not one of its plain containers; it tells when it is gone.
class OtherContainer final : public lumoworkspace::sharedui::UI_TouchContainerInterface {
public:
    // Keeps a reference to the caller's flag, so the flag must still exist when the last reference
    // to the container goes.
    OtherContainer(const CreationParams& params, bool& gone)
        : UI_TouchContainerInterface(params)
        , gone_(gone)
    {
    }
    ~OtherContainer() override { gone_ = true; }

private:
    bool& gone_;
};

TEST_F(TouchDocContainerTest, RemovingAContainerThatIsNoPlainOneLeavesTheWindowAsItIsButReleasesThePointer)
{
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    auto* window = Touch().GetTouchTopLevelWindow();
    ASSERT_NE(window, nullptr);
    lumoworkspace::sharedui::UI_TouchContainerInterface::CreationParams params;
    params.name = u"Other Test Bar";

    bool gone = false;
    // No other reference is taken and the window is not told of it, so clearing this handle must
    // destroy the container.
    ITouchWSUtils::TouchContainerPtr held = lumocore::MakeRef<OtherContainer>(params, gone);
    Touch().RemoveTouchContainer(held);
    EXPECT_EQ(held, nullptr);
    EXPECT_TRUE(gone) << "the caller's was the only reference";

    bool added = false;
    // A second flag is needed, as the first is already true and could not show whether this
    // container is destroyed too.
    held = lumocore::MakeRef<OtherContainer>(params, added);
    window->AddTouchContainer(held);
    // A second reference, so that the container can still be compared and removed after the
    // utilities have cleared the first handle.
    ITouchWSUtils::TouchContainerPtr kept = held;
    Touch().RemoveTouchContainer(held);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(window->FindTouchContainer(u"Other Test Bar"), kept.get());
    // Removed through the window itself, which does take out a container of this kind, unlike the
    // utilities' call before it.
    window->RemoveTouchContainer(kept);
    kept = nullptr;
    // True only when no reference is left, so neither the window nor the earlier removal has kept
    // one.
    EXPECT_TRUE(added);
}

// Without an application whose main window is a touch window, the utilities make no container, and say why.
TEST(TouchUtilitiesWithoutATouchWindow, MakeNoContainer)
{
    // The premise of the test: an application object left by another test could supply a touch
    // window, and the refusals would not come.
    ASSERT_EQ(nalu::app::AppBase::Get(), nullptr);
    ExecutionContext context;
    const Utils<ITouchWSUtils> touch;
    ASSERT_TRUE(touch);
    lumoworkspace::sharedui::UI_TouchContainerInterface::CreationParams params;
    params.name = u"Test Bar";
    // One report for each of the four calls below, asking for the window included. It is set up
    // first so that it covers them all.
    const ExpectedAssertions expected{"Touch window not supported.", "Touch window not supported.",
                                      "Touch window not supported.", "Touch window not supported."};
    EXPECT_EQ(touch->GetTouchTopLevelWindow(), nullptr);
    EXPECT_EQ(touch->CreateTouchContainer(params), nullptr);
    EXPECT_EQ(touch->CreateTouchContainerWithGripper(params), nullptr);
    EXPECT_EQ(touch->CreateTouchPalette(TY_UI_TouchPalette::TouchPaletteCreationParam{}), nullptr);
}

} // namespace
