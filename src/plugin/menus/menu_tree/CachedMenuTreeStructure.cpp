/*
 * Keeps the menu tree as a map from a parent's path to the list of its children, the empty path
 * holding the top level. An item given to AddMenuItem passes the filter, gets a path below one of
 * the two roots and is appended to its menu's list; AddSubMenu then enters the menus above it that
 * are still missing. Adding only clears the sorted flag, and the methods that deal in child
 * indexes sort first. Item names are looked up when first needed, so even a search by name can
 * change entries.
 */
#include "plugin/menus/menu_tree/CachedMenuTreeStructure.h"

#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/MenuTitle.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/ISuppressedUI.h"
#include "platform/lumo/core/Assertions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSamePosition = 1e-8;
constexpr ActionID kCustomizeKitAction{470};

const ZqString kMenuBarPrefix = ZqString::Literal("Main:");
const ZqString kFontMenu = ZqString::Literal("Main:&Type:&Font:");
const ZqString kContextFontMenu = ZqString::Literal("RtMouseText:&Font:");
const ZqString kLeftOutMenus[] = {ZqString::Literal("Main:QA_Menu"), ZqString::Literal("Main:Test"),
                                  ZqString::Literal("Main:.Test"), ZqString::Literal("Main:DevTools")};

// A menu's own path is not inside it, being no longer: "Main:&Type:&Font:" stays as a sub-menu,
// while a path that goes on after the last colon is left out.
bool IsInside(const ZqString& path, const ZqString& menu)
{
    return path.WCharLength() > menu.WCharLength() && path.StartsWith(menu);
}

/// The parent path and the last component.
std::pair<ZqString, ZqString> SplitLast(const ZqString& path)
{
    // "Main:&Edit:&Find" splits into "Main:&Edit" and "&Find"; "Main" has no colon and gets the
    // empty parent, the key of the top level.
    const int32_t colon = path.LastIndexOfWChar(u':');
    if (colon == ZqString::kNotFound)
        return {ZqString{}, path};
    return {path.Substring(0, colon), path.Substring(colon + 1)};
}

/// As the menu shows it: translated, without the access-key mark, "&&" an ampersand.
ZqString DisplayName(const ZqString& name)
{
    return ZqString::Literal(menutitle::Show(name.Translated().GetWideString()).text);
}

} // namespace

// Judges the path as reported, before AddMenuItem puts the popup root in front, which is why the
// context font menu is matched from "RtMouseText:" on.
bool CachedMenuTreeStructure::IsLeftOut(ActionID action, const ZqString& path)
{
    if (path.IsEmpty() || path.EndsWith(ZqString::Literal("-")))
        return true;
    if (const auto suppressed = FromSession<ISuppressedUI>()) {
        if (action != kInvalidActionID ? suppressed->IsActionHidden(action) : suppressed->IsMenuHidden(path))
            return true;
    }
    if (IsInside(path, kFontMenu) || IsInside(path, kContextFontMenu))
        return true;
    // A plain prefix match, so whatever lies below such a menu goes with it.
    if (std::ranges::any_of(kLeftOutMenus, [&path](const ZqString& menu) { return path.StartsWith(menu); }))
        return true;
    return action == kCustomizeKitAction && !path.StartsWith(ZqString::Literal("CustomizeKitMenu"));
}

void CachedMenuTreeStructure::AddMenuItem(ActionID action, const ZqString& given, double position)
{
    if (IsLeftOut(action, given))
        return;
    ZqString path = given;
    // "RtMouseText" becomes "Popups:RtMouseText", while "Main:&Edit" stays as it is.
    if (!path.StartsWith(kMenuBarPrefix))
        path.Insert(kUICustomizationPopupPrefixString);
    // Zero counts as not reported: the entry sorts last, and a sub-menu can still take a real
    // position from a later report.
    if (std::abs(position) < kSamePosition)
        position = kUnknownPosition;
    if (path.EndsWith(ZqString::Literal(":"))) {
        AddSubMenu(path.Substring(0, path.WCharLength() - 1), position);
        return;
    }
    auto& items = ItemsOf(path)->second;
    // An action already in this menu is passed over, its new position included: unlike a sub-menu,
    // an item keeps the position it was first given.
    if (std::ranges::find(items, action, &Entry::action) != items.end())
        return;
    PreDirty();
    items.push_back({ZqString{}, action, position});
    // Every append unsorts the list, also when the holding sub-menu is known already.
    sorted_ = false;
    if (path == knownMenu_)
        return;
    // An item tells nothing about where its menu stands, so the position is unknown; one already
    // recorded for the menu is left alone.
    AddSubMenu(path, kUnknownPosition);
    knownMenu_ = path;
}

CachedMenuTreeStructure::Children::iterator CachedMenuTreeStructure::ItemsOf(const ZqString& path)
{
    // try_emplace returns the existing list or makes an empty one, and inserting into a std::map
    // leaves its other iterators valid.
    if (lastItems_ == children_.end() || lastItems_->first != path)
        lastItems_ = children_.try_emplace(path).first;
    return lastItems_;
}

// A new "Main:&Edit:&Find" goes into the list of "Main:&Edit", then "Main:&Edit" into that of
// "Main", then "Main" into the top level, where the empty parent ends the recursion. It ends
// earlier at a menu already listed, whose ancestors were entered along with it.
void CachedMenuTreeStructure::AddSubMenu(const ZqString& path, double position)
{
    const auto [parent, name] = SplitLast(path);
    // The cast is possible because the result points into this object's own lists. The pointer
    // would not survive growth of the list, but the append below happens only when nothing was
    // found.
    auto* const found = const_cast<Entry*>(FindChildByName(parent, name));
    if (!found) {
        PreDirty();
        children_[parent].push_back({name, kInvalidActionID, position});
        sorted_ = false;
        if (!parent.IsEmpty())
            AddSubMenu(parent, kUnknownPosition);
        return;
    }
    // Only an unknown position is replaced: a menu first met through its items stands at 333333,
    // takes 20 when reported there itself, and keeps that from then on.
    if (std::abs(found->position - kUnknownPosition) < kSamePosition) {
        PreDirty();
        found->position = position;
        sorted_ = false;
    }
}

const ZqString& CachedMenuTreeStructure::NameOf(Entry& entry)
{
    // A name is stored only once the action is registered; until then it stays empty and the next
    // call tries again.
    if (entry.name.IsEmpty() && entry.action != kInvalidActionID) {
        if (const auto* application = ApplicationMenus::Current();
            application && application->actions.IsRegistered(entry.action))
            entry.name = ZqString::Literal(application->actions.GetName(entry.action));
    }
    return entry.name;
}

ZqString CachedMenuTreeStructure::ChildPath(const ZqString& parent, Entry& entry)
{
    ZqString path = parent;
    if (!path.IsEmpty())
        path.Append(u':');
    return path + NameOf(entry);
}

void CachedMenuTreeStructure::Sort()
{
    if (sorted_)
        return;
    for (auto& [path, entries] : children_) {
        // Names are filled in beforehand, as the comparison below sees const entries and cannot
        // look them up.
        for (Entry& entry : entries)
            (void)NameOf(entry);
        // Position decides first, so 20 comes before 333333. Entries whose positions agree, such
        // as the unknown ones, go by the title as shown, where "&Edit" counts as "Edit".
        std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
            if (std::abs(a.position - b.position) >= kSamePosition)
                return a.position < b.position;
            return DisplayName(a.name) < DisplayName(b.name);
        });
    }
    sorted_ = true;
}

MenuNodeID CachedMenuTreeStructure::GetParentNode(const MenuNodeID& node) const
{
    // An item's path ends in its name, so cutting the last part yields the holding menu for items
    // and sub-menus alike; a root yields the empty path.
    return MenuNodeID(SplitLast(node.GetRealMenuPath()).first);
}

int32_t CachedMenuTreeStructure::GetChildCount(const MenuNodeID& node) const
{
    if (!node.IsSubMenu())
        return 0;
    const auto found = children_.find(node.GetRealMenuPath());
    return found == children_.end() ? 0 : static_cast<int32_t>(found->second.size());
}

MenuNodeID CachedMenuTreeStructure::GetNthChild(const MenuNodeID& parent, int32_t n)
{
    PreDirty();
    // `n` counts in sorted order, so an index holds only until an addition brings about a new
    // sort.
    Sort();
    const auto found = children_.find(parent.GetRealMenuPath());
    if (found == children_.end()) {
        ASSERT_FAIL("CachedMenuTreeStructure::GetNthChild() - Couldn't find map entry for '"
                    + parent.GetRealMenuPath().GetUTF8String() + "'");
        return MenuNodeID{};
    }
    if (n < 0 || n >= static_cast<int32_t>(found->second.size())) {
        ASSERT_FAIL("CachedMenuTreeStructure::GetNthChild() - index out of range");
        return MenuNodeID{};
    }
    Entry& entry = found->second[static_cast<size_t>(n)];
    return MenuNodeID(ChildPath(found->first, entry), entry.action);
}

int32_t CachedMenuTreeStructure::GetChildIndex(const MenuNodeID& parent, const MenuNodeID& child)
{
    Sort();
    const auto found = children_.find(parent.GetRealMenuPath());
    if (found == children_.end()) {
        ASSERT_FAIL("CachedMenuTreeStructure::GetChildIndex() - Couldn't find map entry for '"
                    + parent.GetRealMenuPath().GetUTF8String() + "'");
        return 0;
    }
    auto& entries = found->second;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Both must match: sub-menus share kInvalidActionID and differ only by path. Testing the
        // action first avoids building paths for other items.
        if (entries[i].action == child.GetActionID() && ChildPath(found->first, entries[i]) == child.GetRealMenuPath())
            return static_cast<int32_t>(i);
    }
    ASSERT_FAIL("CachedMenuTreeStructure::GetChildIndex() - child " + child.GetRealMenuPath().GetUTF8String()
                + " not found in parent " + parent.GetRealMenuPath().GetUTF8String());
    return 0;
}

// The result points into a vector: a later addition to that list or a sort may leave it dangling
// or on another entry.
const ICachedMenuTreeStructure::Entry* CachedMenuTreeStructure::FindChildByName(const ZqString& parentPath,
                                                                                const ZqString& name)
{
    const auto found = children_.find(parentPath);
    if (found == children_.end())
        return nullptr;
    for (Entry& entry : found->second) {
        if (NameOf(entry) == name)
            return &entry;
    }
    return nullptr;
}

const ICachedMenuTreeStructure::Entry* CachedMenuTreeStructure::FindChildByActionID(const ZqString& parentPath,
                                                                                    ActionID action) const
{
    const auto found = children_.find(parentPath);
    if (found == children_.end())
        return nullptr;
    // Sub-menus carry kInvalidActionID, so asking for that value gives the first sub-menu in the
    // list's current order.
    const auto entry = std::ranges::find(found->second, action, &Entry::action);
    return entry == found->second.end() ? nullptr : &*entry;
}

// Both directions must keep one order: the sorted flag, the number of lists, then for each list
// its path, its length and the name, action and position of its entries.
void CachedMenuTreeStructure::ReadWrite(IZqStream& stream)
{
    stream.Xfer(sorted_);
    const size_t parents = stream.XferCount(children_.size());
    if (stream.IsWriting()) {
        for (auto& [path, entries] : children_) {
            // Map keys are const, and Xfer works on a variable that it could also read into, hence
            // the copy.
            ZqString written = path;
            stream.Xfer(written);
            (void)stream.XferCount(entries.size());
            for (Entry& entry : entries)
                stream.Xfer(entry.name, entry.action, entry.position);
        }
        return;
    }
    knownMenu_ = ZqString{};
    // A list that is read replaces the one of the same path and the others stay, so reading merges
    // into the tree. Testing the stream in each round ends the loop at the first failure, whatever
    // the count says.
    for (size_t i = 0; i < parents && stream.IsGood(); ++i) {
        ZqString path;
        stream.Xfer(path);
        // A damaged count fails the stream rather than reserving room for it.
        const size_t count = stream.XferCount(0);
        if (!stream.IsGood())
            break;
        std::vector<Entry> entries;
        for (size_t n = 0; n < count && stream.IsGood(); ++n) {
            Entry entry;
            stream.Xfer(entry.name, entry.action, entry.position);
            entries.push_back(std::move(entry));
        }
        // A list cut short keeps what the tree had.
        if (stream.IsGood())
            children_[path] = std::move(entries);
    }
}
