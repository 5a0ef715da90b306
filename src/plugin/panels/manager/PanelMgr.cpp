/*
 * Answers questions about the registry, a vector of entries, and reads and writes its saved form.
 * A lookup yields an index or -1, EntryAt turns that into a pointer or null, and PanelOfEntry
 * turns it into a view, which may create the panel on the way. The action lookup sorts the vector
 * when it needs to, so an index or entry pointer holds only until the next such lookup or until an
 * entry is added. Most public queries test disabled_ first and then answer as if nothing were
 * registered. A read puts entries into the registry only after the whole saved form has come
 * through intact.
 */
#include "plugin/panels/manager/PanelMgr.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/messages/Messages.h"
#include "plugin/panels/api/TarnSetup.h"

#include <algorithm>
#include <limits>

namespace {

// A plain flag, not a count: one SetAdoptingPanels(false) ends the state however many calls turned
// it on.
bool gAdoptingPanels = false;
PaletteRef gDefaultTabGroup;

/// The entry count of a saved registry, or nothing when it cannot be the count of a registry in `stream`.
std::optional<std::size_t> ReadEntryCount(IZqStream& stream)
{
    std::int32_t count = 0;
    stream.Xfer(count);
    if (!stream.IsGood() || count < 0)
        return std::nullopt;
    return static_cast<std::size_t>(count);
}

} // namespace

UINT GetDeferFitPaletteToPanelMessage()
{
    // The static registers the name on the first call and keeps the number. Windows gives the same
    // number for the same string throughout a session, so the code that posts the message and the
    // window procedure that receives it agree.
    static const UINT message = RegisterWindowMessageW(u"Ty_DeferFitPaletteToPanel");
    return message;
}

bool IsAdoptingPanels()
{
    return gAdoptingPanels;
}

void SetAdoptingPanels(bool adopting)
{
    gAdoptingPanels = adopting;
}

PaletteRef& DefaultTabGroup()
{
    return gDefaultTabGroup;
}

PanelMgr::PanelMgr(IZqUnknown* boss)
    : CZqUnknown(boss)
{
}

PanelMgr::~PanelMgr() = default;

// --- Lookups ---

std::int32_t PanelMgr::FindEntryByActionID(ActionID action)
{
    const auto byAction = [](const PanelEntry& a, const PanelEntry& b) {
        return ToNumber(a.actionID) < ToNumber(b.actionID);
    };
    // Up to three unsorted entries are left in place and searched one by one below; a fourth makes
    // the next lookup sort them. Sorting moves entries, so a pointer or index taken before this
    // call may name another panel after it.
    if (!entriesSorted_ && entries_.size() > 3) {
        std::ranges::sort(entries_, byAction);
        entriesSorted_ = true;
    }
    if (entriesSorted_) {
        // A blank entry serves as the search key, since the comparison reads nothing but the
        // action. With actions 5, 8 and 12, a search for 8 gives index 1; one for 9 stops at 12,
        // which differs, and gives -1.
        PanelEntry key;
        key.actionID = action;
        const auto found = std::ranges::lower_bound(entries_, key, byAction);
        return found != entries_.end() && found->actionID == action ? std::int32_t(found - entries_.begin()) : -1;
    }
    const auto found = std::ranges::find(entries_, action, &PanelEntry::actionID);
    return found != entries_.end() ? std::int32_t(found - entries_.begin()) : -1;
}

namespace {

template <class Predicate>
std::int32_t FindFirst(const std::vector<PanelEntry>& entries, Predicate matches)
{
    // When several entries match, the first in the present order wins, and that order changes when
    // the action lookup sorts.
    const auto found = std::ranges::find_if(entries, matches);
    return found != entries.end() ? std::int32_t(found - entries.begin()) : -1;
}

} // namespace

std::int32_t PanelMgr::FindEntryByWidgetID(WidgetID widget) const
{
    return FindFirst(entries_, [widget](const PanelEntry& entry) { return entry.widgetID == widget; });
}

std::int32_t PanelMgr::FindEntryByPanelUID(UID panel) const
{
    return FindFirst(entries_, [panel](const PanelEntry& entry) { return entry.panelUID == panel; });
}

std::int32_t PanelMgr::FindEntryByWrapperUID(UID wrapper) const
{
    return FindFirst(entries_, [wrapper](const PanelEntry& entry) { return entry.wrapperUID == wrapper; });
}

std::int32_t PanelMgr::FindEntryByContainer(const PaletteRef& container) const
{
    return FindFirst(entries_, [&container](const PanelEntry& entry) { return entry.container == container; });
}

PanelEntry* PanelMgr::EntryAt(std::int32_t index)
{
    // Callers may pass a lookup's -1 straight in and need to test only the pointer.
    return index >= 0 && std::size_t(index) < entries_.size() ? &entries_[std::size_t(index)] : nullptr;
}

// More than a read: a panel that waits for its first use, or is so far known only from the saved
// registry, is created here. That can reorder the registry, so the entry is not used after the
// query.
IControlView* PanelMgr::PanelOfEntry(std::int32_t index)
{
    PanelEntry* entry = EntryAt(index);
    if (!entry)
        return nullptr;
    // The entry's own reference keeps the panel alive for the caller.
    const InterfacePtr<IControlView> panel = Internal_QueryPanelViewFromPanelEntry(*entry);
    return panel.get();
}

// --- Queries ---

IControlView* PanelMgr::GetPanelFromWidgetID(WidgetID widget)
{
    return disabled_ ? nullptr : PanelOfEntry(FindEntryByWidgetID(widget));
}

IControlView* PanelMgr::GetPanelFromActionID(ActionID action)
{
    return disabled_ ? nullptr : PanelOfEntry(FindEntryByActionID(action));
}

IControlView* PanelMgr::GetVisiblePanelFromWidgetID(WidgetID widget)
{
    // The shown test comes first, so a panel that is not shown gives null without reaching
    // PanelOfEntry, which could create it.
    return IsPanelWithWidgetIDShown(widget) ? GetPanelFromWidgetID(widget) : nullptr;
}

IControlView* PanelMgr::GetVisiblePanelFromActionID(ActionID action)
{
    if (!IsPanelShown(action))
        return nullptr;
    const std::int32_t index = FindEntryByActionID(action);
    if (index < 0) {
        ASSERT_FAIL("PanelMgr::GetVisiblePanelFromActionID - invalid id");
        return nullptr;
    }
    return PanelOfEntry(index);
}

bool PanelMgr::HasPanelWithWidgetID(WidgetID widget)
{
    return !disabled_ && FindEntryByWidgetID(widget) >= 0;
}

bool PanelMgr::HasPanelWithActionID(ActionID action)
{
    return !disabled_ && FindEntryByActionID(action) >= 0;
}

ZqString PanelMgr::GetPanelNameByActionID(ActionID action)
{
    return GetPanelName(action);
}

ZqString PanelMgr::GetPanelName(ActionID action)
{
    if (disabled_)
        return {};
    const PanelEntry* entry = EntryAt(FindEntryByActionID(action));
    if (!entry) {
        ASSERT_FAIL("PanelMgr::GetPanelName - invalid id");
        return {};
    }
    return entry->name;
}

void PanelMgr::SetPanelName(ActionID action, const ZqString& name)
{
    if (disabled_)
        return;
    PanelEntry* entry = EntryAt(FindEntryByActionID(action));
    if (!entry)
        return ASSERT_FAIL("PanelMgr::SetPanelName - invalid id");
    entry->name = name;
}

namespace {

bool IsImmediateParentOfPanel(const PaletteRef& ref)
{
    if (!ref.IsValid()) {
        ASSERT_FAIL("GetPanelFromPaletteContainer passed invalid PaletteRef");
        return false;
    }
    if (PaletteRefUtils::IsToolbar(ref) || PaletteRefUtils::IsControlBar(ref)
        || PaletteRefUtils::IsTabPanelContainer(ref))
        return true;
    ASSERT_FAIL("PanelMgr::GetPanelFromPaletteContainer: palette is not a toolbar, controlbar, or tabpanelcontainer. "
                "This method only works if passed the immediate parent of a panel.\n");
    return false;
}

} // namespace

IControlView* PanelMgr::GetPanelFromPaletteContainer(const PaletteRef& container)
{
    // An invalid container has to be turned away before the search, because entries not embedded
    // yet hold an empty one and could match it.
    if (disabled_ || !IsImmediateParentOfPanel(container))
        return nullptr;
    return PanelOfEntry(FindEntryByContainer(container));
}

bool PanelMgr::HasPanelInPaletteContainer(const PaletteRef& container)
{
    // This goes through the panel's view, so the question itself can create a panel that was not
    // made yet.
    return GetPanelFromPaletteContainer(container) != nullptr;
}

PaletteRef PanelMgr::GetPaletteRefContainingPanel(const IControlView* panel)
{
    if (disabled_ || !panel)
        return {};
    if (const PanelEntry* entry = EntryAt(FindEntryByWidgetID(panel->GetWidgetID())))
        return entry->container;

    // A panel that is not registered itself, such as one inside a registered panel: its wrapper knows.
    const InterfacePtr<IWidgetParent> parent(panel);
    if (!parent)
        return {};
    const InterfacePtr<IZqUnknown> wrapper = InterfacePtr<IZqUnknown>::Adopt(parent->QueryParentFor(kPanelWrapperIID));
    const UID wrapperUID = wrapper ? GetUID(wrapper.get()) : kInvalidUID;
    // Entries without a wrapper hold the invalid UID too, so searching for it could return the
    // container of an unrelated panel.
    if (wrapperUID == kInvalidUID)
        return {};
    const PanelEntry* entry = EntryAt(FindEntryByWrapperUID(wrapperUID));
    return entry ? entry->container : PaletteRef{};
}

std::int32_t PanelMgr::GetPanelCount()
{
    return disabled_ ? 0 : std::int32_t(entries_.size());
}

bool PanelMgr::GetNthPanelInfo(std::int32_t index, UID& panel, const PanelInfoRequest& request)
{
    if (disabled_)
        return false;
    // The casts fold both range checks into one: an index of -1 becomes 4294967295 and fails the
    // comparison. On failure `panel` and the requested fields are left as they were.
    if (static_cast<std::uint32_t>(index) >= static_cast<std::uint32_t>(GetPanelCount())) {
        ASSERT_FAIL("PanelMgr::GetNthPanelInfo: index >= count.");
        return false;
    }
    // Indexes follow the registry's present order. A caller that looks up actions between two
    // calls may find the entries rearranged.
    const PanelEntry& entry = entries_[std::size_t(index)];
    panel = entry.panelUID;
    if (request.action)
        *request.action = entry.actionID;
    if (request.widget)
        *request.widget = entry.widgetID;
    if (request.name)
        *request.name = entry.name;
    if (request.kind)
        *request.kind = entry.panelKind;
    return true;
}

IControlView* PanelMgr::GetPanelFromName(const ZqString& name)
{
    if (disabled_)
        return nullptr;
    return PanelOfEntry(FindFirst(entries_, [&name](const PanelEntry& entry) { return entry.name == name; }));
}

bool PanelMgr::IsPanelInstantiated(WidgetID widget)
{
    const PanelEntry* entry = EntryAt(FindEntryByWidgetID(widget));
    return entry && entry->instance;
}

bool PanelMgr::HasPanelEntryForWidgetID(WidgetID widget)
{
    // Unlike HasPanelWithWidgetID, this does not test disabled_, so it still finds the entry when
    // the manager is disabled.
    return FindEntryByWidgetID(widget) >= 0;
}

bool PanelMgr::IsPanelResizable(WidgetID widget)
{
    if (disabled_)
        return false;
    const PanelEntry* entry = EntryAt(FindEntryByWidgetID(widget));
    return entry && entry->resizable;
}

void PanelMgr::SetPanelFile(IControlView* panel, const TyFile& file)
{
    if (disabled_ || !panel)
        return;
    // Matched by the view itself, not by widget id, so a view that is not an entry's own instance
    // is ignored.
    const auto found =
        std::ranges::find_if(entries_, [panel](const PanelEntry& entry) { return entry.instance.get() == panel; });
    if (found != entries_.end())
        found->sourceFile = std::make_shared<const TyFile>(file);
}

IControlView* PanelMgr::GetPanelFromFile(const TyFile& file)
{
    if (disabled_)
        return nullptr;
    return PanelOfEntry(FindFirst(entries_, [&file](const PanelEntry& entry) {
        return entry.sourceFile && FileUtils::IsEqual(*entry.sourceFile, file);
    }));
}

IControlView* PanelMgr::GetOtherPanelWithInterface(IControlView* panel, ZqIID iid)
{
    if (disabled_)
        return nullptr;
    const WidgetID own = panel ? panel->GetWidgetID() : kInvalidWidgetID;
    // Runs from the last entry to the first and passes over panels without a view, so the search
    // creates none.
    for (std::int32_t index = std::int32_t(entries_.size()) - 1; index >= 0; --index) {
        const PanelEntry& entry = entries_[std::size_t(index)];
        if (entry.widgetID == own || !entry.instance)
            continue;
        IControlView* other = PanelOfEntry(index);
        if (other && other != panel && InterfacePtr<IZqUnknown>(other, iid))
            return other;
    }
    return nullptr;
}

IControlView* PanelMgr::GetPanelFromPanelUID(UID panel)
{
    return disabled_ ? nullptr : PanelOfEntry(FindEntryByPanelUID(panel));
}

void PanelMgr::RemoveControlEventHandlers(void* control)
{
    RemoveTarnEventHandlers(control);
}

// --- Persistence ---

void PanelMgr::ReadWrite(IZqStream& stream, ImplementationID)
{
    // Reading and writing share one field order: menu component and sorted flag, count, entries,
    // submenus, display. A change on one side must be made on the other.
    stream.Xfer(menuComponentUID_, entriesSorted_);
    if (stream.IsWriting()) {
        auto count = std::int32_t(entries_.size());
        stream.Xfer(count);
        for (PanelEntry& entry : entries_)
            entry.ReadWrite(stream);
        stream.Xfer(createdSubmenus_, lastTargetDisplay_);
        return;
    }

    // Nothing read is trusted: a negative count, a count beyond the stream or any damage leaves an empty registry,
    // and the start is then cold.
    entries_.clear();
    createdSubmenus_.clear();
    restoredFromSaved_ = false;
    const auto count = ReadEntryCount(stream);
    if (!count)
        return stream.Fail();
    std::vector<PanelEntry> read;
    // No room is reserved from the count, so a huge one costs nothing in advance; the loop ends as
    // soon as the stream is no longer good.
    for (std::size_t i = 0; i < *count && stream.IsGood(); ++i)
        read.emplace_back().ReadWrite(stream);
    std::vector<ZqString> submenus;
    ZqRect display;
    stream.Xfer(submenus, display);
    // Damage in the submenus or the display discards the entries as well, since they are still in
    // locals at this point.
    if (!stream.IsGood())
        return;

    entries_ = std::move(read);
    createdSubmenus_ = std::move(submenus);
    lastTargetDisplay_ = display;
    // A registry without panels has nothing to restore; starting cold gives new tab panels their default home.
    restoredFromSaved_ = !entries_.empty();
}
