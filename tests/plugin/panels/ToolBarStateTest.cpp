/*
 * Checks how the workspace's toolbar state validates a toolbar that fits its screen. The toolbar
 * is a database object whose sizer counts queries; once the manager has adopted it, the test
 * validates the same workspace name twice and reads the answers and the count.
 */
#include "hostlib/database/IDataBase.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/panels/IToolBarState.h"
#include "hostlib/widgets/panels/IToolbarSizer.h"
#include "tests/plugin/panels/PanelMgrFixture.h"

namespace {

/// A toolbar's sizer that counts how often it is asked.
class CountingSizer final : public CZqUnknown<IToolbarSizer> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqPoint GetSize(std::int32_t) const override { return {}; }
    [[nodiscard]] std::int32_t GetDefaultToolboxState() const override
    {
        // The method is const, but the counter is static and can still change. The database
        // creates the sizer, so the test reads the counter through the class.
        ++asked;
        return 0;
    }
    [[nodiscard]] std::int32_t GetSizeSetting() const override { return setting; }
    void SetSizeSetting(std::int32_t value) override { setting = value; }

    static inline int asked = 0;
    static inline std::int32_t setting = 0;
};

const auto kSizedToolbarBoss = IdFromName<ClassID>("SizedToolbarBoss");
// Joins the view, node and parent parts a panel needs with the counting sizer, so that the sizer
// is found on the toolbar itself.
const BossClass kSizedToolbar{kSizedToolbarBoss,
                              {kControlViewImpl, kHostedWidgetNodeImpl, kWidgetParentImpl, kPanelControlDataImpl,
                               Implementation<CountingSizer>()}};

TEST_F(PanelMgrTest, AToolbarIsCheckedOnceForFittingItsScreen)
{
    const InterfacePtr<IControlView> toolbar(dataBase_->Instantiate(dataBase_->NewUID(kSizedToolbarBoss)).get());
    toolbar->SetWidgetID(WidgetID{4353});
    lumoui::IntrusivePtr<lumoui::ui::UI_Node> node(new lumoui::ui::UI_Node);
    // Gives the toolbar a real extent, 40 by 300, small enough for the fitting case tested here.
    node->SetBounds({0, 0, 40, 300});
    InterfacePtr<IHostedWidgetNode>(toolbar)->SetNode(node);
    Manager().AdoptPanel(PaletteRefType::kToolbar, toolbar, false, ZqString::Literal("Tools"), ActionID{4353}, {}, 0, 0,
                         {}, {});
    const InterfacePtr<IToolBarState> state(
        InterfacePtr<IZqUnknown>(dataBase_->Instantiate(dataBase_->NewUID(kSessionWorkspaceBoss)).get()));
    ASSERT_TRUE(state);
    // Zeroed after the adoption, so the final count covers the two validations alone.
    CountingSizer::asked = 0;

    const ZqString name = ZqString::Literal("Workspace");
    EXPECT_FALSE(state->ValidateToolBarPlacement(name)) << "it fits the screen";
    EXPECT_FALSE(state->IsPlacementCheckPending(name)) << "a new name is checked at once";
    // A toolbar that fits keeps its size setting, here the initial 0.
    EXPECT_EQ(CountingSizer::setting, 0);
    EXPECT_FALSE(state->ValidateToolBarPlacement(name));
    EXPECT_FALSE(state->IsPlacementCheckPending(name));
    // One query for each of the two calls gives 2, so the answer for a known name is worked out
    // anew and not remembered.
    EXPECT_EQ(CountingSizer::asked, 2) << "the sizer is asked each time";
}

} // namespace
