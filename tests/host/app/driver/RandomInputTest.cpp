/*
 * Draws streams of random driver steps from a seed and checks what they contain, without a running
 * application. The situation passed with each request stands in for the screen, the enabled
 * actions, the menus and any dialog, so the generator's choices depend only on its seed, its
 * document paths and that description. The tests cover repeatability, the mix of input kinds, the
 * steps that follow an open action, and the behaviour under a dialog.
 */
#include "host/app/driver/RandomInput.h"
#include "host/app/menus/DocumentMenus.h"
#include "host/app/menus/HostMenus.h"
#include "platform/display/Keys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Verb = DriverStep::Verb;

// Quit is offered both as an enabled action and as a menu item, so its absence from the events is
// the generator's own choice. Undo is enabled as an action, but its menu item is marked disabled.
const RandomInput::Situation kFrame{
    .screen = {0, 0, 1600, 1000},
    .enabled = {HostMenus::kQuitAction, DocumentMenus::kNewAction, DocumentMenus::kOpenAction,
                DocumentMenus::kCloseAction, HostMenus::kUndoAction},
    .menuItems = [] {
        return std::vector<ListedMenuItem>{{"File > New", DocumentMenus::kNewAction},
                                           {"File > Quit", HostMenus::kQuitAction},
                                           {"Edit > Undo", HostMenus::kUndoAction, false}};
    }};

// Returns the next steps as text lines, stopping at the count or when the generator is done,
// whichever comes first.
std::vector<std::string> Play(RandomInput& input, const RandomInput::Situation& now, int count)
{
    std::vector<std::string> lines;
    while (!input.Done() && int(lines.size()) < count)
        lines.push_back(LineOf(input.Next(now)));
    return lines;
}

TEST(RandomInputTest, TheSameSeedGivesTheSameEventsAndAnotherSeedOthers)
{
    RandomInput first(7, 500, {"plan.tysd"});
    RandomInput again(7, 500, {"plan.tysd"});
    RandomInput other(8, 500, {"plan.tysd"});
    const auto events = Play(first, kFrame, 500);
    // Both generators must be fresh, since each call to Next advances the one it is made on.
    EXPECT_EQ(events, Play(again, kFrame, 500));
    EXPECT_NE(events, Play(other, kFrame, 500));
    EXPECT_TRUE(first.Done());
    EXPECT_EQ(first.Played(), 500u);
}

TEST(RandomInputTest, GivesEveryKindOfInputOnTheScreenAndNeverQuits)
{
    RandomInput input(11, 5000, {"plan.tysd"});
    std::map<Verb, int> kinds;
    std::map<std::uint32_t, int> actions;
    std::map<std::string, int> menuItems;
    while (!input.Done()) {
        const DriverStep step = input.Next(kFrame);
        ++kinds[step.verb];
        if (step.verb == Verb::Action)
            ++actions[step.number];
        if (step.verb == Verb::Menu)
            ++menuItems[step.text];
        if (step.verb == Verb::Key) {
            ASSERT_TRUE(display::ParseKeyChord(step.text)) << step.text;
            EXPECT_NE(step.text, "Ctrl+q");
        }
        for (const DriverTarget& target : step.targets) {
            // std::get throws if the target holds anything but a point, so this also checks that
            // targets are given as coordinates. The ranges are half open: on a screen 1600 wide
            // the last valid x is 1599.
            const auto point = std::get<display::Point>(target.where);
            EXPECT_TRUE(point.x >= 0 && point.x < 1600 && point.y >= 0 && point.y < 1000) << LineOf(step);
        }
    }
    for (const Verb verb : {Verb::Move, Verb::Click, Verb::RightClick, Verb::ShiftClick, Verb::Drag, Verb::Key,
                            Verb::Type, Verb::Action, Verb::Menu})
        EXPECT_GT(kinds[verb], 0) << LineOf({.verb = verb});
    EXPECT_EQ(actions[std::uint32_t(HostMenus::kQuitAction)], 0);
    // Only enabled items, and never Quit.
    EXPECT_EQ(menuItems, (std::map<std::string, int>{{"File > New", kinds[Verb::Menu]}}));
    for (const ActionID action : {DocumentMenus::kNewAction, DocumentMenus::kOpenAction, DocumentMenus::kCloseAction})
        EXPECT_GT(actions[std::uint32_t(action)], 0) << std::uint32_t(action);
}

TEST(RandomInputTest, OpensADocumentByTypingItsPathInTheFileDialog)
{
    // The run is long enough for an open action to turn up at some point. The test looks at the
    // first one and returns.
    RandomInput input(3, 20000, {"/documents/plan.tysd"});
    while (!input.Done()) {
        const DriverStep step = input.Next(kFrame);
        if (step.verb != Verb::Action || step.number != std::uint32_t(DocumentMenus::kOpenAction))
            continue;
        // The three steps after the open action have to come directly and in this order, so each
        // call to Next here takes the following one.
        EXPECT_EQ(LineOf(input.Next(kFrame)), "key Tab");
        EXPECT_EQ(LineOf(input.Next(kFrame)), "type /documents/plan.tysd");
        EXPECT_EQ(LineOf(input.Next(kFrame)), "key Enter");
        return;
    }
    ADD_FAILURE() << "no document was opened";
}

// Under a modal dialog nothing is chosen from the menus or by id, and the dialog is soon answered.
TEST(RandomInputTest, AnswersADialogAndChoosesNoActionUnderIt)
{
    // Only the dialog flag differs from the plain frame. Actions and menu items are still on
    // offer, so avoiding them has to follow from the flag.
    RandomInput::Situation dialog = kFrame;
    dialog.dialogUp = true;
    RandomInput input(5, 2000, {"plan.tysd"});
    int answers = 0;
    while (!input.Done()) {
        const DriverStep step = input.Next(dialog);
        EXPECT_NE(step.verb, Verb::Action);
        EXPECT_NE(step.verb, Verb::Menu);
        // The comparison adds 0 or 1. More than 800 answers in 2000 steps means that over 40
        // percent of the steps try to close the dialog.
        answers += step.verb == Verb::Key && (step.text == "Escape" || step.text == "Enter");
    }
    EXPECT_GT(answers, 800);
}

} // namespace
