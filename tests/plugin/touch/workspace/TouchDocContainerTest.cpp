#include "hostlib/document/IPresentationList.h"
#include "hostlib/document/ITouchModePresentation.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/observers/ISubject.h"
#include "platform/lumo/app/TouchTopLevelWindow.h"
#include "plugin/touch/api/TyTouchDocContainerView.h"
#include "plugin/touch/api/TyTouchFrontisController.h"
#include "tests/plugin/touch/workspace/TouchWorkspaceFixture.h"
#include "tests/support/StubDocumentPresentation.h"

#include <gtest/gtest.h>

namespace {

/// The touch side of a document window's presentation, with a view of its own that it lends as the host's does.
class LentView final : public CZqUnknown<ITouchModePresentation> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsUsedInTouchMode() const override { return lent; }
    void RemoveFromPaletteContainer() override { lent = true; }
    void AddToPaletteContainer() override
    {
        lent = false;
        view->RemoveFromParent();
    }
    lumoui::ui::UI_Node* GetDocumentView() const override { return view.get(); }
    void PrepareToShow() override { }
    void SetShownInTouchMode(bool) override { }
    bool IsShownInTouchMode() const override { return false; }
    void ShowClassicWorkspaceWidgets(bool) override { }

    lumocore::IntrusivePtr<lumoui::ui::UI_Node> view = lumocore::MakeRef<lumoui::ui::UI_Node>();
    bool lent = false;
};

const auto kLentViewPresentationBoss = IdFromName<ClassID>("LentViewPresentationTestBoss");
const BossClass kLentViewPresentation{kLentViewPresentationBoss,
                                      {Implementation<StubDocumentPresentation>(IDocumentPresentation::kIID),
                                       Implementation<LentView>(ITouchModePresentation::kIID)}};

lumoui::RectF ViewBounds(const InterfacePtr<IDocumentPresentation>& presentation)
{
    return InterfacePtr<ITouchModePresentation>(presentation.get())->GetDocumentView()->GetBounds();
}

using TouchDocContainerTest = TouchWorkspaceTest;

TEST_F(TouchDocContainerTest, InTheTouchWorkspaceTheDocumentShownNowFollowsTheContainersSize)
{
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    TyTouchDocContainerView* container = TyTouchFrontisController::GetDocContainerView();
    ASSERT_NE(container, nullptr);
    const auto first = CreateObject<IDocumentPresentation>(kLentViewPresentationBoss);
    const auto second = CreateObject<IDocumentPresentation>(kLentViewPresentationBoss);
    container->SetPresentation(first.get(), TyTouchDocContainerView::kHandBack);
    container->SetPresentation(second.get(), TyTouchDocContainerView::kHandBack);

    auto* window = Touch().GetTouchTopLevelWindow();
    ASSERT_NE(window, nullptr);
    const lumoui::RectF bounds = window->GetBounds();
    window->SetBounds({bounds.x, bounds.y, bounds.width - 100, bounds.height - 50});
    const lumoui::RectF content = container->GetContainer()->GetContentView()->GetLocalBounds();
    EXPECT_EQ(ViewBounds(second), content) << "the presentation shown now is fitted again, not only the first";
    EXPECT_GT(content.width, 0);

    container->SetPresentation(nullptr, TyTouchDocContainerView::kHandBack);
}

TEST_F(TouchDocContainerTest, AWindowThatClosesWhileShownIsLetGoByTheContainer)
{
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    TyTouchDocContainerView* container = TyTouchFrontisController::GetDocContainerView();
    const auto shown = CreateObject<IDocumentPresentation>(kLentViewPresentationBoss);
    const auto other = CreateObject<IDocumentPresentation>(kLentViewPresentationBoss);
    container->SetPresentation(shown.get(), TyTouchDocContainerView::kHandBack);
    const auto application = FromApplication<IZqUnknown>(IZqUnknown::kIID);
    ASSERT_TRUE(application);

    // Another window's close changes nothing; the shown one's leaves the container empty, its view taken out.
    BroadcastChange(application.get(), kPresentationClosedChange, kWindowListProtocol, other.get());
    EXPECT_EQ(container->GetPresentation(), shown.get());
    BroadcastChange(application.get(), kPresentationClosedChange, kWindowListProtocol, shown.get());
    EXPECT_EQ(container->GetPresentation(), nullptr);
    EXPECT_EQ(InterfacePtr<ITouchModePresentation>(shown.get())->GetDocumentView()->GetParent(), nullptr);
}

} // namespace
