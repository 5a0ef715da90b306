/*
 * Rebuilds the end of the Window menu from the application's window list. A rebuild clears the old
 * entries, gathers the windows, sorts them by title and hands out consecutive action IDs and menu
 * positions. Each ID is also recorded in entries_, which is shared with the component: there the
 * component finds the window when an entry is chosen or updated. Removal reads the same record, so
 * the menu, the registered actions and entries_ have to change together.
 */
#include "plugin/panels/documents/SelectWindowDynamicMenu.h"

#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/MenuTitle.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/window/IWindowList.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/panels/documents/SelectWindowComponent.h"
#include "plugin/panels/documents/WindowMenuEntries.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr char16_t kBogusTitle[] = u"Bogus document title";

std::u16string TitleOf(IDocumentPresentation& window)
{
    // The title is held by a separate interface on the window. If that is absent, the placeholder
    // title still gives the window an entry.
    const InterfacePtr<ITextControlData> title(&window, kDocumentTitleDataIID);
    if (!title) {
        ASSERT_FAIL("SelectWindowDynamicMenu::RebuildMenu document is missing the IID_IDOCUMENTTITLEDATA interface");
        return kBogusTitle;
    }
    return title->GetString().GetWideString();
}

/// "&1 " to "&9 " for the first nine, "&0 " for the tenth, nothing after. The title shows as it stands: an "&" in a
/// document's name marks no access key.
std::u16string Numbered(const std::u16string& title, std::size_t index)
{
    // Escaping comes before the prefix is put on; the other way round, the prefix's own "&" would
    // be escaped as well and mark no key.
    std::u16string shown = menutitle::Escaped(title);
    if (index > 9)
        return shown;
    // The index counts from 0, so 0 gives '1' and 8 gives '9'. Index 9 needs its own case, as '1'
    // + 9 is ':'.
    const char16_t digit = index == 9 ? u'0' : static_cast<char16_t>(u'1' + index);
    return std::u16string(u"&") + digit + u' ' + shown;
}

ActionID Next(ActionID action)
{
    return ActionID{static_cast<std::uint32_t>(action) + 1};
}

/// The application's windows in list order, those of one document together where the first of them stood.
std::vector<IDocumentPresentation*> WindowsByDocument()
{
    std::vector<std::vector<IDocumentPresentation*>> groups;
    std::unordered_map<const IDocument*, std::size_t> groupOf;
    if (const auto list = FromApplication<IWindowList>()) {
        for (std::int32_t i = 0; i < list->WindowCount(); ++i) {
            IDocumentPresentation* window = list->GetNthWindow(i);
            // The offered index, groups.size(), is stored only for a document not met before, and
            // the emplace_back below then makes it valid. Windows A1, B1, A2 become the groups
            // {A1, A2} and {B1}, so the result is A1, A2, B1.
            const auto [at, added] = groupOf.try_emplace(window->GetDocument(), groups.size());
            if (added)
                groups.emplace_back();
            groups[at->second].push_back(window);
        }
    }
    std::vector<IDocumentPresentation*> windows;
    for (const auto& group : groups)
        windows.insert(windows.end(), group.begin(), group.end());
    return windows;
}

} // namespace

void SelectWindowDynamicMenu::RemoveEntries()
{
    // IDs are handed out without gaps from kFirstAction, so the walk can stop as soon as entries_
    // is empty.
    for (ActionID action = kFirstAction; !entries_.IsEmpty() && action <= kLastAction; action = Next(action)) {
        application_.menus.RemoveMenuItem(kMenuPath, action);
        // The separator is recorded with a null window and has no registered action, only a menu
        // item. WindowOf must be asked before Remove drops the record.
        if (entries_.WindowOf(action))
            application_.actions.RemoveAction(action);
        entries_.Remove(action);
    }
}

void SelectWindowDynamicMenu::RebuildMenu()
{
    RemoveEntries();
    // Sorted by title; equal titles keep the order of the walk. A window whose document has closed is left out.
    std::vector<std::pair<std::u16string, IDocumentPresentation*>> sorted;
    for (IDocumentPresentation* window : WindowsByDocument())
        if (window->GetDocument())
            sorted.emplace_back(TitleOf(*window), window);
    // Only the titles are compared, by UTF-16 code unit, so "Zebra" comes before "apple".
    std::ranges::stable_sort(sorted, {}, &std::pair<std::u16string, IDocumentPresentation*>::first);
    ActionID action = kFirstAction;
    double position = kSeparatorPosition;
    for (std::size_t i = 0; i < sorted.size() && action <= kLastAction; ++i) {
        // The separator is added only when there is a window to follow it, and it does not advance
        // i, so the first window is still numbered 1. Two windows give the separator 67493 at
        // 4400, then 67494 at 4401 and 67495 at 4402.
        if (i == 0) {
            // The separator goes with its action, so that the next rebuild takes it away with the entries.
            application_.menus.AddSeparator(kMenuPath, position, action);
            entries_.Add(action, nullptr);
            action = Next(action);
            position += 1.0;
            if (action > kLastAction)
                break;
        }
        AddEntry(action, Numbered(sorted[i].first, i), position);
        entries_.Add(action, sorted[i].second);
        action = Next(action);
        position += 1.0;
    }
}

void SelectWindowDynamicMenu::AddEntry(ActionID action, const std::u16string& title, double position)
{
    // The callbacks capture the action ID and not the window, so the window is looked up when they
    // run. They also capture this, so the object must outlive the actions it registers.
    application_.actions.AddAction({
        .id = action,
        .name = title,
        .perform = [this, action] { component_.DoAction(action); },
        .update =
            [this, action](ActionState& state) {
                // The component updates whole lists, so the one action is wrapped in a list of its
                // own. It has to start disabled, because the component writes a state only when
                // its condition holds; an entry whose window has closed thus stays disabled.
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
