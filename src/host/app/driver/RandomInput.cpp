/*
 * Turns one seeded generator into a stream of driver steps. Next hands out the front of a queue
 * and has Draw refill it only when it is empty; Draw picks a kind of event by weight, fits it to
 * the situation it is given and queues one step, or four for opening a file. Every random choice
 * draws from the same generator, so adding, dropping or reordering a single draw changes all later
 * input of a seed. Steps already queued are given without another look at the situation.
 */
#include "host/app/driver/RandomInput.h"

#include "host/app/menus/DocumentMenus.h"
#include "host/app/menus/HostMenus.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace {

using Verb = DriverStep::Verb;

// clang-format off
constexpr std::array<std::string_view, 36> kNamedKeys{
    "Enter", "Escape", "Tab", "Space", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown", "Left",
    "Right", "Up", "Down", "Menu", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Minus",
    ";", "=", ",", ".", "/", "[", "]",
};
// Index 0 stands for a key alone. Chord has settled that case before it looks here and draws from
// index 1 on, so each of the other five comes with 8% of the chords (0.4 / 5).
constexpr std::array<std::string_view, 6> kModifiers{"", "Ctrl+", "Shift+", "Alt+", "Ctrl+Shift+", "Ctrl+Alt+"};
// clang-format on

/// Quit's chord, which ends the program: a run that ended would give no more input.
constexpr std::string_view kQuitChord = "Ctrl+q";

DriverStep Step(Verb verb, std::string text = {})
{
    DriverStep step;
    step.verb = verb;
    step.text = std::move(text);
    return step;
}

DriverStep Pointing(Verb verb, std::initializer_list<display::Point> points)
{
    DriverStep step = Step(verb);
    // The targets keep the order of the points; a drag has two, the other events one.
    for (const display::Point point : points)
        step.targets.push_back({point});
    return step;
}

DriverStep Acting(ActionID action)
{
    DriverStep step = Step(Verb::Action);
    step.number = std::uint32_t(action);
    return step;
}

} // namespace

// The seed is kept beside the generator, whose state moves on with each draw, so that Seed() can
// still tell how to repeat the run.
RandomInput::RandomInput(std::uint64_t seed, std::uint32_t count, std::vector<std::filesystem::path> documents)
    : seed_(seed)
    , count_(count)
    , documents_(std::move(documents))
    , random_(seed)
{
}

// Ask Done() before each call: it compares for equality, so a step beyond the count would make it
// false again. The count may cut an event short: with a count of 10, an opening that starts as
// step 9 ends after its Tab.
DriverStep RandomInput::Next(const Situation& now)
{
    // Each path through Draw queues at least one step, which is what makes front() valid below.
    if (pending_.empty())
        Draw(now);
    DriverStep step = std::move(pending_.front());
    pending_.pop_front();
    ++played_;
    return step;
}

bool RandomInput::Chance(double probability)
{
    return std::bernoulli_distribution(probability)(random_);
}

display::Point RandomInput::PointOn(const display::Rect& screen)
{
    // Right() and Bottom() lie just past the last pixel, hence the - 1: from 0 to a Right() of
    // 1920 gives 0 to 1919. The max keeps the range valid for an empty rectangle, as the
    // distribution needs its lower bound not above its upper one.
    std::uniform_int_distribution<int> x(screen.x, std::max(screen.x, screen.Right() - 1));
    std::uniform_int_distribution<int> y(screen.y, std::max(screen.y, screen.Bottom() - 1));
    // Braces evaluate from left to right, so x is drawn before y under any compiler and a seed
    // keeps its points.
    return {x(random_), y(random_)};
}

// Half of the keys are letters, a tenth digits (0.5 * 0.2) and the rest named keys. A refused
// chord is drawn again from the start, key and modifier both.
std::string RandomInput::Chord()
{
    while (true) {
        std::string key;
        if (Chance(0.5))
            key = std::string(1, char(std::uniform_int_distribution<int>('a', 'z')(random_)));
        else if (Chance(0.2))
            key = std::string(1, char(std::uniform_int_distribution<int>('0', '9')(random_)));
        else
            key = kNamedKeys[std::uniform_int_distribution<std::size_t>(0, kNamedKeys.size() - 1)(random_)];
        // Mostly a key alone, as most keys that a user presses are.
        const std::string_view modifier =
            Chance(0.6) ? ""
                        : kModifiers[std::uniform_int_distribution<std::size_t>(1, kModifiers.size() - 1)(random_)];
        std::string chord = std::string(modifier) + key;
        // Letters are drawn in lower case, so an exact comparison finds the chord; Ctrl+Shift+q is
        // another chord and passes.
        if (chord != kQuitChord)
            return chord;
    }
}

std::string RandomInput::Text()
{
    constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,-";
    std::string text(std::uniform_int_distribution<std::size_t>(1, 12)(random_), ' ');
    for (char& character : text)
        character = kCharacters[std::uniform_int_distribution<std::size_t>(0, kCharacters.size() - 1)(random_)];
    return text;
}

void RandomInput::Draw(const Situation& now)
{
    // A dialog is answered as often as it is played with, so that none holds the run for long.
    if (now.dialogUp && Chance(0.5)) {
        // With a dialog up, 35% of the draws are Escape and 15% Enter; the other half go on to the
        // weights below.
        pending_.push_back(Step(Verb::Key, Chance(0.7) ? "Escape" : "Enter"));
        return;
    }

    // The order carries meaning twice: each enumerator is the index of its weight, and those from
    // kAction on need the menus. The weights add up to 100, so they read as percentages; under a
    // dialog the last five, 20 in all, become clicks, which makes 42.
    enum Kind { kMove, kClick, kRightClick, kShiftClick, kDrag, kKey, kType, kAction, kMenuItem, kNew, kOpen, kClose };
    // clang-format off
    constexpr std::array<double, 12> kWeights{
        /* move */ 12, /* click */ 22, /* right-click */ 5, /* shift-click */ 3, /* drag */ 12, /* key */ 22,
        /* type */ 4, /* action */ 4, /* menu item */ 6, /* new */ 3, /* open */ 3, /* close */ 4,
    };
    // clang-format on
    auto kind = Kind(std::discrete_distribution<int>(kWeights.begin(), kWeights.end())(random_));
    // Under a dialog the menus cannot be reached: what would have been an action is a click.
    if (now.dialogUp && kind >= kAction)
        kind = kClick;

    const auto enabled = [&now](ActionID action) {
        return std::ranges::find(now.enabled, action) != now.enabled.end();
    };
    switch (kind) {
    case kMove:
        return pending_.push_back(Pointing(Verb::Move, {PointOn(now.screen)}));
    case kClick:
        return pending_.push_back(Pointing(Verb::Click, {PointOn(now.screen)}));
    case kRightClick:
        return pending_.push_back(Pointing(Verb::RightClick, {PointOn(now.screen)}));
    case kShiftClick:
        return pending_.push_back(Pointing(Verb::ShiftClick, {PointOn(now.screen)}));
    case kDrag:
        return pending_.push_back(Pointing(Verb::Drag, {PointOn(now.screen), PointOn(now.screen)}));
    case kKey:
        return pending_.push_back(Step(Verb::Key, Chord()));
    case kType:
        return pending_.push_back(Step(Verb::Type, Text()));
    case kAction: {
        std::vector<ActionID> choices;
        // Quit is left out here and among the menu items for the same reason as its chord.
        std::ranges::copy_if(now.enabled, std::back_inserter(choices),
                             [](ActionID action) { return action != HostMenus::kQuitAction; });
        // An empty list must leave here: size() - 1 would wrap round to the largest index.
        if (choices.empty())
            return pending_.push_back(Pointing(Verb::Click, {PointOn(now.screen)}));
        return pending_.push_back(
            Acting(choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random_)]));
    }
    case kMenuItem: {
        // Through the menu bar, as a hand chooses it: its title, then a row of each menu down to the item.
        std::vector<const ListedMenuItem*> choices;
        // The choices point into this list, so it has to outlive them and stay unchanged. The test
        // comes first because calling an empty std::function throws.
        const auto items = now.menuItems ? now.menuItems() : std::vector<ListedMenuItem>{};
        for (const ListedMenuItem& item : items)
            if (item.enabled && item.action != HostMenus::kQuitAction)
                choices.push_back(&item);
        if (choices.empty())
            return pending_.push_back(Pointing(Verb::Click, {PointOn(now.screen)}));
        return pending_.push_back(Step(
            Verb::Menu, choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random_)]->path));
    }
    case kNew:
    case kClose: {
        const ActionID action = kind == kNew ? DocumentMenus::kNewAction : DocumentMenus::kCloseAction;
        // An action that cannot be chosen now gives way to a chord, so the draw still yields a
        // step.
        if (!enabled(action))
            return pending_.push_back(Step(Verb::Key, Chord()));
        return pending_.push_back(Acting(action));
    }
    case kOpen:
        // The file dialog opens on its list of files; its name, next in turn, takes a whole path.
        if (documents_.empty() || !enabled(DocumentMenus::kOpenAction))
            return pending_.push_back(Step(Verb::Key, Chord()));
        // All four steps are queued at once and leave one by one, in this order, before anything
        // else is drawn.
        pending_.push_back(Acting(DocumentMenus::kOpenAction));
        pending_.push_back(Step(Verb::Key, "Tab"));
        pending_.push_back(
            Step(Verb::Type,
                 documents_[std::uniform_int_distribution<std::size_t>(0, documents_.size() - 1)(random_)].string()));
        pending_.push_back(Step(Verb::Key, "Enter"));
        return;
    }
}
