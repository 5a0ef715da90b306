#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/IWidgetUtils.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/control_data/CTriStateControlDataObserver.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "tests/hostlib/widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace lumoui;
using namespace lumoui::controls;
using widget_tests::ClickLeft;

constexpr WidgetID kShownWidget{344};
constexpr WidgetID kNameWidget{1580};

/// Counts the changes of its own check box.
class ShownObserver final : public CTriStateControlDataObserver {
public:
    using CTriStateControlDataObserver::CTriStateControlDataObserver;

    std::vector<ClassID> heard;

protected:
    void StateChanged(ClassID change, ITriStateControlData&) override { heard.push_back(change); }
};

constexpr auto kShownBoxBoss = IdFromName<ClassID>("ShownCheckBoxBoss");
const BossClass kShownBox{kShownBoxBoss, kCheckBoxWidgetBoss, {Implementation<ShownObserver>()}};

/// Two rows alike, each with a check box and a name, as a list of control sets has.
class WidgetUtilsTest : public testing::Test {
protected:
    WidgetUtilsTest()
    {
        auto column = MakeRef<Column>();
        for (const char* row : {"first", "second"}) {
            auto line = MakeRef<Row>();
            line->SetNodeId(row);
            auto box = MakeRef<CheckBox>(u"Shown");
            box->SetNodeId("344");
            auto name = MakeRef<Label>(u"Name");
            name->SetNodeId("1580");
            line->AddChild(box);
            line->AddChild(name);
            column->AddChild(line);
        }
        root_->SetBounds({0, 0, 300, 200});
        root_->AddChild(column);
        column->SetBounds(root_->GetLocalBounds());
        column->Layout();
        top_ = WidgetFactory::MakeWidgetTree(column, [](const ui::UI_Node& node) {
            return dynamic_cast<const CheckBox*>(&node) ? kShownBoxBoss : kInvalidClass;
        });
    }

    [[nodiscard]] InterfacePtr<IControlView> InRow(int32_t row, WidgetID widget) const
    {
        const InterfacePtr<IPanelControlData> line(InterfacePtr<IPanelControlData>(top_.get())->GetWidget(row).get());
        return line->FindWidget(widget);
    }

    ObjectModel model_;
    IntrusivePtr<ui::UI_RootNode> root_ = MakeRef<ui::UI_RootNode>();
    InterfacePtr<IControlView> top_;
};

TEST_F(WidgetUtilsTest, ARelatedWidgetIsTheNearestWithItsId)
{
    const Utils<IWidgetUtils> utils;
    ASSERT_TRUE(utils);
    const auto secondName = InRow(1, kNameWidget);
    const auto secondBox = InRow(1, kShownWidget);
    EXPECT_TRUE(IsSameBoss(utils->FindRelatedWidget(secondName.get(), kShownWidget), secondBox))
        << "its own row's, not the first row's";
    EXPECT_TRUE(IsSameBoss(utils->FindRelatedWidget(secondBox.get(), kShownWidget), secondBox));
    EXPECT_TRUE(utils->QueryRelatedWidget<ITriStateControlData>(InRow(0, kNameWidget).get(), kShownWidget));
    EXPECT_FALSE(utils->QueryRelatedWidget<ITriStateControlData>(secondBox.get(), kNameWidget))
        << "a label has no state";
    EXPECT_FALSE(utils->FindRelatedWidget(secondName.get(), WidgetID{4242}));
    EXPECT_FALSE(utils->FindRelatedWidget(nullptr, kShownWidget));
}

TEST_F(WidgetUtilsTest, ATriStateObserverHearsItsBoxChangeUntilItDetaches)
{
    const auto box = InRow(0, kShownWidget);
    const InterfacePtr<IObserver> observer(box.get());
    ASSERT_TRUE(observer);
    auto& shown = static_cast<ShownObserver&>(*observer);
    observer->AutoAttach();
    observer->AutoAttach();

    auto& node = *InterfacePtr<IHostedWidgetNode>(box.get())->GetNode();
    const PointF at = node.GetBoundsInRoot().Center();
    const auto click = [&] { ClickLeft(*root_, at); };
    click();
    InterfacePtr<ITriStateControlData>(box.get())->Select();
    click();
    observer->AutoDetach();
    click();
    EXPECT_EQ(shown.heard, (std::vector<ClassID>{kTrueStateMessage, kTrueStateMessage, kFalseStateMessage}))
        << "once each, though attached twice; nothing once detached";
}

} // namespace
