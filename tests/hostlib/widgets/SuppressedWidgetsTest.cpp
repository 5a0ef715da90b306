/*
 * Checks that a suppression service added to the session has the last word over a widget's owner:
 * what it hides or disables stays so through later Show and Enable calls. The add-in registers the
 * service before any test runs; the test then makes an execution context, builds widget trees and
 * looks at the result. The service judges the widget itself and not just its ID, so one ID can
 * fare differently under two parents.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/ISuppressedUI.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/containers/Box.h"
#include "tests/hostlib/widgets/WidgetTestSupport.h"
#include "tests/support/StubSuppressedUI.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace lumoui;
using namespace lumoui::controls;
using namespace widget_tests;

constexpr WidgetID kToolbar{4001};
constexpr WidgetID kNew{4002};
constexpr WidgetID kOpen{4003};
constexpr WidgetID kSave{4004};
constexpr WidgetID kElsewhere{4005};

/// Hides Save anywhere and disables Open inside the toolbar only, as a deployment's file would.
class ToolbarSuppression final : public StubSuppressedUI {
public:
    using StubSuppressedUI::StubSuppressedUI;

    bool IsWidgetDisabled(const IControlView& widget) override
    {
        // The ID alone is not enough, since the test uses 4003 in two places.
        return widget.GetWidgetID() == kOpen && IsInToolbar(widget);
    }
    bool IsWidgetHidden(const IControlView& widget) override { return widget.GetWidgetID() == kSave; }

private:
    // Looks one step up only, so a button nested deeper in the toolbar would not count. A widget
    // without a parent is outside.
    static bool IsInToolbar(const IControlView& widget)
    {
        const InterfacePtr<IWidgetParent> link(&widget);
        const InterfacePtr<IControlView> parent(link ? link->GetParent() : nullptr);
        return parent && parent->GetWidgetID() == kToolbar;
    }
};

const AddIn kSuppressionOnSession{kSessionBoss, {Implementation<ToolbarSuppression>()}};

IntrusivePtr<ui::UI_Node> Toolbar()
{
    auto column = MakeRef<Column>();
    column->AddChild(Named(MakeRef<Button>(u"New"), "4002"));
    column->AddChild(Named(MakeRef<Button>(u"Open"), "4003"));
    column->AddChild(Named(MakeRef<Button>(u"Save"), "4004"));
    return Named(column, "4001");
}

TEST(SuppressedWidgetsTest, AreMadeHiddenOrDisabledAndStaySoWhateverTheirOwnerAsks)
{
    // Made before the widgets, and kept until they are gone, as locals are destroyed in reverse
    // order.
    const ExecutionContext context;
    const auto top = WidgetFactory::MakeWidgetTree(Toolbar());
    const InterfacePtr<IPanelControlData> toolbar(top.get());
    ASSERT_TRUE(toolbar);
    const auto newButton = toolbar->FindWidget(kNew);
    const auto open = toolbar->FindWidget(kOpen);
    const auto save = toolbar->FindWidget(kSave);
    ASSERT_TRUE(newButton && open && save);

    // New is the control case: no rule names it, so it keeps its normal state.
    EXPECT_TRUE(newButton->IsVisible());
    EXPECT_TRUE(newButton->IsEnabled());
    EXPECT_FALSE(save->IsVisible());
    EXPECT_TRUE(open->IsVisible());
    EXPECT_FALSE(open->IsEnabled());

    // The owner now asks for everything to be shown and enabled; only New may obey in full.
    for (const auto& widget : {newButton, open, save}) {
        widget->Show(true);
        widget->Enable(true);
    }
    EXPECT_FALSE(save->IsVisible());
    EXPECT_FALSE(open->IsEnabled());
    EXPECT_TRUE(newButton->IsEnabled());
    // What the deployment leaves alone its owner still turns off.
    newButton->Enable(false);
    EXPECT_FALSE(newButton->IsEnabled());

    // Outside the toolbar, Open is the deployment's to disable no more.
    auto row = MakeRef<Row>();
    // The same ID as in the toolbar, but its parent is now 4005.
    row->AddChild(Named(MakeRef<Button>(u"Open"), "4003"));
    const auto elsewhere = WidgetFactory::MakeWidgetTree(Named(row, "4005"));
    const InterfacePtr<IPanelControlData> panel(elsewhere.get());
    ASSERT_TRUE(panel);
    ASSERT_EQ(elsewhere->GetWidgetID(), kElsewhere);
    EXPECT_TRUE(panel->FindWidget(kOpen)->IsEnabled());
}

} // namespace
