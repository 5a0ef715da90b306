/*
 * Keeps five independent lists, appending to them without looking for duplicates or empty keys,
 * and removing by key through one shared helper.
 */
#include "plugin/workspaces/suppression/SuppressedUIEntries.h"

#include <algorithm>

namespace {

// Erases at most one match and keeps the order of the rest, so an entry added twice needs two
// removals. Without a match nothing happens; the test is needed because erase must not be given
// end().
template <class Entry, class Matches>
void EraseFirst(std::vector<Entry>& entries, Matches matches)
{
    const auto found = std::ranges::find_if(entries, matches);
    if (found != entries.end())
        entries.erase(found);
}

} // namespace

void SuppressedUIEntries::AddSuppressedWidget(WidgetID widget, WidgetID ancestor, bool disable)
{
    widgets_.push_back({disable ? 1u : 0u, widget, ancestor});
}

void SuppressedUIEntries::AddSuppressedDragDrop(WidgetID widget, WidgetID ancestor)
{
    dragDrops_.push_back({widget, ancestor});
}

void SuppressedUIEntries::AddSuppressedAction(ActionID action, bool disable)
{
    actions_.push_back({disable ? 1u : 0u, action});
}

void SuppressedUIEntries::AddSuppressedMenu(const ZqString& path, bool disable)
{
    menus_.push_back({disable ? 1u : 0u, path});
}

void SuppressedUIEntries::AddSuppressedPlatformDialogControl(const ZqString& identifier)
{
    controls_.push_back(identifier);
}

void SuppressedUIEntries::RemoveSuppressedWidget(WidgetID widget, WidgetID ancestor)
{
    // Both ids must match: removing widget 5 with ancestor 9 leaves an entry for widget 5 with
    // another ancestor. The disable flag is not compared.
    EraseFirst(widgets_, [&](const Widget& entry) { return entry.widget == widget && entry.ancestor == ancestor; });
}

void SuppressedUIEntries::RemoveSuppressedDragDrop(WidgetID widget, WidgetID ancestor)
{
    EraseFirst(dragDrops_, [&](const DragDrop& entry) { return entry.widget == widget && entry.ancestor == ancestor; });
}

void SuppressedUIEntries::RemoveSuppressedAction(ActionID action)
{
    // The flag is no part of the key, so the earliest entry for the action goes, whether it hides
    // or disables.
    EraseFirst(actions_, [&](const Action& entry) { return entry.action == action; });
}

void SuppressedUIEntries::RemoveSuppressedMenu(const ZqString& path)
{
    EraseFirst(menus_, [&](const Menu& entry) { return entry.path == path; });
}

void SuppressedUIEntries::ClearSuppressedItems()
{
    widgets_.clear();
    dragDrops_.clear();
    actions_.clear();
    menus_.clear();
    controls_.clear();
}
