/*
 * Calls PaletteMgrObserver::ReactionTo directly, without making an observer: a change, the
 * protocol that announced it and a ready flag go in, and a Reaction comes out. What has to last
 * between changes is the caller's `pending` flag. A display change that comes before the
 * application is ready sets the flag, and a later change that finds it ready clears the flag and
 * reports the held change in its own place.
 */
#include "plugin/panels/observer/PaletteMgrObserver.h"

#include <gtest/gtest.h>

namespace {

using Reaction = PaletteMgrObserver::Reaction;

constexpr ZqIID kPreferences{91154};
constexpr ZqIID kApplication{259};

Reaction React(std::uint32_t change, ZqIID protocol, bool ready, bool& pending)
{
    return PaletteMgrObserver::ReactionTo(ClassID{change}, protocol, ready, pending);
}

TEST(PaletteMgrObserverTest, EachChangeGetsItsReaction)
{
    struct Row {
        std::uint32_t change;
        ZqIID protocol;
        bool refit;
        // The change the client area is to be told of; 0 where there is no refit.
        std::uint32_t told;
        bool icons, tabs;
    };
    const Row rows[] = {
        {257, kApplication, true, 257, false, false},
        {91258, kApplication, true, 91258, false, false},
        {91262, kApplication, true, 91262, false, false},
        {91179, kApplication, true, 91179, false, false},
        // Brightness refreshes the icons only when the preferences announce it.
        {91271, kPreferences, false, 0, true, false},
        {91271, kApplication, false, 0, false, false},
        // The tab size relays the workspace without touching the client area.
        {91276, kPreferences, false, 0, false, true},
        {91276, kApplication, false, 0, false, false},
        {12345, kApplication, false, 0, false, false},
    };
    for (const auto& row : rows) {
        // Fresh for each row, so that no row starts with a wait left by the one before.
        bool pending = false;
        const Reaction reaction = React(row.change, row.protocol, true, pending);
        EXPECT_EQ(reaction.refitClientArea, row.refit) << row.change;
        EXPECT_EQ(reaction.clientAreaChange, ClassID{row.told}) << row.change;
        EXPECT_EQ(reaction.refreshIcons, row.icons) << row.change;
        EXPECT_EQ(reaction.applyTabHeights, row.tabs) << row.change;
        EXPECT_FALSE(pending);
    }
}

TEST(PaletteMgrObserverTest, ADisplayChangeBeforeTheApplicationIsReadyRefitsOnItsNextChange)
{
    bool pending = false;
    // The same 91258 refits at once in the table above; here, not ready, it is only noted in
    // `pending`.
    EXPECT_FALSE(React(91258, kApplication, false, pending).refitClientArea);
    EXPECT_TRUE(pending);

    // Other changes meanwhile leave it waiting.
    EXPECT_TRUE(React(91271, kPreferences, false, pending).refreshIcons);
    EXPECT_TRUE(pending);

    const Reaction refit = React(257, kApplication, true, pending);
    EXPECT_TRUE(refit.refitClientArea);
    EXPECT_EQ(refit.clientAreaChange, ClassID{91258});
    EXPECT_FALSE(pending);

    // Consumed once: the next 257 is an ordinary one.
    EXPECT_EQ(React(257, kApplication, true, pending).clientAreaChange, ClassID{257});
}

} // namespace
