#include "hostlib/appearance/IInterfaceAppearancePrefs.h"
#include "tests/plugin/workspaces/preferences/PreferencesFixture.h"

namespace {

using lumoui::theme::ThemeKind;

class InterfaceAppearancePrefsTest : public PreferencesTest {
protected:
    static InterfacePtr<IInterfaceAppearancePrefs> Appearance() { return FromSession<IInterfaceAppearancePrefs>(); }
};

TEST_F(InterfaceAppearancePrefsTest, ReadsAndChangesTheSessionsBrightnessAndPasteboardAsUndoableSteps)
{
    const auto appearance = Appearance();
    ASSERT_TRUE(appearance);
    Workspace()->SetUIBrightness(0.0);
    Workspace()->SetPasteboardColor(0);

    ZqReal level = -1;
    int32_t color = -1;
    EXPECT_TRUE(appearance->GetUIBrightness(level));
    EXPECT_TRUE(appearance->GetPasteboardColor(color));
    EXPECT_DOUBLE_EQ(level, 0.0);
    EXPECT_EQ(color, 0);

    // Through the preferences' own command, which snaps the level and takes the theme along.
    EXPECT_EQ(appearance->SetUIBrightness(0.9), 0);
    EXPECT_EQ(appearance->SetPasteboardColor(1), 0);
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 1.0);
    EXPECT_EQ(Workspace()->GetPasteboardColor(), 1);
    EXPECT_EQ(Theme(), ThemeKind::kLight);

    Undo();
    Undo();
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 0.0);
    EXPECT_EQ(Workspace()->GetPasteboardColor(), 0);
    EXPECT_EQ(Theme(), ThemeKind::kDark);
}

TEST_F(InterfaceAppearancePrefsTest, TheBrightnessChangeMarkerChangesNothingAndLeavesNoStep)
{
    Workspace()->SetUIBrightness(0.51);
    Listen();
    const auto marker = CmdUtils::CreateCommand(ClassID{279});
    ASSERT_TRUE(marker);
    EXPECT_EQ(CmdUtils::ProcessCommand(marker.get()), kSuccess);
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 0.51);
    EXPECT_TRUE(changes_.heard.empty());
    EXPECT_FALSE(FromSession<IUndoHistory>()->CanUndo(WorkspaceRef()));
}

} // namespace
