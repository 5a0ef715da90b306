/*
 * Checks that text registered with the tool tip service reaches the user, by resting a simulated
 * mouse on two buttons and reading the tip that appears. One button has a tip of its own and the
 * other has none, which tells registered text from the control's own. Tests compare three views of
 * a tip: the service's registration, the widget's ITip and the ToolTip node under the root.
 * Disabling and shutdown are told apart by what survives them.
 */
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/tips/ITip.h"
#include "hostlib/widgets/tips/IToolTipService.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/popups/ToolTip.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/messages/IdleHook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace lumoui;
using namespace lumoui::controls;
using namespace std::chrono_literals;

// Must match the node ids given in SetUp, from which the factory takes the widget ids.
constexpr WidgetID kFitButton{91301};
constexpr WidgetID kPlainButton{91302};

/// Two buttons made into widgets on the offscreen display, whose clock the test moves.
class ToolTipServiceTest : public testing::Test {
protected:
    // Done here and not in a constructor because ASSERT_TRUE returns from its function, which a
    // constructor does not allow.
    void SetUp() override
    {
        fit_->SetNodeId("91301");
        plain_->SetNodeId("91302");
        // `fit_` gets no tip, so whatever shows over it can only come from the service.
        plain_->SetToolTip(u"Its own tip");
        column_->AddChild(fit_);
        column_->AddChild(plain_);
        root_->SetBounds({0, 0, 400, 300});
        root_->AddChild(column_);
        column_->SetBounds(root_->GetLocalBounds());
        column_->Layout();
        top_ = WidgetFactory::MakeWidgetTree(column_);
        ASSERT_TRUE(service_);
    }
    // Turns tips back on even when a test stops between disabling and enabling them.
    void TearDown() override { service_->EnableToolTips(); }

    /// The text of the tool tip that shows after the mouse has rested on the control; empty for none.
    std::u16string Hover(const Control& control)
    {
        // Starts from the far corner of the 400 by 300 root, so that the next move enters the
        // control anew even if the mouse was resting there.
        root_->DispatchMouseEvent({.type = ui::MouseEvent::Type::kMove, .position = {399, 299}});
        root_->DispatchMouseEvent(
            {.type = ui::MouseEvent::Type::kMove, .position = control.GetBoundsInRoot().Center()});
        // The tip appears only after its delay, so messages are dispatched for that long plus 100
        // ms of margin.
        windows::DispatchMessagesFor(std::chrono::milliseconds(ToolTip::kDelayMilliseconds) + 100ms);
        // A showing tip is a direct child of the root, so no deeper search is needed.
        for (const auto& child : root_->GetChildren()) {
            if (const auto* tip = dynamic_cast<ToolTip*>(child.get()))
                return tip->GetText();
        }
        return {};
    }

    std::u16string TipOf(WidgetID widget) const
    {
        const InterfacePtr<IPanelControlData> panel(top_.get());
        const InterfacePtr<ITip> tip(panel->FindWidget(widget, kSearchAllLevels).get());
        // A widget without ITip gives a marker text, which keeps it apart from one whose tip is
        // merely empty.
        return tip ? std::u16string(tip->GetTipText({}).GetWideString()) : u"(no ITip)";
    }

    // Members are built in this order: the display before any node, and the session's context
    // before `service_`, which is fetched from it.
    display::OffscreenDisplay display_;
    ExecutionContext context_;
    IntrusivePtr<ui::UI_RootNode> root_ = MakeRef<ui::UI_RootNode>();
    IntrusivePtr<Column> column_ = MakeRef<Column>();
    IntrusivePtr<Button> fit_ = MakeRef<Button>(u"Fit");
    IntrusivePtr<Button> plain_ = MakeRef<Button>(u"Plain");
    InterfacePtr<IControlView> top_;
    InterfacePtr<IToolTipService> service_ = FromSession<IToolTipService>();
};

TEST_F(ToolTipServiceTest, RegisteredTextIsTheWidgetsTipWhenTheMouseRestsOnIt)
{
    EXPECT_EQ(Hover(*fit_), u"") << "nothing registered, none of its own";
    service_->RegisterTip(kFitButton, ZqString::Literal(u"Fits the frame to its content"));
    EXPECT_EQ(service_->GetRegisteredTip(kFitButton).GetWideString(), u"Fits the frame to its content");
    EXPECT_EQ(TipOf(kFitButton), u"Fits the frame to its content");
    EXPECT_EQ(Hover(*fit_), u"Fits the frame to its content");
    EXPECT_EQ(TipOf(kPlainButton), u"Its own tip") << "an unregistered widget keeps its control's tip";
    EXPECT_EQ(Hover(*plain_), u"Its own tip");

    // Registering again replaces the earlier text, here with nothing, and the button has no tip of
    // its own to fall back on.
    service_->RegisterTip(kFitButton, ZqString{});
    EXPECT_EQ(Hover(*fit_), u"") << "an empty text takes the registration away";
}

TEST_F(ToolTipServiceTest, DisablingStopsEveryTipAndEnablingBringsThemBack)
{
    service_->RegisterTip(kFitButton, ZqString::Literal(u"Fits the frame to its content"));
    ASSERT_EQ(Hover(*fit_), u"Fits the frame to its content");

    service_->DisableToolTips();
    EXPECT_FALSE(service_->AreToolTipsEnabled());
    // Counted before the mouse moves again, so it is the disabling itself that must remove the
    // tip.
    EXPECT_EQ(std::ranges::count_if(root_->GetChildren(),
                                    [](const auto& child) { return dynamic_cast<ToolTip*>(child.get()) != nullptr; }),
              0)
        << "the tip that shows goes";
    EXPECT_EQ(Hover(*fit_), u"");
    EXPECT_EQ(Hover(*plain_), u"") << "a control's own tip is off too";

    service_->EnableToolTips();
    EXPECT_TRUE(service_->AreToolTipsEnabled());
    // The text was registered before tips were disabled and not since, so the registration
    // outlives the switch.
    EXPECT_EQ(Hover(*fit_), u"Fits the frame to its content");
    EXPECT_EQ(Hover(*plain_), u"Its own tip");
}

TEST_F(ToolTipServiceTest, ShutdownHidesTheTipAndForgetsTheRegistrations)
{
    service_->RegisterTip(kFitButton, ZqString::Literal(u"Fits the frame to its content"));
    ASSERT_EQ(Hover(*fit_), u"Fits the frame to its content");

    service_->Shutdown();
    EXPECT_TRUE(service_->GetRegisteredTip(kFitButton).IsEmpty());
    // Empty and not "(no ITip)": the widget keeps its ITip and has lost only the text.
    EXPECT_EQ(TipOf(kFitButton), u"");
    EXPECT_EQ(Hover(*fit_), u"");
    // Shutdown clears registrations without switching tips off, so a control's own tip still
    // shows.
    EXPECT_EQ(Hover(*plain_), u"Its own tip");
}

} // namespace
