/*
 * Carries out the edits of selected page items as named steps that can be undone. An edit first
 * checks its arguments, then hands a lambda to RunEdit, which wraps it in a command on the
 * document's root and processes it. The lambdas capture locals and output arguments by reference,
 * so they count on being run before RunEdit returns. Restacking, grouping and ungrouping test
 * themselves with the same Can functions that callers can ask beforehand, so question and edit
 * agree.
 */
#include "host/selection/SelectionCommands.h"

#include "host/documents/DocumentBosses.h"
#include "host/documents/DocumentCmd.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IFrameFitting.h"
#include "hostlib/document/IFrameGraphicAttributes.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPageItemLock.h"
#include "hostlib/document/ISwatchColour.h"
#include "hostlib/observers/ISubject.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

constexpr auto kSelectionEditCmdBoss = IdFromName<ClassID>("SelectionEditCmdBoss");
constexpr auto kSelectionEditedMessage = IdFromName<ClassID>("SelectionEditedMessage");

// Passed to DocumentCmd as its way of telling observers. A document without a subject is passed
// over silently.
void Announce(const UIDRef& document, ZqIID protocol)
{
    if (const InterfacePtr<ISubject> subject{document})
        subject->Change(kSelectionEditedMessage, protocol);
}

/// One edit of a document's page items, done by the function it is given. The database records what it changes,
/// so undo and redo need no code of their own.
class SelectionEditCmd final : public DocumentCmd<Announce> {
public:
    using DocumentCmd::DocumentCmd;

    // Set by RunEdit between creating the command and processing it; a command without one changes
    // nothing.
    std::function<void()> edit;

private:
    void Do() override
    {
        ArrangeAnnouncements();
        if (edit)
            edit();
    }
};

// Ties the boss to the class, which is what lets RunEdit create the command by its ID and cast it
// to SelectionEditCmd.
const BossClass kSelectionEditCmd{kSelectionEditCmdBoss, {Implementation<SelectionEditCmd>()}};

/// Runs the edit as one step of the database's history.
ErrorCode RunEdit(IDataBase& dataBase, const ZqString& name, std::function<void()> edit)
{
    const auto command = CmdUtils::CreateCommand(kSelectionEditCmdBoss);
    if (!command)
        return kFailure;
    // The command names the document's root as its item, whatever the edit touches; the page items
    // themselves travel inside the lambda.
    command->SetItemList(UIDList(UIDRef(&dataBase, dataBase.GetRootUID())));
    command->SetName(name);
    static_cast<SelectionEditCmd*>(command.get())->edit = std::move(edit);
    return CmdUtils::ProcessCommand(command);
}

/// The items grouped by their parent, each group in the parent's order.
std::map<UID, std::vector<UID>> ByParent(const UIDList& items)
{
    // Groups fill in the order of the given list. Callers turn them into sets or just count the
    // parents, so neither that order nor a duplicate affects the result. Items without a hierarchy
    // or a parent are left out.
    std::map<UID, std::vector<UID>> parents;
    for (int32_t i = 0; i < items.Length(); ++i) {
        const InterfacePtr<IPageItemHierarchy> hierarchy(items.GetRef(i));
        if (hierarchy && hierarchy->GetParentUID() != kInvalidUID)
            parents[hierarchy->GetParentUID()].push_back(items.At(i));
    }
    return parents;
}

/// The parent's children after the move: the moved ones keep their order among themselves.
std::vector<UID> Restacked(const std::vector<UID>& children, const std::set<UID>& moved,
                           SelectionCommands::Stacking move)
{
    using SelectionCommands::Stacking;
    // Children run from back to front, so the end of the list is the front. With B moved, A B C D
    // becomes A C D B to the front and B A C D to the back.
    std::vector<UID> order = children;
    switch (move) {
    case Stacking::kToFront:
        std::stable_partition(order.begin(), order.end(), [&moved](UID child) { return !moved.contains(child); });
        break;
    // Stable, as above, so that several moved items do not change places with one another.
    case Stacking::kToBack:
        std::stable_partition(order.begin(), order.end(), [&moved](UID child) { return moved.contains(child); });
        break;
    case Stacking::kForward:
        // From the front, so that a run of moved items moves up together.
        for (size_t i = order.size(); i-- > 1;) {
            // Swaps just past an unmoved neighbour. With A and B moved in A B C D, B passes C
            // first, giving A C B D, then A passes C, giving C A B D. Moved items already at the
            // front stay put, since nothing unmoved lies ahead of them.
            if (moved.contains(order[i - 1]) && !moved.contains(order[i]))
                std::swap(order[i - 1], order[i]);
        }
        break;
    case Stacking::kBackward:
        // The mirror case, walked from the back: with C and D moved, A B C D turns into A C B D
        // and then A C D B. Walking the other way would let D stop behind C's old place.
        for (size_t i = 1; i < order.size(); ++i) {
            if (moved.contains(order[i]) && !moved.contains(order[i - 1]))
                std::swap(order[i - 1], order[i]);
        }
        break;
    }
    return order;
}

std::vector<UID> ChildrenOf(const IPageItemHierarchy& parent)
{
    std::vector<UID> children;
    // A negative count would turn into a huge unsigned size in the reservation, hence the floor of
    // zero.
    children.reserve(std::max(parent.GetChildCount(), 0));
    for (int32_t i = 0; i < parent.GetChildCount(); ++i)
        children.push_back(parent.GetChildUID(i));
    return children;
}

} // namespace

namespace SelectionCommands {

ErrorCode PasteItems(IDataBase& dataBase, const std::vector<ScrapItem>& items, UIDList& placed)
{
    return RunEdit(dataBase, ZqString::Literal("Paste"), [&] { placed = FrameScrap::Place(dataBase, items); });
}

// Fails without making a step when there is no database or nothing to place; `placed` then keeps
// what the caller had in it.
ErrorCode PlaceItems(const UIDRef& layer, const std::vector<ScrapItem>& items, ZqPoint offset, UIDList& placed)
{
    IDataBase* dataBase = layer.GetDataBase();
    if (!dataBase || items.empty())
        return kFailure;
    return RunEdit(*dataBase, ZqString::Literal("Place"), [&] { placed = FrameScrap::PlaceOn(layer, items, offset); });
}

ErrorCode RemoveItems(const UIDList& items, const ZqString& name)
{
    IDataBase* dataBase = items.GetDataBase();
    if (!dataBase || items.Length() == 0)
        return kFailure;
    return RunEdit(*dataBase, name, [&items] {
        for (int32_t i = 0; i < items.Length(); ++i) {
            // A member of a group that went first has gone with it.
            if (items.GetDataBase()->IsValidUID(items.At(i)))
                DocumentModel::DeletePageItem(items.GetRef(i));
        }
    });
}

// Works out the new order without applying it. One parent whose order would change is enough, so a
// selection already at the front answers false for a move forward.
bool CanRestack(const UIDList& items, Stacking move)
{
    for (const auto& [parent, listed] : ByParent(items)) {
        const InterfacePtr<IPageItemHierarchy> hierarchy(UIDRef(items.GetDataBase(), parent));
        const std::vector<UID> children = ChildrenOf(*hierarchy);
        if (Restacked(children, {listed.begin(), listed.end()}, move) != children)
            return true;
    }
    return false;
}

ErrorCode Restack(const UIDList& items, Stacking move)
{
    // Picked by the numeric value of the move, so the names must stay in the order of the
    // enumerators.
    static constexpr const char* kNames[] = {"Bring to Front", "Bring Forward", "Send Backward", "Send to Back"};
    IDataBase* dataBase = items.GetDataBase();
    if (!dataBase || !CanRestack(items, move))
        return kFailure;
    return RunEdit(*dataBase, ZqString::Literal(kNames[static_cast<int>(move)]), [&] {
        for (const auto& [parent, listed] : ByParent(items)) {
            const InterfacePtr<IPageItemHierarchy> hierarchy(UIDRef(dataBase, parent));
            const std::vector<UID> order = Restacked(ChildrenOf(*hierarchy), {listed.begin(), listed.end()}, move);
            // Adds every child again, not just the moved ones. This relies on AddChild taking a
            // child already there to the end: once all have been added in turn, the list stands in
            // the new order.
            for (const UID child : order)
                hierarchy->AddChild(child);
        }
    });
}

// Items must share one parent; a single item will do. Items without a parent are not counted, so
// they do not prevent grouping.
bool CanGroup(const UIDList& items)
{
    return items.Length() > 0 && ByParent(items).size() == 1;
}

ErrorCode Group(const UIDList& items, UIDRef& group)
{
    IDataBase* dataBase = items.GetDataBase();
    if (!dataBase || !CanGroup(items))
        return kFailure;
    const ErrorCode result =
        RunEdit(*dataBase, ZqString::Literal("Group"), [&] { group = DocumentModel::GroupItems(items); });
    // The command can succeed without a group having been made, so the reference is checked as
    // well.
    return result == kSuccess && group ? kSuccess : kFailure;
}

// One group among the items suffices, because Ungroup passes the others through unchanged.
bool CanUngroup(const UIDList& items)
{
    IDataBase* dataBase = items.GetDataBase();
    return dataBase && std::ranges::any_of(items, [dataBase](UID item) {
               return dataBase->IsValidUID(item) && dataBase->GetClass(item) == kGroupBoss;
           });
}

ErrorCode Ungroup(const UIDList& items, UIDList& members)
{
    IDataBase* dataBase = items.GetDataBase();
    if (!dataBase || !CanUngroup(items))
        return kFailure;
    members = UIDList(dataBase);
    return RunEdit(*dataBase, ZqString::Literal("Ungroup"), [&] {
        for (const UID item : items) {
            if (!dataBase->IsValidUID(item) || dataBase->GetClass(item) != kGroupBoss) {
                // Items that are not groups go into the answer too, so it can serve as the
                // selection afterwards.
                members.Append(item);
                continue;
            }
            const InterfacePtr<IPageItemHierarchy> group(UIDRef(dataBase, item));
            const InterfacePtr<IPageItemHierarchy> parent(UIDRef(dataBase, group->GetParentUID()));
            if (!parent)
                continue;
            // Members go in directly in front of the group, in their own order. With A G B and G
            // holding x and y, `at` starts at 1, x goes to 2 and y to 3, giving A G x y B, and A x
            // y B once G is deleted.
            int32_t at = parent->GetChildIndex(item);
            // A copy of the list, since moving children out changes the group while the loop runs.
            const std::vector<UID> held = ChildrenOf(*group);
            for (const UID child : held) {
                parent->AddChild(child, ++at);
                members.Append(child);
            }
            // Deleted last, when its members have moved to the parent; deleting a group takes
            // along whatever it still holds.
            DocumentModel::DeletePageItem(UIDRef(dataBase, item));
        }
    });
}

// Items that have no lock appear in neither answer, whether locked or unlocked ones are asked for.
UIDList ItemsLocked(const UIDList& items, bool locked)
{
    UIDList found(items.GetDataBase());
    for (int32_t i = 0; i < items.Length(); ++i) {
        const InterfacePtr<IPageItemLock> lock(items.GetRef(i));
        if (lock && lock->IsLocked() == locked)
            found.Append(items.At(i));
    }
    return found;
}

ErrorCode SetLocked(const UIDList& items, bool locked, const ZqString& name)
{
    // Narrowed to the items in the opposite state. When none is, the call fails and leaves no
    // empty step in the history.
    const UIDList changing = ItemsLocked(items, !locked);
    IDataBase* dataBase = items.GetDataBase();
    if (!dataBase || changing.IsEmpty())
        return kFailure;
    return RunEdit(*dataBase, name, [&] {
        for (int32_t i = 0; i < changing.Length(); ++i)
            InterfacePtr<IPageItemLock>(changing.GetRef(i))->SetLocked(locked);
    });
}

// A frame counts when its content is a picture and it also supports fitting.
UIDList PictureFrames(const UIDList& items)
{
    UIDList found(items.GetDataBase());
    for (int32_t i = 0; i < items.Length(); ++i) {
        const InterfacePtr<IFrameContent> content(items.GetRef(i));
        if (content && content->GetKind() == IFrameContent::Kind::kPicture
            && InterfacePtr<IFrameFitting>(content.get()))
            found.Append(items.At(i));
    }
    return found;
}

ErrorCode SetFitting(const UIDList& items, IFrameFitting::Fitting fitting, const ZqString& name)
{
    UIDList changing(items.GetDataBase());
    const UIDList frames = PictureFrames(items);
    for (int32_t i = 0; i < frames.Length(); ++i)
        if (InterfacePtr<IFrameFitting>(frames.GetRef(i))->GetFitting() != fitting)
            changing.Append(frames.At(i));
    IDataBase* dataBase = items.GetDataBase();
    // Tests `frames`, not `changing`: a selection without pictures is a failure, while pictures
    // that already have the fitting are a success.
    if (!dataBase || frames.IsEmpty())
        return kFailure;
    // Pictures fitted so already: nothing to undo.
    if (changing.IsEmpty())
        return kSuccess;
    return RunEdit(*dataBase, name, [&] {
        for (int32_t i = 0; i < changing.Length(); ++i)
            InterfacePtr<IFrameFitting>(changing.GetRef(i))->SetFitting(fitting);
    });
}

ErrorCode SetFillSwatch(const UIDList& items, const UIDRef& swatch, const ZqString& name)
{
    IDataBase* dataBase = items.GetDataBase();
    // The swatch must come from the items' own database, because the frames are given its bare
    // UID, which means nothing in another one.
    if (!dataBase || swatch.GetDataBase() != dataBase || !InterfacePtr<ISwatchColour>(swatch))
        return kFailure;
    // A locked frame keeps its fill, as it keeps its place and size; the others take the swatch.
    UIDList frames(dataBase);
    for (int32_t i = 0; i < items.Length(); ++i) {
        const InterfacePtr<IPageItemLock> lock(items.GetRef(i));
        // An item without a lock interface counts as unlocked.
        if (InterfacePtr<IFrameGraphicAttributes>(items.GetRef(i)) && !(lock && lock->IsLocked()))
            frames.Append(items.At(i));
    }
    if (frames.IsEmpty())
        return kFailure;
    return RunEdit(*dataBase, name, [&] {
        for (int32_t i = 0; i < frames.Length(); ++i)
            InterfacePtr<IFrameGraphicAttributes>(frames.GetRef(i))->SetFillSwatch(swatch.GetUID());
    });
}

ErrorCode ReplaceText(const UIDRef& story, int32_t from, int32_t to, const ZqString& text, const ZqString& name)
{
    const InterfacePtr<IFrameContent> content(story);
    // The range is half open and counted in wide characters. Equal ends make a pure insertion, and
    // `to` may equal the length, which appends.
    if (!content || content->GetKind() != IFrameContent::Kind::kText || from < 0 || from > to
        || to > content->GetContent().WCharLength())
        return kFailure;
    return RunEdit(*story.GetDataBase(), name, [&] {
        // Edits a copy and writes the whole content back. Replacing 2 to 4 of "abcdef" with "X"
        // leaves "abef" after the removal and "abXef" after the insertion, which is why the text
        // goes in at `from`.
        ZqString changed = content->GetContent();
        changed.Remove(from, to - from);
        changed.Insert(text, from);
        content->SetContent(IFrameContent::Kind::kText, changed);
    });
}

ErrorCode Repeat(IDataBase& dataBase, const std::vector<std::pair<ZqPoint, std::vector<ScrapItem>>>& copies,
                 UIDList& placed)
{
    // All the copies share one command, so a single undo takes back the whole run. Results are
    // appended to `placed`, where pasting and placing overwrite it, so the caller's earlier
    // entries stay.
    return RunEdit(dataBase, ZqString::Literal("Step and Repeat"), [&] {
        for (const auto& [offset, items] : copies) {
            const UIDList made = FrameScrap::Place(dataBase, items, offset);
            for (const UID item : made)
                placed.Append(item);
        }
    });
}

} // namespace SelectionCommands
