/*
 * Puts a row kit into a real tab panel palette and then into a control bar, and checks that it
 * shows the sets that fit. AdoptKit builds the kit and hands it to the panel manager as a shown
 * panel. The test opens the palette around it, docks it if it is a bar, has the kit lay itself out
 * and reads the places. Both rounds use the same action and widget id, so each ends by destroying
 * its panel.
 */
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/panels/IControlSet.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "tests/plugin/panels/PanelMgrFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class KitInPalette : public PanelMgrTest {
protected:
    /// A row kit of three sets 100 wide, adopted as a panel of that kind.
    InterfacePtr<IControlSet> AdoptKit(PaletteRefType type, float width)
    {
        auto node = lumoui::MakeRef<lumoui::ui::UI_Node>();
        node->SetBounds({0, 0, width, 30});
        const auto view = WidgetFactory::MakeWidget(node, WidgetID{4242}, kControlSetRowKitBoss);
        const InterfacePtr<IPanelControlData> children(view.get());
        for (const char* name : {"A", "B", "C"}) {
            auto set = lumoui::MakeRef<lumoui::ui::UI_Node>();
            set->SetBounds({0, 0, 100, 24});
            const auto widget = WidgetFactory::MakeWidget(set, kInvalidWidgetID, kControlSetWidgetBoss);
            InterfacePtr<ITextControlData>(widget.get())->SetString(ZqString::Literal(name), true, false, false);
            children->AddWidget(widget);
        }
        InterfacePtr<IControlSet> kit(view.get());
        // The sets were added to a kit that already existed, so they are recorded as visible
        // before the manager takes the kit over.
        kit->RecordVisibleControlSets();
        Manager().AdoptPanel(type, view.get(), false, ZqString::Literal("Kit"), ActionOf(4242), {}, 0, 0, {}, {});
        // The action is the key here: it must be the one the panel was adopted under.
        Manager().ShowPanel(ActionOf(4242), false);
        return kit;
    }

    static std::vector<double> Places(IControlSet& kit)
    {
        std::vector<double> places;
        for (int i = 0; i < kit.GetNumControlSets(); ++i) {
            IControlView* set = kit.GetNthControlSet(i);
            places.push_back(set->IsVisible() ? set->GetFrame().left : -1);
        }
        return places;
    }
};

TEST_F(KitInPalette, ARowShowsWhatItsPaletteOrBarHasRoomFor)
{
    for (const PaletteRefType type : {PaletteRefType::kTabPanelContainer, PaletteRefType::kControlBar}) {
        const auto kit = AdoptKit(type, 250);
        const PaletteRef palette = Manager().GetPaletteRefContainingPanel(InterfacePtr<IControlView>(kit.get()).get());
        ASSERT_TRUE(palette.IsValid()) << int(type);
        PaletteRefUtils::ChangeIsClosed(palette, false);
        if (type == PaletteRefType::kControlBar) {
            // A bar shows once it is in a dock.
            TarnControlRef dock = nullptr;
            ASSERT_EQ(TarnDockCreate(TarnDockLocation_Floating, 3, &dock), kTarnNoError);
            const TarnRect placedAt{300, 200, 300, 40};
            ASSERT_EQ(TarnWidgetChangeGlobalBounds(dock, &placedAt), kTarnNoError);
            ASSERT_EQ(TarnWidgetMove(palette.control, dock, nullptr), kTarnNoError);
            // Settles the bar's place in the dock before the kit works out its room.
            TarnWorkspacePerformLayout();
        }
        kit->UpdateControlSets();
        // The second set starts 11 after the first ends. At that spacing the third would run from
        // 222 to 322, beyond both the panel's 250 and the dock's 300.
        EXPECT_THAT(Places(*kit), ElementsAre(0, 111, -1)) << "no room for the third, in " << int(type);
        Manager().DestroyPanel(::GetUID(kit.get()));
    }
}

} // namespace
