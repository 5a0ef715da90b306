/*
 * Checks a test workspace: how its children leave it, how disabling reaches the main window, when
 * a border panel paints its background and which tab types can be made. The fixture creates the
 * main window before each test, so the workspace is never without one at the start. Tabs come from
 * registered creators, which is why a test registers one before it calls CreateTab.
 */
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "plugin/shell/application/TarnTestTopLevelWindow.h"
#include "plugin/shell/application/TarnTestWorkspace.h"
#include "plugin/shell/application/WorkspaceBorderPanelCreator.h"

#include <gtest/gtest.h>

namespace {

using lumocore::IntrusivePtr;
using lumocore::MakeRef;
using lumoui::ui::UI_Node;

class WorkspaceTest : public testing::Test {
protected:
    // The default member initializer runs before this body, so the workspace already exists here.
    WorkspaceTest() { workspace_->CreateMainWindow(); }

    IntrusivePtr<TarnTestWorkspace> workspace_ = MakeRef<TarnTestWorkspace>();
};

TEST_F(WorkspaceTest, TheMainWindowLeavesAsAPlainChildAndOthersThroughTheWorkspace)
{
    UI_Node* mainWindow = workspace_->GetMainWindow();
    ASSERT_NE(mainWindow, nullptr);
    const auto other =
        MakeRef<TarnTestTopLevelWindow>(*workspace_, lumoworkspace::workspace::TopLevelWindowArgs{}, false, 0u);
    workspace_->ChildPushBack(other);

    workspace_->ChildRequestRemove(other.get());
    EXPECT_EQ(other->GetParent(), nullptr);
    workspace_->ChildRequestRemove(mainWindow);
    EXPECT_TRUE(workspace_->GetChildren().empty()) << "the workspace itself would keep its main window";
}

TEST_F(WorkspaceTest, OutsideTheTouchWorkspaceDisablingTheMainWindowDisablesItsNodes)
{
    auto* mainWindow = workspace_->GetMainWindow();
    mainWindow->UI_SetDisabled(true);
    EXPECT_FALSE(mainWindow->IsEnabled());
    mainWindow->UI_SetDisabled(false);
    EXPECT_TRUE(mainWindow->IsEnabled());
}

TEST_F(WorkspaceTest, BorderPanelsPaintTheGroundOnlyWhileNoDocumentIsShown)
{
    workspace_->RegisterTabCreator(MakeRef<Ty::workspace::WorkspaceBorderPanelCreator>());
    const IntrusivePtr<UI_Node> panel = workspace_->CreateTab("WindowBorder_Tab", "first", "second");
    ASSERT_TRUE(panel);
    panel->SetBounds({0, 0, 8, 8});
    const auto container = MakeRef<lumoworkspace::sharedui::UI_TouchContainer>("Touch Document Container");
    container->SetBounds({0, 0, 8, 8});
    panel->AddChild(container);

    // Each call draws into a new 8 by 8 image, so no earlier drawing can show through. Pixel (4,
    // 4) lies inside both the panel and the container.
    const auto draw = [&] {
        const auto image = lumoui::scrivet::RasterImage::Create(8, 8);
        lumoui::scrivet::Scrivet context(*image);
        panel->UI_Draw(context);
        return image->GetPixel(4, 4);
    };
    // The expected colour goes through the same rasteriser, so two pixels are compared and not a
    // pixel with a theme colour.
    const auto ground = lumoui::scrivet::RasterImage::Create(1, 1);
    lumoui::scrivet::Scrivet(*ground).FillRect(
        {0, 0, 1, 1}, lumoui::theme::CurrentTheme().Color(lumoui::theme::ColorRole::kBackground));

    EXPECT_EQ(draw(), ground->GetPixel(0, 0));
    // An empty node in the container's sub view is enough to count as a shown document.
    container->GetSubView()->AddChild(MakeRef<UI_Node>());
    EXPECT_EQ(draw(), 0u) << "a shown document covers the ground";
}

TEST_F(WorkspaceTest, UnknownTabTypesMakeNothing)
{
    workspace_->RegisterTabCreator(MakeRef<Ty::workspace::WorkspaceBorderPanelCreator>());
    EXPECT_FALSE(workspace_->CreateTab("Document_Tab", "", ""));
}

} // namespace
