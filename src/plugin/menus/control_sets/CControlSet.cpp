/*
 * Keeps what kits have in common: which control sets show and in what order, the separators
 * between children, and the menu for customizing. A set is named by its index among the
 * control-set children alone, so separators and buttons do not shift the numbers. `visible_` is
 * the list that is streamed, while `chosen_` is the one that UpdateControlSets lays out; it comes
 * from SetVisibleControlSets, a stream, the workspace or, failing those, `visible_`.
 * RefreshPanelMenu does nothing until InitControlSet or ReadWrite has supplied a panel menu's
 * name.
 */
#include "plugin/menus/control_sets/CControlSet.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/menus/control_sets/ControlSetChoices.h"
#include "plugin/menus/control_sets/ControlSetWidgets.h"
#include "plugin/menus/control_sets/KitPanelMenu.h"

#include <algorithm>
#include <string>

namespace {

// Separator positions closer than this count as equal when they are sorted.
constexpr double kTolerance = 1e-8;
/// The gap between a child and the separator after it, and between a separator and a kit's edges.
constexpr ZqReal kSeparatorInset = 5;
/// The panel menu that counts as none when the customize button is decided.
const ZqString kCustomizeKitMenu = ZqString::Literal(".CustomizeKitMenu");
/// The menu that a kit's customize button opens when the kit's panel has no panel menu.
const ZqString kOwnCustomizeMenu = ZqString::Literal("CustomizeKitMenu");
// One below the item's position, so that the separator comes just before the item.
constexpr double kSeparatorItemPosition = 9998;
constexpr double kCustomizeItemPosition = 9999;

} // namespace

// Tests the kind and not the exact class, so classes derived from the control-set widget count
// too. A null widget, or no object model, gives false.
bool IsControlSetWidget(const IZqUnknown* widget)
{
    const ObjectModel* model = GetObjectModelInstance();
    return widget && model && model->IsKindOf(GetClass(widget), kControlSetWidgetBoss);
}

namespace {

// Holds plain pointers without owning the kits: the constructor adds a kit and the destructor
// removes it, so an entry never outlasts its kit.
std::vector<IControlSet*>& LiveKits()
{
    static std::vector<IControlSet*> kits;
    return kits;
}

} // namespace

CControlSet::CControlSet(IZqUnknown* boss)
    : CZqUnknown(boss)
{
    LiveKits().push_back(this);
    RecordVisibleControlSets();
}

CControlSet::~CControlSet()
{
    std::erase(LiveKits(), static_cast<IControlSet*>(this));
}

std::vector<IControlSet*> CControlSet::AllKits()
{
    return LiveKits();
}

bool CControlSet::IsCustomizableFeatureSet()
{
    // Only bits 8 to 15 decide: 0x0234 is masked to 0x0200 and passes, 0x0134 becomes 0x0100 and
    // does not.
    const auto product = WLocaleSetting::GetLocale().featureSet & 0xFF00;
    return product == 0x0200 || product == 0xFF00;
}

// The kit's own panel interface, asked for anew on each call. It may be null, which is why callers
// test it before they use it.
InterfacePtr<IPanelControlData> CControlSet::Children() const
{
    return InterfacePtr<IPanelControlData>(this);
}

std::int32_t CControlSet::GetNumControlSets() const
{
    const auto children = Children();
    std::int32_t count = 0;
    for (std::int32_t i = 0; children && i < children->Length(); ++i)
        count += IsControlSetWidget(children->GetWidget(i).get()) ? 1 : 0;
    return count;
}

std::int32_t CControlSet::GetNumVisibleControlSets() const
{
    const auto children = Children();
    std::int32_t count = 0;
    for (std::int32_t i = 0; children && i < children->Length(); ++i) {
        const auto child = children->GetWidget(i);
        count += IsControlSetWidget(child.get()) && child->IsVisible() ? 1 : 0;
    }
    return count;
}

// Children that are no control sets are passed over without being counted: with a set, a separator
// and a set, index 1 is the third child. A negative index, or one past the last set, asserts and
// answers null.
IControlView* CControlSet::GetNthControlSet(std::int32_t index) const
{
    const auto children = Children();
    std::int32_t counted = 0;
    for (std::int32_t i = 0; children && i < children->Length(); ++i) {
        const auto child = children->GetWidget(i);
        if (!IsControlSetWidget(child.get()))
            continue;
        // The kit holds its children alive, so the view outlives the pointer handed out.
        if (counted++ == index)
            return child.get();
    }
    ASSERT_FAIL(
        ("CControlSet::GetNthControlSet, control set with index " + std::to_string(index) + " not found.").c_str());
    return nullptr;
}

// Looks for both menu widget IDs at any depth. If both are found it asserts, and the first ID
// wins.
IControlView* CControlSet::GetMenuWidget() const
{
    const auto children = Children();
    if (!children)
        return nullptr;
    const auto first = children->FindWidget(kKitMenuWidgetID, kSearchAllLevels);
    const auto second = children->FindWidget(kKitMenuWidgetAltID, kSearchAllLevels);
    if (first && second)
        ASSERT_FAIL("This control set has two menu widgets?");
    return first ? first.get() : second.get();
}

void CControlSet::GetVisibleControlSets(std::vector<std::int32_t>& controlSets) const
{
    controlSets = visible_;
}

void CControlSet::SetVisibleControlSets(std::vector<std::int32_t> controlSets)
{
    PreDirty();
    visible_ = std::move(controlSets);
    // What was chosen is kept apart from what shows: a palette too narrow for a set hides it only until it widens.
    chosen_ = visible_;
    ControlSetChoices::Remember(*this, visible_);
}

// Rebuilds `visible_` from what the children show now and leaves `chosen_` alone. Hidden sets
// still advance the counter: shown, hidden, shown gives {0, 2}.
void CControlSet::RecordVisibleControlSets()
{
    PreDirty();
    visible_.clear();
    const auto children = Children();
    std::int32_t counter = 0;
    for (std::int32_t i = 0; children && i < children->Length(); ++i) {
        const auto child = children->GetWidget(i);
        if (!IsControlSetWidget(child.get()))
            continue;
        if (child->IsVisible())
            visible_.push_back(counter);
        ++counter;
    }
}

// Keeps the order given, which is the order to lay the sets out in. In a kit of three sets, {2, 5,
// 0, 2, -1} becomes {2, 0}.
std::vector<std::int32_t> CControlSet::WithoutUnknown(const std::vector<std::int32_t>& controlSets) const
{
    const std::int32_t count = GetNumControlSets();
    std::vector<std::int32_t> known;
    // A set listed twice shows once, where it is listed first.
    for (const std::int32_t index : controlSets) {
        if (index >= 0 && index < count && std::find(known.begin(), known.end(), index) == known.end())
            known.push_back(index);
    }
    return known;
}

// Settles the choice, lays it out and then brings the menu into line. A choice already held wins
// over the workspace's, and that over what shows now; once settled, the workspace is not asked
// again.
void CControlSet::UpdateControlSets()
{
    // A kit view is made afresh each session; the sets that the user chose come back from the workspace.
    if (!chosen_)
        chosen_ = ControlSetChoices::Recall(*this);
    if (!chosen_)
        chosen_ = visible_;
    // A remembered or streamed list may name sets that this kit does not have, so it is filtered
    // before the layout sees it.
    chosen_ = WithoutUnknown(*chosen_);
    LayoutControlSets(*chosen_);
    RefreshPanelMenu();
}

void CControlSet::RefreshPanelMenu() const
{
    ApplicationMenus* application = ApplicationMenus::Current();
    if (!hasPanelMenu_ || !application)
        return;
    const std::string path = panelMenuName_.GetUTF8String();
    if (path.empty())
        return;
    auto& menus = application->menus;
    // Both items are removed before anything is added, so repeated calls do not pile them up, and
    // a kit that is no longer customizable loses them.
    menus.RemoveMenuItem(path, kCustomizeKitSeparatorAction);
    menus.RemoveMenuItem(path, kCustomizeKitAction);
    if (!IsCustomizable())
        return;
    // The separator item belongs to its own action, so that the next refresh takes it out with the item.
    if (panelMenuName_ != kCustomizeKitMenu)
        menus.AddSeparator(path, kSeparatorItemPosition, kCustomizeKitSeparatorAction);
    (void)menus.AddMenuItem(kCustomizeKitAction, path, kCustomizeItemPosition);
}

void CControlSet::InitControlSet(bool addMenuWidget)
{
    const ZqString panelMenu = KitPanelMenu::NameFor(*this);
    const bool hasMenuData = !panelMenu.IsEmpty();
    // A panel without a menu, or with just the customize menu, has nothing to offer but
    // customizing.
    const bool customizeMenu = !hasMenuData || panelMenu == kCustomizeKitMenu;
    PreDirty();
    // With nothing but customizing to offer, the button is added only if the kit is customizable.
    // A panel menu of its own earns the button in any case, even for a kit with a single set.
    if (addMenuWidget && (IsCustomizable() || !customizeMenu)) {
        const ZqString opens = hasMenuData ? panelMenu : kOwnCustomizeMenu;
        if (const auto button = ControlSetWidgets::MakeCustomizeButton(opens); button && Children())
            Children()->AddWidget(button);
    }
    // Recorded whether or not a button was added, since RefreshPanelMenu works from these and not
    // from the button.
    hasPanelMenu_ = hasMenuData;
    panelMenuName_ = panelMenu;
    initialized_ = true;
}

// Needs a customizable feature set, at least two control sets and a name on at least one of them.
// Hidden sets count as well: two sets with one name pass, three unnamed ones do not.
bool CControlSet::IsCustomizable() const
{
    if (!IsCustomizableFeatureSet())
        return false;
    const auto children = Children();
    std::int32_t sets = 0;
    std::int32_t named = 0;
    for (std::int32_t i = 0; children && i < children->Length(); ++i) {
        const auto child = children->GetWidget(i);
        if (!IsControlSetWidget(child.get()))
            continue;
        ++sets;
        if (const InterfacePtr<ITextControlData> name{child.get()}; name && !name->GetString().IsEmpty())
            ++named;
    }
    return sets >= 2 && named >= 1;
}

void CControlSet::AddSeparatorWidget(const ZqRect& frame)
{
    const auto separator = ControlSetWidgets::MakeSeparator();
    if (!separator) {
        ASSERT_FAIL("CControlSet::AddSeparatorWidget, could not create separator widget!");
        return;
    }
    if (const auto children = Children())
        children->AddWidget(separator);
    separator->SetFrame(frame, true);
}

// Computes a separator frame after each visible child, drops those at the end, and fits the rest
// onto the separators that the kit already has, adding or hiding some as the number changes.
void CControlSet::UpdateSeparators()
{
    const auto children = Children();
    const InterfacePtr<IControlView> kit(this);
    if (!children || !kit)
        return;
    const ZqRect kitFrame = kit->GetFrame();
    const bool horizontal = GetIsHorizontal();
    const bool customizable = IsCustomizableFeatureSet();
    // Lengthens a row's separators by one unit at both ends: in a kit from 0 to 30 they run from 4
    // to 26 instead of 5 to 25.
    const ZqReal e = customizable ? 1.0 : 0.0;
    const ZqReal w = ControlSetWidgets::kSeparatorWidth;

    std::vector<InterfacePtr<IControlView>> existing;
    std::vector<ZqRect> wanted;
    for (std::int32_t i = 0; i < children->Length(); ++i) {
        auto child = children->GetWidget(i);
        if (!child)
            continue;
        // Tested before visibility, so that separators hidden by an earlier call are found and
        // used again.
        if (GetClass(child.get()) == kControlSetSeparatorWidgetBoss) {
            existing.push_back(std::move(child));
            continue;
        }
        if (!child->IsVisible())
            continue;
        const ZqRect f = child->GetFrame();
        // In a row, a child whose right edge is at 60 gets a separator whose left edge is at 65;
        // in a column the same gap is measured down from its bottom.
        wanted.push_back(horizontal ? ZqRect{f.right + kSeparatorInset, kitFrame.top + kSeparatorInset - e,
                                             f.right + kSeparatorInset + w, kitFrame.bottom - kSeparatorInset + e}
                                    : ZqRect{kitFrame.left + kSeparatorInset, f.bottom + kSeparatorInset,
                                             kitFrame.right - kSeparatorInset, f.bottom + kSeparatorInset + w});
    }
    // The children's order in the panel need not be their order on screen. Sorting by position
    // makes the last frame the one after the last child shown, which the removal below relies on.
    std::stable_sort(wanted.begin(), wanted.end(), [horizontal](const ZqRect& a, const ZqRect& b) {
        return horizontal ? a.left < b.left - kTolerance : a.top < b.top - kTolerance;
    });
    // No separator after the last child; in a customizable row the button at the end has none in front either.
    if (!wanted.empty())
        wanted.pop_back();
    // Two sets and a button give three frames: the button's went above, the second set's goes
    // here, and the one between the sets stays.
    if (horizontal && customizable && !wanted.empty())
        wanted.pop_back();

    std::size_t used = 0;
    for (const ZqRect& frame : wanted) {
        if (used < existing.size()) {
            IControlView& separator = *existing[used++];
            separator.SetFrame(frame, true);
            separator.Show(true);
            separator.Invalidate();
            continue;
        }
        AddSeparatorWidget(frame);
        if (const auto added = children->GetWidget(children->Length() - 1))
            added->Show(true);
    }
    // Surplus separators are hidden and not removed, so a later call can show them again.
    for (std::size_t i = used; i < existing.size(); ++i)
        existing[i]->Hide();
}

// The base has no direction of its own: it asserts, then answers as for a row.
bool CControlSet::GetIsHorizontal() const
{
    ASSERT_FAIL("Subclasses should override GetIsHorizontal");
    return true;
}

// Both directions pass through the same fields in the same order: the two flags, the menu's name,
// then the list. A change to the order here would make data already written unreadable.
void CControlSet::ReadWrite(IZqStream& stream)
{
    stream.Xfer(initialized_, hasPanelMenu_, panelMenuName_);
    if (stream.IsReading())
        ReadVisibleList(stream);
    else
        WriteVisibleList(stream);
}

void CControlSet::WriteVisibleList(IZqStream& stream)
{
    ASSERT_MSG(stream.IsWriting(), "stream->IsWriting()");
    // The count goes first because the reader needs it to know how many indices follow.
    auto count = static_cast<std::int32_t>(visible_.size());
    stream.Xfer(count);
    for (std::int32_t& index : visible_)
        stream.Xfer(index);
}

void CControlSet::ReadVisibleList(IZqStream& stream)
{
    ASSERT_MSG(stream.IsReading(), "stream->IsReading()");
    std::int32_t count = 0;
    stream.Xfer(count);
    // A damaged stream may hold any count: one that is negative or larger than what is left fails the read and
    // keeps the list as it was.
    if (!stream.IsGood() || count < 0
        || static_cast<std::size_t>(count) > stream.GetRemaining() / sizeof(std::int32_t)) {
        stream.Fail();
        return;
    }
    // The check above bounds this allocation by the data at hand: with 12 bytes left, a count of 3
    // passes and 4 fails.
    std::vector<std::int32_t> read(static_cast<std::size_t>(count));
    for (std::int32_t& index : read)
        stream.Xfer(index);
    // The indices went into a local list, so a read that fails halfway leaves `visible_` and
    // `chosen_` untouched.
    if (!stream.IsGood())
        return;
    visible_ = std::move(read);
    // The list read is what the kit shows next, not what was chosen before it was read.
    chosen_ = visible_;
}
