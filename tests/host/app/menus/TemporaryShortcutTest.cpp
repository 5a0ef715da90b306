/*
 * Lends a key chord to another action for a while and checks what the shortcut table says during
 * the loan and after it. Each loan is made on a table that may already bind the chord, and ending
 * it must restore that earlier state unless the chord has been bound anew.
 */
#include "host/app/menus/TemporaryShortcut.h"
#include "hostlib/actions/ActionManager.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr ActionID kLeave{118864};
constexpr ActionID kDeselect{900};
constexpr ActionID kOther{901};

class TemporaryShortcutTest : public testing::Test {
protected:
    ActionManager actions;
    ShortcutManager shortcuts{actions};
    const KeyChord escape = *KeyChord::Parse("Escape");
};

TEST_F(TemporaryShortcutTest, TheChordDoesWhatItDidBeforeOnceTheLoanEnds)
{
    struct Case {
        const char* name;
        std::optional<ActionID> before;
    };
    for (const Case& test : {Case{"unbound", std::nullopt}, Case{"bound", kDeselect}}) {
        SCOPED_TRACE(test.name);
        // Each case gets its own table, so the binding of one does not carry over to the next.
        ShortcutManager table{actions};
        if (test.before)
            table.AddShortcut(*test.before, escape);
        TemporaryShortcut loan(table, kLeave, escape);
        EXPECT_EQ(table.FindAction(escape), kLeave);
        loan.End();
        EXPECT_EQ(table.FindAction(escape), test.before);
        // Ending a loan twice has the same result as ending it once.
        loan.End();
        EXPECT_EQ(table.FindAction(escape), test.before);
    }
}

TEST_F(TemporaryShortcutTest, AChordTakenMeanwhileStaysWithItsNewAction)
{
    shortcuts.AddShortcut(kDeselect, escape);
    TemporaryShortcut loan(shortcuts, kLeave, escape);
    // The chord now belongs to neither the lender nor the borrower, so the end of the loan must
    // not put the old action back.
    shortcuts.AddShortcut(kOther, escape);
    loan.End();
    EXPECT_EQ(shortcuts.FindAction(escape), kOther);
}

TEST_F(TemporaryShortcutTest, OnlyTheDefaultContextIsLent)
{
    shortcuts.AddShortcut(kDeselect, escape, "Text");
    TemporaryShortcut loan(shortcuts, kLeave, escape);
    loan.End();
    EXPECT_EQ(shortcuts.FindShortcut(escape, "Text"), kDeselect);
    EXPECT_FALSE(shortcuts.FindShortcut(escape));
}

} // namespace
