/*
 * Checks how two persistent implementations on one session workspace object, its window settings
 * and its toolbar state, keep their values and stream them. Each test gets a new database holding
 * one workspace, which the helpers reach by its UID: one asks for an interface, the other drives
 * ReadWrite for one interface ID. The streaming tests write bytes by hand, read them into the
 * object and then ask the interface, so both ways must arrive at the same stored state.
 */
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/widgets/panels/IToolBarState.h"
#include "hostlib/window/IWindowSettings.h"

#include <gtest/gtest.h>

namespace {

/// The two persistent pieces of the session workspace, in a database of their own.
class WindowSettingsTest : public testing::Test {
protected:
    template <class Interface>
    InterfacePtr<Interface> OnWorkspace()
    {
        return InterfacePtr<Interface>(InterfacePtr<IZqUnknown>(dataBase_->Instantiate(workspace_).get()));
    }

    /// Reads or writes one implementation of the workspace, as saving and opening the database do.
    void Stream(ZqIID iid, IZqStream& stream)
    {
        const InterfacePtr<IControllingUnknown> boss(
            InterfacePtr<IZqUnknown>(dataBase_->Instantiate(workspace_).get()));
        // A failed ASSERT returns from this helper alone; the test that called it runs on.
        ASSERT_TRUE(boss && boss->ReadWrite(iid, stream));
    }

    // Declared first so that it exists before the database is created and outlives it. The order
    // of the next two matters as well: workspace_ is initialised by a call on dataBase_.
    ExecutionContext context_;
    std::shared_ptr<IDataBase> dataBase_ = DBUtils::CreateDataBase({"TESTWIN "});
    UID workspace_ = dataBase_->NewUID(kSessionWorkspaceBoss);
};

TEST_F(WindowSettingsTest, OnlyAChangedValueMarksTheSettingsChanged)
{
    const auto settings = OnWorkspace<IWindowSettings>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->GetFirstSetting(), 3);
    EXPECT_EQ(settings->GetSecondSetting(), 3);
    EXPECT_EQ(settings->GetWindowBounds(), (RECT{}));

    // Clears whatever creating the workspace has marked, so that the flag tells of the setters
    // below alone. The first two set the values already held, 3 and an empty rectangle.
    dataBase_->SetModified(false);
    settings->SetFirstSetting(3);
    settings->SetWindowBounds({});
    EXPECT_FALSE(dataBase_->IsModified());
    settings->SetSecondSetting(4);
    EXPECT_TRUE(dataBase_->IsModified());
    EXPECT_EQ(settings->GetSecondSetting(), 4);
}

TEST_F(WindowSettingsTest, StoredBoundsAreCutToWholePixelsTowardZero)
{
    MemoryWriteStream stored;
    std::int32_t first = 1, second = 2;
    ZqRect bounds{10.7, 20.2, 300.9, 400.5};
    // The order is the stored format: two 32-bit integers, then the bounds as reals.
    stored.Xfer(first, second, bounds);
    const auto settings = OnWorkspace<IWindowSettings>();
    MemoryReadStream stream(stored.GetBytes());
    Stream(IWindowSettings::kIID, stream);

    EXPECT_EQ(settings->GetFirstSetting(), 1);
    EXPECT_EQ(settings->GetSecondSetting(), 2);
    // 10.7 becomes 10 and 300.9 becomes 300, where rounding would give 11 and 301.
    EXPECT_EQ(settings->GetWindowBounds(), (RECT{10, 20, 300, 400}));
}

TEST_F(WindowSettingsTest, ToolbarChecksStillToBeMadeAreKeptAndADamagedListIsReadAsFarAsItGoes)
{
    MemoryWriteStream stored;
    std::int32_t count = 3;
    ZqString first = ZqString::Literal("Tools"), second = ZqString::Literal("Extra");
    std::int16_t pending = 1, done = 0;
    stored.Xfer(count, first, pending, second, done); // the third entry is missing
    {
        MemoryReadStream stream(stored.GetBytes());
        Stream(IToolBarState::kIID, stream);
    }
    const auto state = OnWorkspace<IToolBarState>();
    EXPECT_TRUE(state->IsPlacementCheckPending(first));
    EXPECT_FALSE(state->IsPlacementCheckPending(second));

    MemoryWriteStream again;
    Stream(IToolBarState::kIID, again);
    MemoryReadStream written(again.GetBytes());
    std::int32_t entries = 0;
    written.Xfer(entries);
    // The count is that of the entries really read, 2, and not the 3 the damaged list claimed.
    EXPECT_EQ(entries, 2);
    ZqString name;
    written.Xfer(name);
    EXPECT_EQ(name, second) << "in name order";

    // Without the toolbar panel there is nothing to check, and nothing changes.
    EXPECT_FALSE(state->ValidateToolBarPlacement(first));
    EXPECT_TRUE(state->IsPlacementCheckPending(first));
}

} // namespace
