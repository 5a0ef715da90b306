/*
 * Exercises the bar's stored preferences against a real session file: their defaults, the direct
 * setters, the commands that change them, and their stream form. The fixture opens a session in a
 * temporary folder, and each test reaches the preferences through the workspace, either directly
 * or by running a command with a single value. Dirtied() reads and clears the database's modified
 * mark, which lets a test tell whether the calls since the last check stored something. Later
 * tests cover reopening the file, the effect of hiding the bar on the active context, and a stream
 * that ends too early.
 */
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/SessionDataBase.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/streams/MemoryStreams.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPrefs.h"
#include "tests/hostlib/session/SessionOnFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

/// A session whose workspace lives in the profile's session file, as in the host.
class ContextBarPrefsTest : public testing::Test {
protected:
    ContextBarPrefsTest() { session_.Open(folder_ / "Session.tydb"); }
    ~ContextBarPrefsTest() override
    {
        // The reopen test closes the session midway, so a test that stops there arrives with
        // nothing left to close.
        if (session_.IsOpen())
            session_.Close();
    }

    // Fetched again at each call instead of being kept, so that after a reopen the values come
    // from the newly opened workspace.
    static InterfacePtr<IContextBarHUDPrefs> Prefs() { return FromWorkspace<IContextBarHUDPrefs>(); }

    /// Whether the change marked the workspace as changed; the mark is cleared for the next.
    bool Dirtied()
    {
        // The mark must be read before it is cleared; the other way round, the result could not
        // show a change.
        const bool modified = session_.DataBase().GetDataBase().IsModified();
        session_.DataBase().GetDataBase().SetModified(false);
        return modified;
    }

    // Data names the interface that carries the value on the command. It cannot be deduced from
    // Data::Value, so callers spell it out, as in Run<IBooleanValue>(...).
    template <class Data>
    static ErrorCode Run(ClassID command, const typename Data::Value& value)
    {
        const auto created = CmdUtils::CreateCommand(command);
        // ASSERT_TRUE needs a function returning void, and this one returns an ErrorCode.
        EXPECT_TRUE(created);
        SetData<Data>(created.get(), value);
        return CmdUtils::ProcessCommand(created.get());
    }

    // Declared before the session, so it is destroyed after it and the folder outlives the session
    // that uses its file.
    TempFolder folder_;
    SessionOnFile session_;
};

TEST_F(ContextBarPrefsTest, StartsShownUnpinnedAtTheOrigin)
{
    ASSERT_TRUE(Prefs());
    EXPECT_TRUE(Prefs()->GetIsVisible());
    EXPECT_FALSE(Prefs()->GetIsPinned());
    EXPECT_EQ(Prefs()->GetHUDPosition(), (ZqPoint{0, 0}));
}

TEST_F(ContextBarPrefsTest, StoresOnlyWhatChangesAndMarksTheWorkspaceOnce)
{
    // Drops any mark left from opening the session, so that the first check sees only SetIsPinned.
    Dirtied();
    Prefs()->SetIsPinned(true);
    EXPECT_TRUE(Dirtied());
    Prefs()->SetIsPinned(true);
    EXPECT_FALSE(Dirtied());

    // A shift of 5e-9 from the stored 0 counts as no change and is dropped. The next call is
    // therefore still compared with 0, and 1e-8 is enough to be stored.
    Prefs()->SetHUDPosition({5e-9, 0});
    EXPECT_FALSE(Dirtied());
    EXPECT_EQ(Prefs()->GetHUDPosition(), (ZqPoint{0, 0}));
    Prefs()->SetHUDPosition({1e-8, 0});
    EXPECT_TRUE(Dirtied());
    EXPECT_EQ(Prefs()->GetHUDPosition(), (ZqPoint{1e-8, 0}));
}

TEST_F(ContextBarPrefsTest, WritesVisiblePinnedAndPositionInThatOrder)
{
    Prefs()->SetIsVisible(false);
    Prefs()->SetHUDPosition({12.5, -3});
    MemoryWriteStream written;
    ASSERT_TRUE(InterfacePtr<IControllingUnknown>(Prefs())->ReadWrite(IContextBarHUDPrefs::kIID, written));
    std::string expected;
    const auto add = [&expected](const auto& value) {
        expected.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    // The stream decides how a bool is laid out, so the expected flag bytes come from a second
    // stream; the two reals are then appended as they lie in memory, x before y.
    MemoryWriteStream flags;
    bool visible = false;
    bool pinned = false;
    flags.Xfer(visible, pinned);
    expected = flags.GetBytes();
    add(ZqReal{12.5});
    add(ZqReal{-3});
    EXPECT_EQ(written.GetBytes(), expected);
}

TEST_F(ContextBarPrefsTest, TheCommandsChangeThePreferencesAndSurviveAReopen)
{
    // Each of the three values differs from its default, so reading them back after the reopen
    // shows that they came from the file.
    EXPECT_EQ(Run<IBooleanValue>(ContextBarCommands::kSetIsPinned, true), kSuccess);
    EXPECT_EQ(Run<IPointValue>(ContextBarCommands::kSetPosition, ZqPoint{610, 409}), kSuccess);
    EXPECT_EQ(Run<IBooleanValue>(ContextBarCommands::kSetIsVisible, false), kSuccess);
    session_.Close();
    session_.Open(folder_ / "Session.tydb");
    EXPECT_FALSE(Prefs()->GetIsVisible());
    EXPECT_TRUE(Prefs()->GetIsPinned());
    EXPECT_EQ(Prefs()->GetHUDPosition(), (ZqPoint{610, 409}));
}

TEST_F(ContextBarPrefsTest, SwitchingTheBarOffEmptiesItsContextOnce)
{
    const auto context = FromSession<IContextBarActiveContext>();
    ASSERT_TRUE(context);
    UIDList items;
    items.Append(UID{7});
    // Gives the context a kind and an item first, since otherwise emptying it would leave no
    // trace.
    context->SetContext(std::int32_t(ContextKinds::kTextFrame), 0, items);
    EXPECT_EQ(Run<IBooleanValue>(ContextBarCommands::kSetIsVisible, false), kSuccess);
    EXPECT_EQ(context->GetContextKind(), std::int32_t(ContextKinds::kNothing));
    EXPECT_TRUE(context->GetContextItems().IsEmpty());

    // Already off, the bar leaves alone what the context holds; switched on, it sets no context of its own.
    for (const bool visible : {false, true}) {
        // The bar is already off here, so the first pass repeats false and the second makes a real
        // change to true.
        context->SetContext(std::int32_t(ContextKinds::kTextFrame), 0, items);
        EXPECT_EQ(Run<IBooleanValue>(ContextBarCommands::kSetIsVisible, visible), kSuccess);
        EXPECT_EQ(context->GetContextKind(), std::int32_t(ContextKinds::kTextFrame));
        EXPECT_EQ(context->GetContextItems().Length(), 1);
    }
}

TEST_F(ContextBarPrefsTest, ADamagedStreamLeavesTheDefaults)
{
    // Three bytes cannot hold two flags and two reals, so the read runs out partway. Only the
    // preferences afterwards are checked, not the result of the call.
    MemoryReadStream damaged(std::string(3, '\0'));
    InterfacePtr<IControllingUnknown>(Prefs())->ReadWrite(IContextBarHUDPrefs::kIID, damaged);
    EXPECT_TRUE(Prefs()->GetIsVisible());
    EXPECT_EQ(Prefs()->GetHUDPosition(), (ZqPoint{0, 0}));
}

} // namespace
