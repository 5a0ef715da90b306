/*
 * Drives an action manager, a shortcut manager and component-backed actions through their public
 * calls and reads the outcome from counters and recorded arguments. The fixture registers two
 * actions whose callbacks count, and the shortcut manager works on that same manager, so a key
 * chord and a direct call end at the same counters. Performing goes through state first: a
 * disabled, hidden or unknown action fails before any observer or callback runs. The component
 * tests use managers of their own and a component on the stack, whose reference count shows who
 * holds it and for how long.
 */
#include "hostlib/actions/ActionManager.h"
#include "hostlib/actions/ComponentAction.h"
#include "hostlib/actions/IActionComponent.h"
#include "hostlib/actions/IActionStateList.h"
#include "hostlib/actions/ShortcutManager.h"
#include "platform/lumo/ui/Events.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace lumoui::ui;

// The observer test expects this number as text, "first 257 saved 0", so the two have to change
// together.
constexpr ActionID kSave{257};
constexpr ActionID kFind{258};

class ActionsTest : public testing::Test {
protected:
    // All members are initialised before this body runs, so the callbacks can capture the fixture
    // and count in it. Neither action has an update, so its state stays as SetEnabled leaves it.
    ActionsTest()
    {
        actions.AddAction({.id = kSave, .name = u"&Save", .perform = [this] { ++saved; }});
        actions.AddAction({.id = kFind, .name = u"&Find", .perform = [this] { ++found; }});
    }

    ActionManager actions;
    // Has to stay below actions: it is built from that manager, and members are destroyed in
    // reverse order, so it also goes first.
    ShortcutManager shortcuts{actions};
    int saved = 0;
    int found = 0;
};

TEST_F(ActionsTest, OnlyAnEnabledKnownActionIsPerformed)
{
    EXPECT_EQ(actions.PerformAction(kSave), kSuccess);
    actions.SetEnabled(kSave, false);
    EXPECT_EQ(actions.PerformAction(kSave), kFailure);
    // An id that was not registered gives the same kFailure as a disabled one; saved stays at 1
    // from the first call alone.
    EXPECT_EQ(actions.PerformAction(ActionID{999}), kFailure);
    EXPECT_EQ(saved, 1);
}

TEST_F(ActionsTest, TheUpdateDecidesTheStateBeforePerforming)
{
    bool documentOpen = false;
    // The fixture has taken this id, and a second AddAction with a taken id is refused, so the old
    // action must go first.
    actions.RemoveAction(kSave);
    actions.AddAction({.id = kSave,
                       .name = u"&Save",
                       .perform = [this] { ++saved; },
                       .update = [&](ActionState& state) { state.enabled = documentOpen; }});
    // No one called SetEnabled here: the failure comes from PerformAction running the update,
    // which copies documentOpen, before it looks at the state.
    EXPECT_EQ(actions.PerformAction(kSave), kFailure);
    documentOpen = true;
    EXPECT_EQ(actions.PerformAction(kSave), kSuccess);
    EXPECT_EQ(saved, 1);

    documentOpen = false;
    const ActionID ids[] = {kSave};
    // The last successful perform left the state enabled, so the false read below can only come
    // from an update run after documentOpen was cleared.
    actions.UpdateStates(ids);
    EXPECT_FALSE(actions.GetState(kSave)->enabled);
}

TEST_F(ActionsTest, AnActionCanRemoveItselfWhilePerformed)
{
    actions.RemoveAction(kSave);
    // The callback erases the very entry it was called from, so PerformAction has to keep the
    // callable alive until it returns and may not go back to the entry afterwards.
    actions.AddAction({.id = kSave, .perform = [this] { actions.RemoveAction(kSave); }});
    EXPECT_EQ(actions.PerformAction(kSave), kSuccess);
    EXPECT_FALSE(actions.IsRegistered(kSave));
}

TEST_F(ActionsTest, ObserversHearEachPerformedActionFirstAndMayLeaveWhileHearing)
{
    std::vector<std::string> heard;
    // Declared before the first observer because that lambda holds it by reference; the real id is
    // filled in once the second observer is added, before anything is performed.
    int32_t second = 0;
    const int32_t first = actions.AddPerformObserver([&](ActionID id) {
        // Records the counter as well as the id: "saved 0" proves that observers run before the
        // action's own callback increments it.
        heard.push_back("first " + std::to_string(ToNumber(id)) + " saved " + std::to_string(saved));
        // Changes the observer list while the manager is walking it, and the one removed is the
        // one that would be called next.
        actions.RemovePerformObserver(second);
    });
    second = actions.AddPerformObserver([&](ActionID) { heard.push_back("second"); });

    actions.SetEnabled(kFind, false);
    EXPECT_EQ(actions.PerformAction(kFind), kFailure);
    EXPECT_EQ(actions.PerformAction(kSave), kSuccess);
    // With both observers gone the next perform still counts, which is why saved reaches 2 while
    // only one line was heard.
    actions.RemovePerformObserver(first);
    EXPECT_EQ(actions.PerformAction(kSave), kSuccess);
    EXPECT_EQ(saved, 2);
    // A disabled action is not performed, so not heard of; the second observer left before its turn.
    EXPECT_EQ(heard, std::vector<std::string>{"first 257 saved 0"});
}

TEST_F(ActionsTest, ATakenOrMissingIdIsRefused)
{
    // Set up before the calls, as a refusal is reported as well as returned: the taken id gives
    // the first text, the missing id the second.
    ExpectedAssertions expected{"registered already", "needs an id"};
    EXPECT_EQ(actions.AddAction({.id = kSave, .name = u"Other"}), kFailure);
    EXPECT_EQ(actions.AddAction({.name = u"Nameless"}), kFailure);
    // The refused call must not have replaced the name of the action that holds the id.
    EXPECT_EQ(actions.GetName(kSave), u"&Save");
}

TEST_F(ActionsTest, ARestrictionNarrowsTheAnsweredStateUntilItIsLifted)
{
    // Runs on the state being answered for each id, here taking away a different flag from each
    // action.
    actions.SetRestriction([](ActionID id, ActionState& state) {
        if (id == kSave)
            state.enabled = false;
        if (id == kFind)
            state.visible = false;
    });
    EXPECT_FALSE(actions.GetState(kSave)->enabled);
    EXPECT_FALSE(actions.GetState(kFind)->visible);
    EXPECT_EQ(actions.PerformAction(kSave), kFailure);
    // kFind lost only its visible flag and is still enabled, so being hidden is enough to keep an
    // action from being performed.
    EXPECT_EQ(actions.PerformAction(kFind), kFailure);

    // The stored state was never changed, so lifting the restriction brings it back.
    actions.SetRestriction({});
    // A default ActionState is enabled and visible, which is why both actions can be performed
    // again right after this.
    EXPECT_EQ(actions.GetState(kSave), ActionState{});
    EXPECT_EQ(actions.PerformAction(kSave), kSuccess);
    EXPECT_EQ(actions.PerformAction(kFind), kSuccess);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(found, 1);
}

TEST(KeyChordTest, TextsReadAndWriteTheSameChord)
{
    // Letters and digits use their character as the key, the others a Windows virtual-key code,
    // such as 0x73 for F4. The text is given on each failure to tell the rows apart.
    const struct {
        const char* text;
        int key;
        unsigned modifiers;
    } table[] = {
        {"Ctrl+Shift+S", 'S', kControl | kShift},
        {"Alt+F4", 0x73, kAlt},
        {"Delete", 0x2E, 0},
        {"Ctrl+Alt+Shift+9", '9', kControl | kAlt | kShift},
        {"Ctrl+=", 0xBB, kControl},
    };
    for (const auto& row : table) {
        const auto chord = KeyChord::Parse(row.text);
        ASSERT_TRUE(chord) << row.text;
        EXPECT_EQ(chord->key, row.key) << row.text;
        EXPECT_EQ(chord->modifiers, row.modifiers) << row.text;
    }
    // Modifiers are bits, so the order they are combined in is lost; ToText writes Ctrl before
    // Shift whatever the caller wrote.
    EXPECT_EQ((KeyChord{'S', kShift | kControl}.ToText()), "Ctrl+Shift+S");
    // Only the first plus separates; the last one is the key itself and shares its code with "=",
    // as in "Ctrl+=".
    EXPECT_EQ(KeyChord::Parse("Ctrl++")->key, 0xBB);
}

TEST(KeyChordTest, NonsenseIsNoChord)
{
    // In order: no text, a modifier without a key, an unknown modifier, two numbers outside the
    // function keys, an unknown key name, and a lower-case spelling, since names are matched by
    // case.
    for (const char* text : {"", "Ctrl+", "Hyper+S", "F0", "F25", "Ctrl+Banana", "ctrl+s"})
        EXPECT_FALSE(KeyChord::Parse(text)) << text;
}

TEST_F(ActionsTest, TheActiveContextWinsOverTheDefault)
{
    // One chord is bound twice, to kFind by default and to kSave in the context "Text", so the
    // counters tell which binding was taken.
    const KeyChord ctrlF{'F', kControl};
    shortcuts.AddShortcut(kFind, ctrlF);
    shortcuts.AddShortcut(kSave, ctrlF, "Text");

    EXPECT_TRUE(shortcuts.PerformShortcut(ctrlF));
    shortcuts.SetActiveContext("Text");
    EXPECT_TRUE(shortcuts.PerformShortcut(ctrlF));
    EXPECT_EQ(found, 1);
    EXPECT_EQ(saved, 1);

    EXPECT_FALSE(shortcuts.PerformShortcut({'Q', kControl}));
    actions.SetEnabled(kSave, false);
    // kFind is still enabled and bound to this chord by default, so the false also shows that a
    // disabled action in the active context does not fall back to the default one.
    EXPECT_FALSE(shortcuts.PerformShortcut(ctrlF)) << "a disabled action is not performed";
}

TEST_F(ActionsTest, TheShortcutTextIsTheSimplestChord)
{
    // The chord with more modifiers is added first, so an answer of "Ctrl+S" cannot come from
    // taking the first one added.
    shortcuts.AddShortcut(kSave, {'S', kControl | kShift});
    shortcuts.AddShortcut(kSave, {'S', kControl});
    EXPECT_EQ(shortcuts.GetShortcutText(kSave), "Ctrl+S");
    // Drops both chords at once; afterwards the text is empty and the chord leads to no action.
    shortcuts.RemoveShortcutsOf(kSave);
    EXPECT_EQ(shortcuts.GetShortcutText(kSave), "");
    EXPECT_FALSE(shortcuts.FindAction({'S', kControl}));
}

} // namespace

namespace {

/// A component on a boss of its own, which counts its references and notes its actions.
class CountingComponent : public IActionComponent {
public:
    // Starts at 1 for the test that owns the object. Release only counts down and deletes nothing,
    // so the component can live on the stack; mutable because AddRef and Release are const.
    mutable int references = 1;
    std::vector<ActionID> done;

    IZqUnknown* QueryInterface(ZqIID iid) const override
    {
        if (iid != kIID && iid != IZqUnknown::kIID)
            return nullptr;
        // The caller gets a reference of its own with the pointer, as COM requires, and has to
        // release it.
        AddRef();
        return const_cast<CountingComponent*>(this);
    }
    void AddRef() const override { ++references; }
    void Release() const override { --references; }
    // Leaves the list as it came. PerformAction succeeds all the same, so a component that says
    // nothing does not block its action.
    void UpdateActionStates(IActiveContext*, IActionStateList*, POINT, IZqUnknown*) override { }
    void DoAction(IActiveContext* context, ActionID action, POINT point, IZqUnknown*) override
    {
        // The action, context and point of one call land at the same index of the three vectors.
        done.push_back(action);
        contexts.push_back(context);
        points.push_back(point);
    }
    std::vector<IActiveContext*> contexts;
    std::vector<POINT> points;
};

TEST(ComponentActionTest, AComponentPerformsItsActionAndIsHeldWhileRegistered)
{
    CountingComponent component;
    ActionManager actions;
    actions.AddAction(ComponentAction(component, ActionID{442}, u"&Arrange"));
    // One reference is the test's own and one belongs to the registered action; RemoveAction gives
    // the second back.
    EXPECT_EQ(component.references, 2);
    EXPECT_EQ(actions.PerformAction(ActionID{442}), kSuccess);
    EXPECT_EQ(component.done, std::vector<ActionID>{ActionID{442}});
    actions.RemoveAction(ActionID{442});
    EXPECT_EQ(component.references, 1);
}

TEST(ComponentActionTest, AnActionPerformedInAContextActsThereAndOneFromAMenuWithout)
{
    // Declared before the manager so that it is destroyed after it: the action is still registered
    // at the end and holds a reference until then.
    CountingComponent component;
    ActionManager actions;
    actions.AddAction(ComponentAction(component, ActionID{442}, u"&Arrange"));
    // Serves only as a recognisable address to compare with; nothing calls through it as a
    // context.
    auto* const context = reinterpret_cast<IActiveContext*>(&component);
    EXPECT_EQ(actions.PerformAction(ActionID{442}, {.context = context}), kSuccess);
    EXPECT_EQ(ActionManager::CurrentInvocation(), nullptr);
    EXPECT_EQ(actions.PerformAction(ActionID{442}), kSuccess);
    EXPECT_EQ(component.contexts, (std::vector<IActiveContext*>{context, nullptr}));
    // An invocation that names no point passes kNoPoint on, while a perform without any invocation
    // passes a null context and a zero point.
    EXPECT_EQ(component.points, (std::vector<POINT>{ActionInvocation::kNoPoint, POINT{}}));
}

/// A component that says each time whether its action can be chosen, through the single-action rule or not at all.
class DecidingComponent final : public CountingComponent {
public:
    bool enabled = true;

    void UpdateActionStates(IActiveContext*, IActionStateList* list, POINT, IZqUnknown*) override
    {
        if (enabled)
            EnableSingleAction(list, ActionID{442}, "DecidingComponent");
        else
            list->SetNthActionState(0, IActionStateList::kDisabled);
    }
};

TEST(ComponentActionTest, TheComponentFoundEachTimeDecidesAndPerformsWithoutBeingKept)
{
    DecidingComponent component;
    bool present = true;
    ActionManager actions;
    // The callable is asked anew on each use, so flipping present makes the component vanish
    // without touching the registration.
    actions.AddAction(FoundComponentAction(
        [&] { return present ? InterfacePtr<IActionComponent>::Retain(&component) : InterfacePtr<IActionComponent>(); },
        ActionID{442}, u"&Arrange"));
    // Still only the test's own reference, where ComponentAction above would have made it 2.
    EXPECT_EQ(component.references, 1);

    component.enabled = false;
    EXPECT_EQ(actions.PerformAction(ActionID{442}), kFailure);
    EXPECT_FALSE(actions.GetState(ActionID{442})->enabled);
    component.enabled = true;
    EXPECT_EQ(actions.PerformAction(ActionID{442}), kSuccess);
    EXPECT_EQ(component.done, std::vector<ActionID>{ActionID{442}});

    // Once the component is gone the action keeps its last state and does nothing.
    present = false;
    EXPECT_EQ(actions.PerformAction(ActionID{442}), kSuccess);
    EXPECT_TRUE(actions.GetState(ActionID{442})->enabled);
    EXPECT_EQ(component.done.size(), 1u);
    // Each pointer found along the way was retained once and released again, so the count is back
    // where it began.
    EXPECT_EQ(component.references, 1);
}

TEST(ComponentActionTest, ASingleActionComponentEnablesItsOwnAndReportsAnyOther)
{
    ActionStateList list;
    list.Add(ActionID{442}, IActionStateList::kDisabled);
    list.Add(ActionID{7}, IActionStateList::kDisabled);
    // The message starts with the name handed to EnableSingleAction, which is how a report can be
    // traced to its component. It is raised for id 7, which keeps its disabled state.
    const ExpectedAssertions expected{"DecidingComponent::UpdateActionStates - Unexpected ActionID"};
    EnableSingleAction(&list, ActionID{442}, "DecidingComponent");
    EXPECT_EQ(list.GetNthActionState(0), IActionStateList::kEnabled);
    EXPECT_EQ(list.GetNthActionState(1), IActionStateList::kDisabled);
}

} // namespace
