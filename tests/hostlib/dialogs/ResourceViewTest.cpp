#include "hostlib/dialogs/ResourceView.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "platform/lumo/controls/containers/Box.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr auto kCaptionFieldBoss = IdFromName<ClassID>("ResourceViewCaptionFieldBoss");
const BossClass kCaptionField{kCaptionFieldBoss, kTextWidgetBoss, {}};

constexpr std::string_view kRow = R"(row spacing=4
  label text="$$$/Dialog/FileName"
  textfield id=caption class=ResourceViewCaptionFieldBoss
)";

lumoui::ui::UI_Node* NodeOf(const InterfacePtr<IControlView>& view)
{
    const InterfacePtr<IHostedWidgetNode> hosted(view.get());
    return hosted ? hosted->GetNode() : nullptr;
}

class ResourceViewTest : public testing::Test {
protected:
    ObjectModel model_;
    TempFolder folder_;
};

TEST_F(ResourceViewTest, AViewStartsAtItsContentsSizeOrTheWidthAskedAndItsControlsTakeTheBossesTheyName)
{
    const TyFile file(folder_.Write("Row.view", kRow));

    const auto natural = ResourceView::Make(file);
    ASSERT_NE(NodeOf(natural), nullptr);
    const auto wanted = lumoui::controls::PreferredSizeOf(*NodeOf(natural));
    const auto bounds = NodeOf(natural)->GetBounds();
    EXPECT_EQ(bounds.width, std::ceil(wanted.width));
    EXPECT_EQ(bounds.height, std::ceil(wanted.height));
    const InterfacePtr<IPanelControlData> children(natural.get());
    ASSERT_TRUE(children);
    const auto caption = children->FindWidget(IdFromName<WidgetID>("caption"), kSearchAllLevels);
    EXPECT_EQ(GetClass(caption.get()), kCaptionFieldBoss);

    const auto wide = ResourceView::Make(file, 2 * bounds.width + 0.5f);
    ASSERT_NE(NodeOf(wide), nullptr);
    EXPECT_EQ(NodeOf(wide)->GetBounds().width, std::ceil(2 * bounds.width + 0.5f));
    EXPECT_EQ(NodeOf(wide)->GetBounds().height, bounds.height);
}

TEST_F(ResourceViewTest, ABrokenResourceIsReportedWithItsOwnMessageAndMakesNothing)
{
    const TyFile file(folder_.Write("Broken.view", "row\n  wobble id=what\n"));
    const ExpectedAssertions expected{"Broken.view:2"};
    EXPECT_FALSE(ResourceView::Make(file));
}

} // namespace
