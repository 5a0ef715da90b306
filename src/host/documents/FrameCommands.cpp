/*
 * Turns edits of a document's frames, pages and master spreads into undoable steps and tells
 * observers of them. The functions in FrameCommands are the way in: some build a command, put
 * arguments on its value interfaces, process it and read the result back from it; others open a
 * named sequence and change the frame's interfaces directly. Commands announce through
 * PageItemCmd, while a direct change arranges the undo and redo announcement inside its sequence
 * and makes the present one after it. Where a lock is honoured, the function checks it first, as
 * the command classes do not.
 */
#include "host/documents/FrameCommands.h"

#include "host/documents/DocumentBosses.h"
#include "host/documents/DocumentCmd.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/IPlacedPicture.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IContextualUIDUsageLogger.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPageItemLock.h"
#include "hostlib/document/IPageList.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/document/PageCommands.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/observers/LazyNotificationData.h"
#include "hostlib/session/ISession.h"

#include <algorithm>
#include <set>

namespace {

using FrameCommands::kContentProtocol;

constexpr auto kPageItemsChangedMessage = IdFromName<ClassID>("PageItemsChangedMessage");

// Has the form that both DocumentCmd and DBUtils::AnnounceOnUndoAndRedo take, so one function
// announces the change after a command, after a direct edit and after undo or redo. A document
// without a subject is passed over.
void AnnounceContentChange(const UIDRef& document, ZqIID protocol)
{
    const InterfacePtr<ISubject> subject(document);
    if (subject)
        subject->Change(kPageItemsChangedMessage, protocol);
}

/// Counts the user's action on the item for the usage statistics, which take only those that concern them.
void CountAction(IContextualUIDUsageLogger::Action action, const UIDRef& item)
{
    if (const auto logger = FromSession<IContextualUIDUsageLogger>())
        logger->LogItemAction(action, item);
}

/// The base of the commands here: it names its step and has the document announce the change after each of
/// do, undo and redo.
using PageItemCmd = DocumentCmd<AnnounceContentChange>;

// The item list is input and output: it comes in with the layer and, on success, leaves with the
// new frame, which FrameCommands::CreateFrame reads back.
class CreateFrameCmd final : public PageItemCmd {
public:
    using PageItemCmd::PageItemCmd;

private:
    void Do() override
    {
        ArrangeAnnouncements();
        const auto kind = static_cast<IFrameContent::Kind>(GetData<IIntegerValue>(this));
        const UIDRef frame = DocumentModel::CreateFrame(GetItemList().GetRef(0), GetData<IRectangleValue>(this), kind,
                                                        GetData<IStringValue>(this));
        if (!frame) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        SetItemList(UIDList(frame));
    }
    ZqString CreateName() override { return ZqString::Literal("Create Frame"); }
};

/// The items of `items` that no other of them holds: a group moves its members with it, so a member listed beside
/// its group, or an item listed twice, would otherwise move twice.
std::vector<UIDRef> OutermostItems(const UIDList& items)
{
    // Filled with the whole list before the walk begins, so a member is recognised whether it
    // stands before or after its group. With group 5 holding 7, the list 7, 5, 5 gives 5 alone: 7
    // finds 5 above it, and the second 5 is already taken.
    std::set<UID> listed;
    for (int32_t i = 0; i < items.Length(); ++i)
        listed.insert(items.At(i));
    std::vector<UIDRef> outermost;
    std::set<UID> taken;
    for (int32_t i = 0; i < items.Length(); ++i) {
        const UIDRef item = items.GetRef(i);
        bool held = false;
        // Groups nest no deeper than the model allows, so the walk up ends there even in a damaged document.
        UID parent = item.GetUID();
        // The first UID looked up in the list is the item's parent, not the item, so that an item
        // is not held by itself.
        for (int32_t depth = 0; depth <= DocumentModel::kMaxGroupNesting + 2 && !held; ++depth) {
            const InterfacePtr<IPageItemHierarchy> hierarchy(UIDRef(item.GetDataBase(), parent));
            parent = hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
            if (parent == kInvalidUID)
                break;
            held = listed.contains(parent);
        }
        if (!held && taken.insert(item.GetUID()).second)
            outermost.push_back(item);
    }
    return outermost;
}

class MovePageItemsCmd final : public PageItemCmd {
public:
    using PageItemCmd::PageItemCmd;

private:
    void Do() override
    {
        ArrangeAnnouncements();
        const ZqPoint delta = GetData<IPointValue>(this);
        // An item without geometry is skipped and does not fail the command; the usage count is
        // taken for those that moved.
        for (const UIDRef& item : OutermostItems(GetItemList())) {
            const InterfacePtr<IPageItemGeometry> geometry(item);
            if (!geometry)
                continue;
            ZqRect bounds = geometry->GetBoundingBox();
            bounds.MoveRel(delta);
            geometry->SetBoundingBox(bounds);
            CountAction(IContextualUIDUsageLogger::kTranslate, item);
        }
    }
    ZqString CreateName() override { return ZqString::Literal("Move"); }
};

class ResizePageItemCmd final : public PageItemCmd {
public:
    using PageItemCmd::PageItemCmd;

private:
    void Do() override
    {
        ArrangeAnnouncements();
        const InterfacePtr<IPageItemGeometry> geometry(GetItemList().GetRef(0));
        // Normalised first, so that the emptiness test and the frame both see the same, final
        // bounds.
        ZqRect bounds = GetData<IRectangleValue>(this);
        bounds.Normalize();
        // A frame without area could no longer be seen or picked.
        if (!geometry || bounds.IsEmpty()) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        geometry->SetBoundingBox(bounds);
        CountAction(IContextualUIDUsageLogger::kResize, GetItemList().GetRef(0));
    }
    ZqString CreateName() override { return ZqString::Literal("Resize"); }
};

class DeletePageItemsCmd final : public PageItemCmd {
public:
    using PageItemCmd::PageItemCmd;

private:
    void Do() override
    {
        ArrangeAnnouncements();
        for (int32_t i = 0; i < GetItemList().Length(); ++i)
            DocumentModel::DeletePageItem(GetItemList().GetRef(i));
    }
    ZqString CreateName() override { return ZqString::Literal("Delete"); }
};

/// Tells the document's lazy observers of its spreads that pages came or went: which, when the command is done, and
/// that anything may have changed when it is undone or redone.
class PageCmd : public PageItemCmd {
public:
    using PageItemCmd::PageItemCmd;

protected:
    // Takes the place of ArrangeAnnouncements in the Do of a page command and includes it. After
    // undo or redo AnnouncePages posts no details, because changes_ has been handed over by then.
    void ArrangePageAnnouncements() const
    {
        ArrangeAnnouncements();
        DBUtils::AnnounceOnUndoAndRedo(DocumentRef(), IDocumentSpreads::kIID, AnnouncePages);
    }
    void NotePagesAdded(const std::vector<UID>& pages) { NotePages(pages, true); }
    void NotePagesDeleted(const std::vector<UID>& pages) { NotePages(pages, false); }

private:
    // The general content announcement goes first, then the list of pages. A Do that failed before
    // it noted a page leaves changes_ null, and nothing is posted here to the lazy observers.
    void DoNotify() override
    {
        PageItemCmd::DoNotify();
        if (const InterfacePtr<ISubject> subject(DocumentRef()); subject && changes_)
            subject->PostLazyNotification(IDocumentSpreads::kIID, std::move(changes_));
    }
    void NotePages(const std::vector<UID>& pages, bool added)
    {
        // Created with the first note, so a null pointer means that no page came or went.
        if (!changes_)
            changes_ = std::make_unique<ListLazyNotificationData<UID>>();
        for (const UID page : pages)
            added ? changes_->ItemAdded(page) : changes_->ItemDeleted(page);
    }
    static void AnnouncePages(const UIDRef& document, ZqIID protocol)
    {
        if (const InterfacePtr<ISubject> subject(document); subject)
            subject->PostLazyNotification(protocol);
    }

    std::unique_ptr<ListLazyNotificationData<UID>> changes_;
};

/// Between pages that stand side by side in a spread, in points.
constexpr ZqReal kPageGap = 36;

class AddPageCmd final : public PageCmd {
public:
    using PageCmd::PageCmd;

private:
    void Do() override
    {
        ArrangePageAnnouncements();
        const InterfacePtr<ISpreadContents> contents(GetItemList().GetRef(0));
        if (!contents) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        std::vector<ZqRect> pages = contents->GetPageBounds();
        // The new page copies the size and the top of the last one and stands to its right: after
        // a page from 0 to 612, it runs from 648 to 1260. A spread without pages gets the default
        // page as it is.
        const ZqRect last = pages.empty() ? DocumentModel::kDefaultPage : pages.back();
        const ZqRect added =
            pages.empty() ? last : ZqRect::FromSize({last.right + kPageGap, last.top}, last.Width(), last.Height());
        pages.push_back(added);
        std::vector<UID> objects = contents->GetPageUIDs();
        // Page UIDs pair with page bounds by position. pages already counts the new one, so size()
        // - 1 is the number of older pages; if two of them have one UID between them, the gap is
        // filled with kInvalidUID and the new UID lands at index 2, beside its bounds.
        objects.resize(pages.size() - 1, kInvalidUID);
        const UIDRef spread = GetItemList().GetRef(0);
        objects.push_back(DocumentModel::NewPage(*spread.GetDataBase(), spread.GetUID()));
        NotePagesAdded({objects.back()});
        contents->SetPages(std::move(pages), std::move(objects));
        // The result goes out this way: FrameCommands::AddPage reads the rectangle back from the
        // command.
        SetData<IRectangleValue>(this, added);
    }
    ZqString CreateName() override { return ZqString::Literal("Add Page"); }
};

/// The spread that holds the page of the document's, -1 for none; and the page's bounds.
std::pair<int32_t, ZqRect> PlaceOfPage(const UIDRef& page)
{
    IDataBase* dataBase = page.GetDataBase();
    const InterfacePtr<IPageItemHierarchy> placement(page);
    if (!dataBase || dataBase->GetClass(page.GetUID()) != kPageBoss || !placement)
        return {-1, {}};
    const InterfacePtr<IDocumentSpreads> spreads(UIDRef(dataBase, dataBase->GetRootUID()));
    const InterfacePtr<ISpreadContents> contents(UIDRef(dataBase, placement->GetParentUID()));
    if (!spreads || !contents)
        return {-1, {}};
    const auto& objects = contents->GetPageUIDs();
    const auto at = std::find(objects.begin(), objects.end(), page.GetUID());
    if (at == objects.end())
        return {-1, {}};
    // The index is still -1 when the parent is a spread outside the document's own list, as a
    // master spread is, so the caller has one test for failure.
    return {spreads->GetSpreadIndex(placement->GetParentUID()),
            contents->GetPageBounds()[static_cast<size_t>(at - objects.begin())]};
}

class InsertPageCmd final : public PageCmd {
public:
    using PageCmd::PageCmd;

private:
    void Do() override
    {
        ArrangePageAnnouncements();
        const UIDRef page = GetItemList().GetRef(0);
        const auto [spread, bounds] = PlaceOfPage(page);
        if (spread < 0) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        // Width and height of the page given, moved to the origin, as the new page is alone in its
        // spread.
        const ZqRect size = ZqRect::FromSize({0, 0}, bounds.Width(), bounds.Height());
        // spread + 1 asks for the place directly behind: for a page in spread 2, the new spread
        // goes in at index 3.
        const UIDRef added = DocumentModel::InsertSpreadOfOnePage(*page.GetDataBase(), spread + 1, size);
        NotePagesAdded({added.GetUID()});
        SetItemList(UIDList(added));
    }
    ZqString CreateName() override { return ZqString::Literal("Add Page"); }
};

/// A spread left without pages goes, with what stands on it; the document keeps at least one page.
class DeletePagesCmd final : public PageCmd {
public:
    using PageCmd::PageCmd;

private:
    void Do() override
    {
        ArrangePageAnnouncements();
        IDataBase* dataBase = GetItemList().GetDataBase();
        const InterfacePtr<IPageList> pages(DocumentRef());
        // Everything is checked before the first page goes, so a refused list changes nothing.
        // AllArePagesOf must precede the count: it rejects repeats, which makes the list's length
        // the number of pages that would go. Of three pages two can be deleted, not three.
        if (!dataBase || !pages || !AllArePagesOf(*pages) || pages->GetPageCount() <= GetItemList().Length()) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        std::vector<UID> deleted;
        for (int32_t i = 0; i < GetItemList().Length(); ++i) {
            // The spread's contents are read afresh in each call, so two pages of one spread can
            // go in one command; the second call finds the list shortened and deletes the spread
            // if that page is its last.
            DeletePage(GetItemList().GetRef(i));
            deleted.push_back(GetItemList().At(i));
        }
        NotePagesDeleted(deleted);
    }
    ZqString CreateName() override
    {
        return ZqString::Literal(GetItemList().Length() == 1 ? "Delete Page" : "Delete Pages");
    }

    [[nodiscard]] bool AllArePagesOf(const IPageList& pages) const
    {
        std::set<UID> distinct;
        for (int32_t i = 0; i < GetItemList().Length(); ++i)
            if (pages.GetPageIndex(GetItemList().At(i)) < 0 || !distinct.insert(GetItemList().At(i)).second)
                return false;
        return !distinct.empty();
    }

    static void DeletePage(const UIDRef& page)
    {
        // Needs a page that AllArePagesOf has accepted, since the lookups here are taken to
        // succeed.
        const InterfacePtr<IPageItemHierarchy> placement(page);
        const UIDRef spread(page.GetDataBase(), placement->GetParentUID());
        const InterfacePtr<ISpreadContents> contents(spread);
        std::vector<ZqRect> bounds = contents->GetPageBounds();
        std::vector<UID> objects = contents->GetPageUIDs();
        const auto at = std::find(objects.begin(), objects.end(), page.GetUID());
        if (objects.size() == 1) {
            DocumentModel::DeleteSpread(spread);
            return;
        }
        // The bounds go first, because the position is worked out from the iterator that erasing
        // from objects makes invalid.
        bounds.erase(bounds.begin() + (at - objects.begin()));
        objects.erase(at);
        // The spread lets go of the page before its object is deleted, so that it does not name a
        // deleted UID in between.
        contents->SetPages(std::move(bounds), std::move(objects));
        page.GetDataBase()->DeleteUID(page.GetUID());
    }
};

// A command's arguments are value interfaces on its own boss, so a value that its Do reads or
// writes must be listed here: CreateFrameCmd reads a rectangle, an integer and a string.
const BossClass kCreateFrameCmd{
    kCreateFrameCmdBoss, {Implementation<CreateFrameCmd>(), kRectangleValueImpl, kIntegerValueImpl, kStringValueImpl}};
const BossClass kMovePageItemsCmd{kMovePageItemsCmdBoss, {Implementation<MovePageItemsCmd>(), kPointValueImpl}};
const BossClass kResizePageItemCmd{kResizePageItemCmdBoss, {Implementation<ResizePageItemCmd>(), kRectangleValueImpl}};
const BossClass kDeletePageItemsCmd{kDeletePageItemsCmdBoss, {Implementation<DeletePageItemsCmd>()}};
// The rectangle here carries the new page's bounds out; the spread comes in by the item list.
const BossClass kAddPageCmd{kAddPageCmdBoss, {Implementation<AddPageCmd>(), kRectangleValueImpl}};
/// The first of "A", "B", ... "Z", "AA", "AB", ... that no master spread of the document is named after.
ZqString FreeMasterName(IDataBase& dataBase, const IMasterSpreadList& masters)
{
    std::set<std::string> taken;
    for (int32_t i = 0; i < masters.GetMasterSpreadCount(); ++i)
        if (const InterfacePtr<IStringValue> name(UIDRef(&dataBase, masters.GetNthMasterSpreadUID(i))); name)
            taken.insert(name->Get().GetUTF8String());
    // Counts in letters without a zero: n = 25 gives "Z"; n = 26 gives "A" for 26 % 26, then k =
    // 26 / 26 - 1 = 0 gives another "A" in front, so "AA"; n = 27 gives "AB". The name compared
    // and returned is the prefix with "-Master" behind it. The taken names are finite, so a free
    // one is found.
    for (int32_t n = 0;; ++n) {
        std::string prefix;
        for (int32_t k = n; k >= 0; k = k / 26 - 1)
            prefix.insert(prefix.begin(), static_cast<char>('A' + k % 26));
        std::string name = prefix + "-Master";
        if (!taken.contains(name))
            return ZqString::Literal(name);
    }
}

/// A master spread after the others, with pages of the sizes of the document's first spread and a layer of its own;
/// the command's item list becomes the new spread. Its lazy observers of the master spreads hear which came.
class NewMasterSpreadCmd final : public PageItemCmd {
public:
    using PageItemCmd::PageItemCmd;

private:
    void Do() override
    {
        ArrangeAnnouncements();
        DBUtils::AnnounceOnUndoAndRedo(DocumentRef(), IMasterSpreadList::kIID, AnnounceMasters);
        IDataBase* dataBase = GetItemList().GetDataBase();
        const InterfacePtr<IMasterSpreadList> masters(DocumentRef());
        const InterfacePtr<IDocumentSpreads> spreads(DocumentRef());
        if (!dataBase || !masters || !spreads) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        // One default page stands in when the document has no spreads, or its first spread has no
        // pages.
        std::vector<ZqRect> sizes{DocumentModel::kDefaultPage};
        if (spreads->GetSpreadCount() > 0)
            if (const InterfacePtr<ISpreadContents> first(UIDRef(dataBase, spreads->GetNthSpreadUID(0)));
                first && !first->GetPageBounds().empty())
                sizes = first->GetPageBounds();
        const UID spread = dataBase->NewUID(kMasterSpreadBoss);
        std::vector<UID> pages;
        // One page object per size, since SetPages takes the two lists as pairs by position.
        for (size_t i = 0; i < sizes.size(); ++i)
            pages.push_back(DocumentModel::NewPage(*dataBase, spread));
        InterfacePtr<ISpreadContents>(UIDRef(dataBase, spread))->SetPages(sizes, std::move(pages));
        InterfacePtr<IStringValue>(UIDRef(dataBase, spread))->Set(FreeMasterName(*dataBase, *masters));
        const auto layer = dataBase->NewObject<IStringValue>(kLayerBoss);
        layer->Set(ZqString::Literal("Layer 1"));
        InterfacePtr<IPageItemHierarchy>(UIDRef(dataBase, spread))->AddChild(GetUID(layer));
        masters->AppendMasterSpread(spread);
        added_ = std::make_unique<ListLazyNotificationData<UID>>();
        added_->ItemAdded(spread);
        // Replaces the document that came in; FrameCommands::NewMasterSpread takes its result from
        // here.
        SetItemList(UIDList(UIDRef(dataBase, spread)));
    }
    void DoNotify() override
    {
        PageItemCmd::DoNotify();
        if (const InterfacePtr<ISubject> subject(DocumentRef()); subject && added_)
            subject->PostLazyNotification(IMasterSpreadList::kIID, std::move(added_));
    }
    ZqString CreateName() override { return ZqString::Literal("New Master Spread"); }

    // Undo and redo say that the list of masters may have changed, without naming a spread; added_
    // was given away after the do.
    static void AnnounceMasters(const UIDRef& document, ZqIID protocol)
    {
        if (const InterfacePtr<ISubject> subject(document); subject)
            subject->PostLazyNotification(protocol);
    }

    std::unique_ptr<ListLazyNotificationData<UID>> added_;
};

const BossClass kInsertPageCmd{kInsertPageCmdBoss, {Implementation<InsertPageCmd>()}};
const BossClass kNewMasterSpreadCmd{kNewMasterSpreadCmdBoss, {Implementation<NewMasterSpreadCmd>()}};
const BossClass kDeletePagesCmd{kDeletePagesCmdBoss, {Implementation<DeletePagesCmd>()}};

InterfacePtr<ICommand> CommandOn(ClassID commandClass, UIDList items)
{
    auto command = CmdUtils::CreateCommand(commandClass);
    if (command)
        command->SetItemList(std::move(items));
    return command;
}

/// Changes the frame's generated pictures as one step of the history, and shows the current one in the frame.
template <class Change>
ErrorCode ChangeGeneratedPictures(const UIDRef& frame, const char* step, const Change& change)
{
    const InterfacePtr<IGeneratedImageRecord> record(frame);
    const InterfacePtr<IFrameContent> content(frame);
    IDataBase* dataBase = frame.GetDataBase();
    if (!record || !content || !dataBase)
        return kFailure;
    const UIDRef document(dataBase, dataBase->GetRootUID());
    {
        // The sequence lives to the closing brace, so the record and the frame's content change as
        // one step, and the undo and redo announcement is arranged inside it. The direct
        // announcement waits until the sequence has ended.
        const CmdUtils::SequenceContext sequence(ZqString::Literal(step));
        DBUtils::AnnounceOnUndoAndRedo(document, kContentProtocol, AnnounceContentChange);
        // A change that returns false gives kFailure before the frame's content is set here and
        // before the direct announcement.
        if (!change(*record))
            return kFailure;
        const auto& pictures = record->GetPictures();
        // When the current id matches no picture, as after the last one is removed, the content
        // stays as the change left it.
        const auto shown = std::ranges::find(pictures, record->GetCurrentId(), &IGeneratedImageRecord::Picture::id);
        if (shown != pictures.end())
            content->SetContent(IFrameContent::Kind::kPicture, ZqString::Literal(shown->uri));
    }
    AnnounceContentChange(document, kContentProtocol);
    return kSuccess;
}

} // namespace

namespace FrameCommands {

void AnnounceContentChanged(const UIDRef& document)
{
    // For callers that edit content themselves: it arranges the announcement for undo and redo and
    // makes the present one, without opening a sequence.
    DBUtils::AnnounceOnUndoAndRedo(document, kContentProtocol, AnnounceContentChange);
    AnnounceContentChange(document, kContentProtocol);
}

UIDRef CreateFrame(const UIDRef& layer, const ZqRect& bounds, IFrameContent::Kind kind, const ZqString& content)
{
    const auto command = CommandOn(kCreateFrameCmdBoss, UIDList(layer));
    SetData<IRectangleValue>(command, bounds);
    SetData<IIntegerValue>(command, static_cast<int32_t>(kind));
    SetData<IStringValue>(command, content);
    if (CmdUtils::ProcessCommand(command) != kSuccess)
        return {};
    return command->GetItemList().GetRef(0);
}

ErrorCode MoveItems(const UIDList& items, ZqPoint delta)
{
    // A locked item stays where it is; the others move.
    UIDList movable(items.GetDataBase());
    for (int32_t i = 0; i < items.Length(); ++i) {
        const InterfacePtr<IPageItemLock> lock(items.GetRef(i));
        if (!lock || !lock->IsLocked())
            movable.Append(items.At(i));
    }
    // Fails when everything given was locked, before a command is made. An empty list is not
    // refused: it is processed as a move of nothing.
    if (movable.IsEmpty() && !items.IsEmpty())
        return kFailure;
    const auto command = CommandOn(kMovePageItemsCmdBoss, movable);
    SetData<IPointValue>(command, delta);
    return CmdUtils::ProcessCommand(command);
}

ErrorCode ResizeItem(const UIDRef& item, const ZqRect& bounds)
{
    if (const InterfacePtr<IPageItemLock> lock(item); lock && lock->IsLocked())
        return kFailure;
    const auto command = CommandOn(kResizePageItemCmdBoss, UIDList(item));
    SetData<IRectangleValue>(command, bounds);
    return CmdUtils::ProcessCommand(command);
}

ErrorCode SetTextStyle(const UIDList& frames, const std::string& family, ZqReal size)
{
    // Gathered before the sequence opens, so that a list without a text frame fails and adds no
    // step to the history. Frames of other kinds are passed over.
    std::vector<InterfacePtr<IFrameTextStyle>> styles;
    for (int32_t i = 0; i < frames.Length(); ++i) {
        const InterfacePtr<IFrameContent> content(frames.GetRef(i));
        if (InterfacePtr<IFrameTextStyle> style(frames.GetRef(i));
            style && content && content->GetKind() == IFrameContent::Kind::kText)
            styles.push_back(std::move(style));
    }
    IDataBase* dataBase = frames.GetDataBase();
    if (styles.empty() || !dataBase)
        return kFailure;
    const UIDRef document(dataBase, dataBase->GetRootUID());
    {
        const CmdUtils::SequenceContext sequence(ZqString::Literal("Text Style"));
        DBUtils::AnnounceOnUndoAndRedo(document, kContentProtocol, AnnounceContentChange);
        for (const auto& style : styles) {
            // Starts from the present style, so what is not given stays: an empty family with size
            // 12 changes the size alone, and a size of 0 or less leaves the size.
            TextStyle changed = style->GetStyle();
            if (!family.empty())
                changed.family = family;
            if (size > 0)
                changed.size = size;
            style->SetStyle(changed);
        }
    }
    AnnounceContentChange(document, kContentProtocol);
    return kSuccess;
}

UIDRef PlacePicture(const UIDRef& layer, const ZqRect& bounds, const ZqString& name, std::string bytes)
{
    UIDRef frame;
    {
        // Joins the creating command and the storing of the bytes under one step name. If the
        // frame is not made, the invalid reference goes back to the caller.
        const CmdUtils::SequenceContext sequence(ZqString::Literal("Place"));
        frame = CreateFrame(layer, bounds, IFrameContent::Kind::kPicture, name);
        if (const InterfacePtr<IPlacedPicture> picture(frame); picture)
            picture->SetBytes(std::move(bytes));
    }
    return frame;
}

ErrorCode PlacePictureInto(const UIDRef& frame, const ZqString& name, std::string bytes)
{
    if (const InterfacePtr<IPageItemLock> lock(frame); lock && lock->IsLocked())
        return kFailure;
    const InterfacePtr<IFrameContent> content(frame);
    const InterfacePtr<IPlacedPicture> picture(frame);
    IDataBase* dataBase = frame.GetDataBase();
    // Takes an empty frame alone: one that already shows text or a picture is refused, not
    // overwritten. The tests come before the sequence opens, so a refusal adds no step.
    if (!content || !picture || !dataBase || content->GetKind() != IFrameContent::Kind::kEmpty)
        return kFailure;
    const UIDRef document(dataBase, dataBase->GetRootUID());
    {
        const CmdUtils::SequenceContext sequence(ZqString::Literal("Place"));
        DBUtils::AnnounceOnUndoAndRedo(document, kContentProtocol, AnnounceContentChange);
        content->SetContent(IFrameContent::Kind::kPicture, name);
        picture->SetBytes(std::move(bytes));
    }
    AnnounceContentChange(document, kContentProtocol);
    return kSuccess;
}

ErrorCode DeleteItems(const UIDList& items)
{
    return CmdUtils::ProcessCommand(CommandOn(kDeletePageItemsCmdBoss, items));
}

ZqRect AddPage(const UIDRef& spread)
{
    const auto command = CommandOn(kAddPageCmdBoss, UIDList(spread));
    if (CmdUtils::ProcessCommand(command) != kSuccess)
        return kEmptyRect;
    return GetData<IRectangleValue>(command.get());
}

UIDRef InsertPageAfter(const UIDRef& page)
{
    const auto command = CommandOn(kInsertPageCmdBoss, UIDList(page));
    if (CmdUtils::ProcessCommand(command) != kSuccess || command->GetItemList().IsEmpty())
        return {};
    return command->GetItemList().GetRef(0);
}

UIDRef NewMasterSpread(const UIDRef& document)
{
    const auto command = CommandOn(kNewMasterSpreadCmdBoss, UIDList(document));
    if (CmdUtils::ProcessCommand(command) != kSuccess || command->GetItemList().IsEmpty())
        return {};
    return command->GetItemList().GetRef(0);
}

ErrorCode DeletePages(const UIDList& pages)
{
    return CmdUtils::ProcessCommand(CommandOn(kDeletePagesCmdBoss, pages));
}

ErrorCode ShowGeneratedPictures(const UIDRef& frame, std::string prompt,
                                std::vector<IGeneratedImageRecord::Picture> pictures, bool storesPrompt)
{
    // Refused ahead of the sequence, so an empty result neither clears the earlier pictures nor
    // adds a step.
    if (pictures.empty())
        return kFailure;
    return ChangeGeneratedPictures(frame, "Generate Image", [&](IGeneratedImageRecord& record) {
        // Moves out of the captured arguments, which works because ChangeGeneratedPictures calls
        // the change once.
        record.SetPictures(std::move(prompt), std::move(pictures), storesPrompt);
        return true;
    });
}

ErrorCode RemoveGeneratedPicture(const UIDRef& frame, const std::string& uri)
{
    bool emptied = false;
    const ErrorCode done = ChangeGeneratedPictures(frame, "Delete Variation", [&](IGeneratedImageRecord& record) {
        const auto* removed = record.Find(uri);
        if (!removed)
            return false;
        // Both ids are copied before SetPictures replaces the list, so nothing below depends on
        // the pointer that Find gave.
        const int32_t removedId = removed->id;
        const int32_t shown = record.GetCurrentId();
        std::vector<IGeneratedImageRecord::Picture> left;
        for (const auto& picture : record.GetPictures())
            if (picture.id != removedId)
                left.push_back(picture);
        emptied = left.empty();
        record.SetPictures(record.GetPrompt(), std::move(left), record.HasStoredPrompt());
        // Puts the earlier choice back after the list was replaced. Of pictures 1, 2 and 3 with 2
        // shown, removing 3 leaves 2 shown; when 2 itself goes, the current id is whatever
        // SetPictures left.
        if (shown != removedId)
            record.SetCurrent(shown);
        // With no picture left ChangeGeneratedPictures finds nothing to show, so the frame is
        // emptied here, inside the same step.
        if (emptied) {
            const InterfacePtr<IFrameContent> content(frame);
            content->SetContent(IFrameContent::Kind::kEmpty, ZqString());
        }
        return true;
    });
    return done;
}

ErrorCode ShowGeneratedPicture(const UIDRef& frame, int32_t id)
{
    return ChangeGeneratedPictures(frame, "Show Variation", [&](IGeneratedImageRecord& record) {
        // An id the record lacks is refused, so this call cannot make the current id name a
        // picture that is not there.
        if (std::ranges::find(record.GetPictures(), id, &IGeneratedImageRecord::Picture::id)
            == record.GetPictures().end())
            return false;
        record.SetCurrent(id);
        return true;
    });
}

} // namespace FrameCommands
