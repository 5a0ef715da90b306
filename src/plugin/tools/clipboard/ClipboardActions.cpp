#include "hostlib/actions/ComponentAction.h"
#include "hostlib/actions/KeyChord.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/tools/clipboard/ScrapComponent.h"

namespace {

using namespace ScrapAction;

constexpr char kEditMenu[] = "Main:&Edit";
constexpr char kArea[] = "Edit";
constexpr char kNudgeArea[] = "Object Editing";

struct Item {
    ActionID action;
    const char16_t* name;
    /// Empty for none.
    const char* shortcut;
    /// In the Edit menu, between Undo and Redo (100, 200) and Select All (400); 0 for no menu item.
    double position;
};

constexpr Item kItems[] = {
    {kCut, u"Cu&t", "Ctrl+X", 300},
    {kCopy, u"&Copy", "Ctrl+C", 310},
    {kPaste, u"&Paste", "Ctrl+V", 320},
    {kPasteWithoutFormatting, u"Paste &without Formatting", "Ctrl+Shift+V", 322},
    {kPasteInto, u"Paste I&nto", "Ctrl+Alt+V", 324},
    {kPasteInPlace, u"Paste in Pl&ace", "Ctrl+Alt+Shift+V", 326},
    {kClear, u"C&lear", "Delete", 330},
    // Backspace clears too, as it does on a keyboard without a Delete key.
    {kClearToo, u"C&lear", "Backspace", 0},
    {kDuplicate, u"D&uplicate", "Ctrl+Alt+Shift+D", 340},
};

/// The arrow keys of one group of nudges, up, down, left and right, with the modifiers before them.
struct NudgeKeys {
    ActionID first;
    const char16_t* name;
    const char* modifiers;
};

constexpr NudgeKeys kNudges[] = {
    {kNudgeUp, u"Move", ""},
    {kNudgeCoarseUp, u"Move Further", "Shift+"},
    {kNudgeCopyUp, u"Move a Copy", "Alt+"},
    {kNudgeCopyCoarseUp, u"Move a Copy Further", "Alt+Shift+"},
};
constexpr const char* kArrows[] = {"Up", "Down", "Left", "Right"};
constexpr const char16_t* kArrowNames[] = {u" Up", u" Down", u" Left", u" Right"};

/// The component is stateless: each call makes one, so that no action outlives the objects that it holds.
InterfacePtr<IActionComponent> Component()
{
    return CreateObject<IActionComponent>(kScrapComponentBoss);
}

ActionDefinition Define(ActionID id, std::u16string name, const char* area)
{
    return FoundComponentAction(Component, id, std::move(name), area);
}

/// Puts the clipboard actions into the Edit menu, and the nudges on the arrow keys.
class ClipboardActionsStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        ApplicationMenus* application = ApplicationMenus::Current();
        if (!application)
            return;
        for (const Item& item : kItems) {
            if (application->actions.AddAction(Define(item.action, item.name, kArea)) != kSuccess)
                continue;
            Add(*application, item.action, item.shortcut);
            if (item.position > 0)
                application->menus.AddMenuItem(item.action, kEditMenu, item.position);
        }
        for (const NudgeKeys& nudge : kNudges) {
            for (int32_t arrow = 0; arrow < 4; ++arrow) {
                const auto id = static_cast<ActionID>(static_cast<int32_t>(nudge.first) + arrow);
                if (application->actions.AddAction(
                        Define(id, std::u16string(nudge.name) + kArrowNames[arrow], kNudgeArea))
                    == kSuccess)
                    Add(*application, id, (std::string(nudge.modifiers) + kArrows[arrow]).c_str());
            }
        }
    }

    void Shutdown() override { }

private:
    static void Add(ApplicationMenus& application, ActionID action, const char* shortcut)
    {
        if (const auto chord = KeyChord::Parse(shortcut))
            application.shortcuts.AddShortcut(action, *chord);
    }
};

const BossClass kStartupBoss{IdFromName<ClassID>("ClipboardActionsStartupBoss"),
                             {Provides<kStartupShutdownService>(), Implementation<ClipboardActionsStartup>()}};

} // namespace
