#include "plugin/panels/documents/SelectWindowDynamicMenu.h"

#include "hostlib/menus/ApplicationMenus.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "plugin/panels/documents/DocumentUtilities.h"
#include "plugin/panels/documents/SelectWindowComponent.h"
#include "plugin/panels/documents/WindowMenuEntries.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr char16_t kBogusTitle[] = u"Bogus document title";

std::u16string TitleOf(TarnLeafControlRef document)
{
    const char16_t* title = nullptr;
    if (TarnDocumentGetLabel(document, 0, &title) != kTarnNoError || !title || !*title)
        return kBogusTitle;
    return title;
}

/// "&1 " to "&9 " for the first nine, "&0 " for the tenth, nothing after.
std::u16string Numbered(const std::u16string& title, std::size_t index)
{
    if (index > 9)
        return title;
    const char16_t digit = index == 9 ? u'0' : static_cast<char16_t>(u'1' + index);
    return std::u16string(u"&") + digit + u' ' + title;
}

ActionID Next(ActionID action)
{
    return ActionID{static_cast<std::uint32_t>(action) + 1};
}

} // namespace

void SelectWindowDynamicMenu::RemoveEntries()
{
    for (ActionID action = kFirstAction; !entries_.IsEmpty() && action <= kLastAction; action = Next(action)) {
        application_.menus.RemoveMenuItem(kMenuPath, action);
        if (entries_.WindowOf(action))
            application_.actions.RemoveAction(action);
        entries_.Remove(action);
    }
}

void SelectWindowDynamicMenu::RebuildMenu()
{
    RemoveEntries();
    // Sorted by title; equal titles keep the order in which the windows were found.
    std::vector<std::u16string> titles;
    std::vector<TarnLeafControlRef> windows;
    for (TarnLeafControlRef document : GetAllTarnDocuments()) {
        const std::u16string title = TitleOf(document);
        const auto at = std::upper_bound(titles.begin(), titles.end(), title);
        windows.insert(windows.begin() + (at - titles.begin()), document);
        titles.insert(at, title);
    }
    ActionID action = kFirstAction;
    double position = kSeparatorPosition;
    for (std::size_t i = 0; i < titles.size() && action <= kLastAction; ++i) {
        if (i == 0) {
            // The menu hides a separator with nothing below it, so one stays for all rebuilds.
            if (!std::exchange(separatorAdded_, true))
                application_.menus.AddSeparator(kMenuPath, position);
            entries_.Add(action, nullptr);
            action = Next(action);
            position += 1.0;
        }
        AddEntry(action, Numbered(titles[i], i), position);
        entries_.Add(action, windows[i]);
        action = Next(action);
        position += 1.0;
    }
}

void SelectWindowDynamicMenu::AddEntry(ActionID action, const std::u16string& title, double position)
{
    application_.actions.AddAction({
        .id = action,
        .name = title,
        .perform = [this, action] { component_.DoAction(action); },
        .update =
            [this, action](ActionState& state) {
                ActionStateList list;
                list.Add(action, IActionStateList::kDisabled);
                component_.UpdateActionStates(list);
                state.enabled = (list.GetNthActionState(0) & IActionStateList::kEnabled) != 0;
                state.checked = list.GetNthActionState(0) == IActionStateList::kEnabledChecked;
            },
        .area = kActionArea,
    });
    application_.menus.AddMenuItem(action, kMenuPath, position);
}
