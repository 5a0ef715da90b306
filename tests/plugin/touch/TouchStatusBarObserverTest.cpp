#include "plugin/touch/TouchStatusBarObserver.h"
#include "hostlib/base/Resources.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/dialogs/ViewResource.h"
#include "hostlib/document/LayoutActionIds.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/ui/Events.h"
#include "plugin/touch/TouchPanelWindow.h"
#include "tests/plugin/touch/TouchFixture.h"
#include "tests/support/NotedUsage.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The status bar's panel as the panel manager makes it from its view resource, with the host's actions that its
/// buttons perform noting each performance.
class TouchStatusBarObserverTest : public testing::Test {
protected:
    TouchStatusBarObserverTest()
        : initialized_([this] {
            nalu::app::AppInitArgs args;
            app_.Initialize(args, u"", true);
            return true;
        }())
    {
        // The session's usage log is this program's noting one.
        NotedUsage::events.clear();
        NotedUsage::enabled = true;
        for (const ActionID action : {kAddPageAction, kFitWindowAction, kActualSizeAction})
            menus_.actions.AddAction({.id = action, .name = u"Noted", .perform = [this, action] {
                                          performed_.push_back(ToNumber(action));
                                      }});

        const auto files = Resources::FindAll("/950.view");
        EXPECT_EQ(files.size(), 1u);
        if (files.empty())
            return;
        auto parsed = ViewResource::LoadWidgets(files.front());
        auto* widgets = std::get_if<ViewResource::Widgets>(&parsed);
        EXPECT_TRUE(widgets) << std::get<std::string>(parsed);
        if (!widgets)
            return;
        panel_ = WidgetFactory::MakeWidgetTree(widgets->top, [widgets](const lumoui::ui::UI_Node& node) {
            const auto found = widgets->classes.find(&node);
            return found != widgets->classes.end() ? found->second : kInvalidClass;
        });
        const auto size = lumoui::controls::PreferredSizeOf(*widgets->top);
        widgets->top->SetBounds({0, 0, size.width, size.height});
    }
    ~TouchStatusBarObserverTest() override
    {
        WLocaleSetting::SetLocale(locale_);
        panel_ = {};
        app_.Terminate();
    }

    /// A click on the button by the mouse, which reaches its control as the bar's window would route it there.
    void Press(WidgetID widget) const
    {
        const InterfacePtr<IPanelControlData> panel(panel_.get());
        const InterfacePtr<IHostedWidgetNode> hosted(panel ? panel->FindWidget(widget, 9999).get() : nullptr);
        lumoui::ui::UI_Node* node = hosted ? hosted->GetNode() : nullptr;
        ASSERT_NE(node, nullptr) << ToNumber(widget);
        const auto bounds = node->GetLocalBounds();
        lumoui::ui::MouseEvent event;
        event.type = lumoui::ui::MouseEvent::Type::kPress;
        event.button = lumoui::ui::MouseButton::kLeft;
        event.buttons = 1;
        event.position = {bounds.width / 2, bounds.height / 2};
        node->UI_DoMouseDown(*node, event);
        event.type = lumoui::ui::MouseEvent::Type::kRelease;
        event.buttons = 0;
        node->UI_DoMouseUp(*node, event);
    }

    TouchTestApp app_;
    bool initialized_;
    ExecutionContext context_;
    ApplicationMenus menus_;
    ZqLocaleId locale_ = WLocaleSetting::GetLocale();
    InterfacePtr<IControlView> panel_;
    std::vector<std::uint32_t> performed_;
};

TEST_F(TouchStatusBarObserverTest, EachViewButtonPerformsItsActionAndSendsOneEventWhileTheBarShows)
{
    ASSERT_TRUE(panel_);
    AttachPanelObservers(panel_.get(), true);
    // Shown again, the bar's observer hears each press once.
    AttachPanelObservers(panel_.get(), true);
    Press(TouchStatusBarObserver::kNewPageButton);
    Press(TouchStatusBarObserver::kFitWindowButton);
    Press(TouchStatusBarObserver::kActualSizeButton);
    EXPECT_THAT(performed_, ElementsAre(6218u, 118787u, 118791u));
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/Button/NewPage", "TWS/Button/FitWindow", "TWS/Button/ActualSize"));

    // Hidden, it hears nothing.
    AttachPanelObservers(panel_.get(), false);
    Press(TouchStatusBarObserver::kActualSizeButton);
    EXPECT_EQ(performed_.size(), 3u);
}

TEST_F(TouchStatusBarObserverTest, TheServerAndTheAllProductsFeatureSetsLeaveTheBarUnserved)
{
    ASSERT_TRUE(panel_);
    for (const ProductFeatureSet product : {ProductFeatureSet::kTessaryServer, ProductFeatureSet::kAllProducts}) {
        SCOPED_TRACE(static_cast<int>(product));
        WLocaleSetting::SetLocale(ZqLocaleId::Of(product, UILanguage::kEnglishUS));
        AttachPanelObservers(panel_.get(), true);
        Press(TouchStatusBarObserver::kFitWindowButton);
        AttachPanelObservers(panel_.get(), false);
    }
    EXPECT_THAT(performed_, IsEmpty());
    EXPECT_THAT(NotedUsage::events, IsEmpty());

    // The product itself is served.
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
    AttachPanelObservers(panel_.get(), true);
    Press(TouchStatusBarObserver::kFitWindowButton);
    EXPECT_THAT(performed_, ElementsAre(118787u));
    AttachPanelObservers(panel_.get(), false);
}

} // namespace
