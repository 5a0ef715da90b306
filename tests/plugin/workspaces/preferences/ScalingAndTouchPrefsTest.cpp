/*
 * Checks the workspace's UI scaling and touch preferences for defaults, undo, survival of a
 * restart, cut-off records and dirtying, and then the conversion of a slider position to a scale.
 * Changes go through SetScaling and SetTouch, which fill a command's data and process it, or
 * straight through the workspace's own setters where dirtying or a bad read is under test. Scaling
 * and Touch query the workspace anew at each call, so what they return after a restart belongs to
 * the restarted session.
 */
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/scaling/IUIScalingPrefs.h"
#include "hostlib/session/scaling/ScalingUtils.h"
#include "plugin/workspaces/preferences/PreferenceIDs.h"
#include "plugin/workspaces/preferences/api/ITouchWorkspacePrefs.h"
#include "tests/plugin/workspaces/preferences/PreferencesFixture.h"

#include <cmath>

namespace {

class ScalingAndTouchPrefsTest : public PreferencesTest {
protected:
    static InterfacePtr<IUIScalingPrefs> Scaling() { return FromWorkspace<IUIScalingPrefs>(); }
    static InterfacePtr<ITouchWorkspacePrefs> Touch() { return FromWorkspace<ITouchWorkspacePrefs>(); }

    // Fills all five fields before processing, because the command applies its data as a whole. A
    // command without the data interface gives kFailure, which the callers' ASSERT_EQ turns into a
    // stop.
    static ErrorCode SetScaling(ZqReal slider, bool cursor, ZqReal box, int32_t steps, bool pending)
    {
        const auto command = CmdUtils::CreateCommand(kSetUIScalingPrefsCmd);
        const InterfacePtr<IUIScalingPrefs> data(command.get());
        if (!data)
            return kFailure;
        data->SetScaleSlider(slider);
        data->SetCursorOption(cursor);
        data->SetBoundingBoxSlider(box);
        data->SetStepCount(steps);
        data->SetRestartPending(pending);
        return CmdUtils::ProcessCommand(command.get());
    }

    static ErrorCode SetTouch(bool autoSwitch, bool used)
    {
        const auto command = CmdUtils::CreateCommand(kSetTouchWorkspacePrefsCmd);
        const InterfacePtr<ITouchWorkspacePrefs> data(command.get());
        if (!data)
            return kFailure;
        data->SetAutoSwitch(autoSwitch);
        data->SetTouchUsed(used);
        return CmdUtils::ProcessCommand(command.get());
    }
};

TEST_F(ScalingAndTouchPrefsTest, AFreshWorkspaceHasTheDefaults)
{
    const auto scaling = Scaling();
    ASSERT_TRUE(scaling);
    EXPECT_EQ(scaling->GetScaleSlider(), 0.0);
    EXPECT_TRUE(scaling->GetCursorOption());
    EXPECT_EQ(scaling->GetBoundingBoxSlider(), 0.0);
    EXPECT_EQ(scaling->GetStepCount(), -1);
    EXPECT_FALSE(scaling->GetRestartPending());
    const auto touch = Touch();
    ASSERT_TRUE(touch);
    EXPECT_TRUE(touch->GetAutoSwitch());
    EXPECT_FALSE(touch->GetTouchUsed());
}

// The two commands are separate undo steps: one Undo takes back the touch change and leaves the
// slider at 2.0. The Redo is needed so that the restart finds both changes in place.
TEST_F(ScalingAndTouchPrefsTest, CommandsApplyEveryFieldUndoablyAndTheyOutliveARestart)
{
    ASSERT_EQ(SetScaling(2.0, false, 3.0, 5, true), kSuccess);
    ASSERT_EQ(SetTouch(false, true), kSuccess);
    EXPECT_EQ(Scaling()->GetScaleSlider(), 2.0);

    Undo();
    EXPECT_TRUE(Touch()->GetAutoSwitch());
    EXPECT_EQ(Scaling()->GetScaleSlider(), 2.0);
    Redo();

    Restart();
    const auto scaling = Scaling();
    EXPECT_EQ(scaling->GetScaleSlider(), 2.0);
    EXPECT_FALSE(scaling->GetCursorOption());
    EXPECT_EQ(scaling->GetBoundingBoxSlider(), 3.0);
    EXPECT_EQ(scaling->GetStepCount(), 5);
    EXPECT_TRUE(scaling->GetRestartPending());
    EXPECT_FALSE(Touch()->GetAutoSwitch());
    EXPECT_TRUE(Touch()->GetTouchUsed());
}

TEST_F(ScalingAndTouchPrefsTest, AShortRecordLeavesThePreferencesWhole)
{
    ASSERT_EQ(SetScaling(1.0, true, 2.0, 5, false), kSuccess);
    MemoryWriteStream written;
    const auto scaling = Scaling();
    const InterfacePtr<IControllingUnknown> boss(scaling.get());
    ASSERT_TRUE(boss);
    ASSERT_TRUE(boss->ReadWrite(IUIScalingPrefs::kIID, written));
    std::string bytes = written.GetBytes();
    bytes.resize(bytes.size() - 1);
    MemoryReadStream shortened(bytes);
    // Moves the live values away from the saved ones, 1.0 to 4.0 and false to true, so that a
    // field taken from the shortened record would show.
    ASSERT_EQ(SetScaling(4.0, false, 0.0, 5, true), kSuccess);
    boss->ReadWrite(IUIScalingPrefs::kIID, shortened);
    EXPECT_EQ(scaling->GetScaleSlider(), 4.0);
    EXPECT_TRUE(scaling->GetRestartPending());
}

// The first three calls repeat the defaults, with 1e-9 counting as equal to 0.0, so the database
// stays unmodified. The flag is cleared again before the touch setter, or the scaling change would
// hide its result.
TEST_F(ScalingAndTouchPrefsTest, OnlyRealChangesDirtyTheWorkspace)
{
    const auto scaling = Scaling();
    const auto touch = Touch();
    auto& dataBase = session_.DataBase().GetDataBase();
    dataBase.SetModified(false);
    touch->SetAutoSwitch(true);
    scaling->SetScaleSlider(1e-9);
    scaling->SetStepCount(-1);
    EXPECT_FALSE(dataBase.IsModified());
    scaling->SetBoundingBoxSlider(1.0);
    EXPECT_TRUE(dataBase.IsModified());
    dataBase.SetModified(false);
    touch->SetTouchUsed(true);
    EXPECT_TRUE(dataBase.IsModified());
}

// A whole position adds a quarter: 1 gives 1.25 and 4 gives 2. Position 2.4 goes to the nearest
// whole one, 2, hence 1.5. Below 0 and NaN give 1, and 99 is held at 2. Quarters are exact in a
// float, so plain equality is enough.
TEST(ScalingUtilsTest, SliderPositionsGiveTheHostsSteps)
{
    struct Case {
        double position;
        float scale;
    };
    for (const Case& one : {Case{0, 1.f}, Case{1, 1.25f}, Case{4, 2.f}, Case{2.4, 1.5f}, Case{-3, 1.f}, Case{99, 2.f},
                            Case{std::nan(""), 1.f}})
        EXPECT_EQ(ScalingUtils::SliderValToAppScale(one.position), one.scale) << one.position;
}

} // namespace
