/*
 * Builds, checks, walks and edits the object tree under a database's root, where spreads hold
 * layers and layers hold frames and groups. Pages stand outside that chain of children: a spread
 * lists them in its ISpreadContents, and each page names the spread as its parent. The functions
 * keep nothing between calls, so whatever they learn or change is in the database. IsWellFormed
 * walks with a stack of its own and a set of objects already met, while the other walks recurse
 * and count on the shape and depth that it checks. GroupItems holds to the same nesting limit when
 * it edits.
 */
#include "host/documents/DocumentModel.h"

#include "host/documents/DocumentBosses.h"
#include "host/documents/DocumentPages.h"
#include "host/documents/StyleLists.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPageList.h"
#include "hostlib/document/ISpreadContents.h"

#include <algorithm>
#include <set>

namespace DocumentModel {

void BuildNewDocument(IDataBase& dataBase)
{
    const UID root = dataBase.NewUID(kDocumentBoss);
    // The root must be set before the spread is made, because InsertSpreadOfOnePage finds the
    // spread list through GetRootUID.
    dataBase.SetRootUID(root);
    InsertSpreadOfOnePage(dataBase, 0, kDefaultPage);
    StyleLists::AddDocumentWorkspace(dataBase);
}

UID NewPage(IDataBase& dataBase, UID spread)
{
    const UID page = dataBase.NewUID(kPageBoss);
    // The page learns its spread but is not added to the spread's children, where only layers may
    // stand. The cast is unchecked and holds only while kPageBoss implements this interface with
    // PageHierarchy.
    if (const InterfacePtr<IPageItemHierarchy> hierarchy(UIDRef(&dataBase, page)); hierarchy)
        static_cast<PageHierarchy*>(hierarchy.get())->SetSpread(spread);
    return page;
}

void AddMissingPageObjects(IDataBase& dataBase)
{
    const InterfacePtr<IDocumentSpreads> spreads(UIDRef(&dataBase, dataBase.GetRootUID()));
    const InterfacePtr<IMasterSpreadList> masters(UIDRef(&dataBase, dataBase.GetRootUID()));
    std::vector<UID> all;
    for (int32_t i = 0; spreads && i < spreads->GetSpreadCount(); ++i)
        all.push_back(spreads->GetNthSpreadUID(i));
    for (int32_t i = 0; masters && i < masters->GetMasterSpreadCount(); ++i)
        all.push_back(masters->GetNthMasterSpreadUID(i));
    for (const UID spread : all) {
        const InterfacePtr<ISpreadContents> contents(UIDRef(&dataBase, spread));
        if (!contents)
            continue;
        std::vector<UID> pages = contents->GetPageUIDs();
        // The bounds decide how many pages the spread has. With three bounds and one UID, the list
        // is padded with two invalid UIDs, and the loop below makes two pages.
        pages.resize(contents->GetPageBounds().size(), kInvalidUID);
        // A spread whose pages all have objects is left alone, so a complete document gets no
        // SetPages call.
        if (std::find(pages.begin(), pages.end(), kInvalidUID) == pages.end())
            continue;
        for (UID& page : pages)
            if (page == kInvalidUID)
                page = NewPage(dataBase, spread);
        contents->SetPages(contents->GetPageBounds(), std::move(pages));
    }
}

UIDRef InsertSpreadOfOnePage(IDataBase& dataBase, int32_t index, const ZqRect& bounds)
{
    const InterfacePtr<IDocumentSpreads> spreads(UIDRef(&dataBase, dataBase.GetRootUID()));
    // Checked before anything is made, so a failure here leaves no stray objects in the database.
    if (!spreads)
        return {};
    const UID spread = dataBase.NewUID(kSpreadBoss);
    spreads->InsertSpread(spread, index);
    const UID page = NewPage(dataBase, spread);
    // The two lists run in parallel: the bounds and the UID at one index describe the same page.
    InterfacePtr<ISpreadContents>(UIDRef(&dataBase, spread))->SetPages({bounds}, {page});
    const auto layer = dataBase.NewObject<IStringValue>(kLayerBoss);
    layer->Set(ZqString::Literal("Layer 1"));
    InterfacePtr<IPageItemHierarchy>(UIDRef(&dataBase, spread))->AddChild(GetUID(layer));
    return {&dataBase, page};
}

void DeleteSpread(const UIDRef& spread)
{
    IDataBase* dataBase = spread.GetDataBase();
    const InterfacePtr<ISpreadContents> contents(spread);
    const InterfacePtr<IPageItemHierarchy> hierarchy(spread);
    if (!dataBase || !contents || !hierarchy)
        return;
    // Taking the last child each time needs no index bookkeeping. The loop ends because
    // DeletePageItem removes the child from this hierarchy.
    while (hierarchy->GetChildCount() > 0)
        DeletePageItem(UIDRef(dataBase, hierarchy->GetChildUID(hierarchy->GetChildCount() - 1)));
    // Pages are not children of the spread, so the loop above has not reached them. A page without
    // an object has nothing to delete.
    for (const UID page : contents->GetPageUIDs())
        if (page != kInvalidUID)
            dataBase->DeleteUID(page);
    // References go before the object they point to: the contents and the document's list let go
    // first, and the spread itself is deleted last.
    contents->SetPages({}, {});
    if (const InterfacePtr<IDocumentSpreads> spreads(UIDRef(dataBase, dataBase->GetRootUID())); spreads)
        spreads->RemoveSpread(spread.GetUID());
    dataBase->DeleteUID(spread.GetUID());
}

namespace {

/// The classes that may stand under a boss of each class.
bool MayHoldChild(ClassID parent, ClassID child)
{
    if (parent == kSpreadBoss || parent == kMasterSpreadBoss)
        return child == kLayerBoss;
    if (parent == kLayerBoss || parent == kGroupBoss)
        return child == kFrameBoss || child == kGroupBoss;
    // Frames and pages end up here, so a frame that lists even one child makes IsWellFormed fail.
    return false;
}

} // namespace

bool IsWellFormed(IDataBase& dataBase)
{
    const InterfacePtr<IDocumentSpreads> spreads(UIDRef(&dataBase, dataBase.GetRootUID()));
    if (!spreads)
        return false;
    struct Pending {
        UID item;
        /// The groups that it stands in, and itself if it is one.
        int32_t nesting;
    };
    // Shared by spreads, pages, layers and items, so an object reached a second time by whatever
    // route is noticed.
    std::set<UID> seen;
    std::vector<Pending> pending;
    // Each page is an object of its own that stands in its spread, once.
    const auto pagesAreSound = [&dataBase, &seen](UID spread) {
        const InterfacePtr<ISpreadContents> contents(UIDRef(&dataBase, spread));
        for (const UID page : contents->GetPageUIDs()) {
            // A page without an object is given one as the document opens.
            if (page == kInvalidUID)
                continue;
            const InterfacePtr<IPageItemHierarchy> placement(UIDRef(&dataBase, page));
            // The insertion comes last, so a page is recorded only once its class and parent are
            // right. It fails for a page listed twice.
            if (dataBase.GetClass(page) != kPageBoss || !placement || placement->GetParentUID() != spread
                || !seen.insert(page).second)
                return false;
        }
        return true;
    };
    const auto addSpread = [&](UID spread, ClassID spreadClass) {
        // The test for ISpreadContents must stay ahead of pagesAreSound, which uses that interface
        // without testing it.
        if (dataBase.GetClass(spread) != spreadClass || !InterfacePtr<ISpreadContents>(UIDRef(&dataBase, spread))
            || !pagesAreSound(spread))
            return false;
        pending.push_back({spread, 0});
        return true;
    };
    for (int32_t i = 0; i < spreads->GetSpreadCount(); ++i)
        if (!addSpread(spreads->GetNthSpreadUID(i), kSpreadBoss))
            return false;
    if (const InterfacePtr<IMasterSpreadList> masters(UIDRef(&dataBase, dataBase.GetRootUID())); masters)
        for (int32_t i = 0; i < masters->GetMasterSpreadCount(); ++i)
            if (!addSpread(masters->GetNthMasterSpreadUID(i), kMasterSpreadBoss))
                return false;
    while (!pending.empty()) {
        const auto [parent, nesting] = pending.back();
        pending.pop_back();
        const InterfacePtr<IPageItemHierarchy> hierarchy(UIDRef(&dataBase, parent));
        // A child listed twice by one parent passes the parent test below both times, and is
        // caught here when it is taken from the stack again.
        if (!hierarchy || !seen.insert(parent).second)
            return false;
        for (int32_t i = 0; i < hierarchy->GetChildCount(); ++i) {
            const UID child = hierarchy->GetChildUID(i);
            const ClassID childClass = dataBase.GetClass(child);
            const InterfacePtr<IPageItemHierarchy> childHierarchy(UIDRef(&dataBase, child));
            if (!childHierarchy || childHierarchy->GetParentUID() != parent
                || !MayHoldChild(dataBase.GetClass(parent), childClass))
                return false;
            // Only groups add to the depth. A group directly in a layer counts 1 and a frame
            // inside it stays at 1; the 64th nested group passes and the 65th is refused.
            const int32_t childNesting = nesting + (childClass == kGroupBoss ? 1 : 0);
            if (childNesting > kMaxGroupNesting)
                return false;
            pending.push_back({child, childNesting});
        }
    }
    return true;
}

UIDRef FirstSpread(IDataBase& dataBase)
{
    const InterfacePtr<IDocumentSpreads> spreads(UIDRef(&dataBase, dataBase.GetRootUID()));
    return spreads ? UIDRef(&dataBase, spreads->GetNthSpreadUID(0)) : UIDRef();
}

ZqRect PlacedPictureBounds(IDataBase& dataBase, ZqReal width, ZqReal height)
{
    constexpr ZqReal kPlacedMargin = 36;
    // A pixel is a point, as at 72 pixels to the inch, unless the picture is larger than the first page within its
    // margins: then it is made as large as fits there, keeping its shape.
    ZqRect page = kDefaultPage;
    // The default page stands in when there is no first spread to ask or it lists no pages.
    if (const InterfacePtr<ISpreadContents> contents(FirstSpread(dataBase));
        contents && !contents->GetPageBounds().empty())
        page = contents->GetPageBounds().front();
    // The default page of 612 by 792 leaves room for 540 by 720, starting at 36, 36.
    const ZqRect room{page.left + kPlacedMargin, page.top + kPlacedMargin, page.right - kPlacedMargin,
                      page.bottom - kPlacedMargin};
    // Keeps a width or height of zero from becoming a divisor below.
    width = std::max<ZqReal>(width, 1);
    height = std::max<ZqReal>(height, 1);
    // The 1 stops small pictures from being enlarged. In a room of 540 by 720, a picture of 1080
    // by 720 gets min(1, 0.5, 1) and lands as 540 by 360.
    const ZqReal scale = std::min<ZqReal>({1, room.Width() / width, room.Height() / height});
    return ZqRect::FromSize(room.LeftTop(), width * scale, height * scale);
}

UIDRef TargetLayer(IDataBase& dataBase)
{
    const InterfacePtr<IPageItemHierarchy> spread(FirstSpread(dataBase));
    if (!spread || spread->GetChildCount() == 0)
        return {};
    // Children are ordered back to front, so the last one is the front layer.
    return {&dataBase, spread->GetChildUID(spread->GetChildCount() - 1)};
}

namespace {

void VisitChildren(const UIDRef& parent, const std::function<void(const UIDRef&)>& visit)
{
    const InterfacePtr<IPageItemHierarchy> hierarchy(parent);
    if (!hierarchy)
        return;
    // The count and indices are read as the walk goes, and a child's own children after its visit.
    // A visitor that adds, removes or reorders items would make the walk skip or repeat some.
    for (int32_t i = 0; i < hierarchy->GetChildCount(); ++i) {
        const UIDRef child(parent.GetDataBase(), hierarchy->GetChildUID(i));
        visit(child);
        VisitChildren(child, visit);
    }
}

} // namespace

void ForEachPageItem(const UIDRef& spread, const std::function<void(const UIDRef& item)>& visit)
{
    const InterfacePtr<IPageItemHierarchy> layers(spread);
    if (!layers)
        return;
    // Starts below the layers, so a layer itself is not passed to the visitor.
    for (int32_t i = 0; i < layers->GetChildCount(); ++i)
        VisitChildren(UIDRef(spread.GetDataBase(), layers->GetChildUID(i)), visit);
}

int32_t CountPageItems(IDataBase& dataBase)
{
    int32_t count = 0;
    const InterfacePtr<IDocumentSpreads> spreads(UIDRef(&dataBase, dataBase.GetRootUID()));
    // A group of two frames counts as three. Items on master spreads are not counted.
    for (int32_t i = 0; spreads && i < spreads->GetSpreadCount(); ++i)
        ForEachPageItem(UIDRef(&dataBase, spreads->GetNthSpreadUID(i)), [&count](const UIDRef&) { ++count; });
    return count;
}

namespace {

/// No half of a character: every high surrogate is followed by a low one, and no low one stands alone.
bool IsWholeText(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // Pairs are stepped over whole below, so a low surrogate met here has no high one before
        // it.
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // The end of the text is tested first, which keeps the look at the next unit in range.
            // D83D DE00 passes; D83D as the last unit fails.
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                return false;
            ++i;
        }
    }
    return true;
}

} // namespace

bool HasSoundText(IDataBase& dataBase)
{
    bool sound = true;
    const InterfacePtr<IDocumentSpreads> spreads(UIDRef(&dataBase, dataBase.GetRootUID()));
    for (int32_t i = 0; spreads && i < spreads->GetSpreadCount(); ++i)
        ForEachPageItem(UIDRef(&dataBase, spreads->GetNthSpreadUID(i)), [&sound](const UIDRef& item) {
            const InterfacePtr<IFrameContent> content(item);
            // The visitor cannot stop the walk, so after one bad text the rest are visited but no
            // longer scanned.
            if (content && content->GetKind() == IFrameContent::Kind::kText)
                sound = sound && IsWholeText(content->GetContent().GetWideString());
        });
    return sound;
}

UIDRef CreateFrame(const UIDRef& layer, const ZqRect& bounds, IFrameContent::Kind kind, const ZqString& content)
{
    const InterfacePtr<IPageItemHierarchy> parent(layer);
    if (!parent)
        return {};
    IDataBase* dataBase = layer.GetDataBase();
    const UIDRef frame(dataBase, dataBase->NewUID(kFrameBoss));
    // Bounds and content are set before the frame joins its parent, so it is complete once it can
    // be reached from the tree.
    InterfacePtr<IPageItemGeometry>(frame)->SetBoundingBox(bounds);
    InterfacePtr<IFrameContent>(frame)->SetContent(kind, content);
    parent->AddChild(frame.GetUID());
    return frame;
}

namespace {

/// How many groups stand above the item, counting the item if it is one.
int32_t GroupsAround(const UIDRef& item)
{
    int32_t groups = 0;
    // Climbs until an object is not a group, which in a well-formed document is the layer. A layer
    // passed in gives 0.
    for (UIDRef at = item; at.GetDataBase()->GetClass(at.GetUID()) == kGroupBoss;) {
        ++groups;
        const InterfacePtr<IPageItemHierarchy> hierarchy(at);
        at = UIDRef(at.GetDataBase(), hierarchy ? hierarchy->GetParentUID() : kInvalidUID);
    }
    return groups;
}

/// How deep groups nest within the item, counting the item if it is one.
int32_t GroupsWithin(const UIDRef& item)
{
    const InterfacePtr<IPageItemHierarchy> hierarchy(item);
    // A frame gives 0, a group of frames 1, and a group holding such a group 2.
    if (!hierarchy || item.GetDataBase()->GetClass(item.GetUID()) != kGroupBoss)
        return 0;
    int32_t deepest = 0;
    for (int32_t i = 0; i < hierarchy->GetChildCount(); ++i)
        deepest = std::max(deepest, GroupsWithin(UIDRef(item.GetDataBase(), hierarchy->GetChildUID(i))));
    return deepest + 1;
}

} // namespace

UIDRef GroupItems(const UIDList& items)
{
    IDataBase* dataBase = items.GetDataBase();
    const InterfacePtr<IPageItemHierarchy> first(items.GetRef(0));
    if (!first)
        return {};
    const UIDRef parentRef(dataBase, first->GetParentUID());
    const InterfacePtr<IPageItemHierarchy> parent(parentRef);
    if (!parent)
        return {};
    int32_t front = -1;
    int32_t within = 0;
    for (const UID item : items) {
        // An item that is not a child of this parent is expected to answer a negative index, which
        // leaves the front-most position as it was.
        front = std::max(front, parent->GetChildIndex(item));
        within = std::max(within, GroupsWithin(UIDRef(dataBase, item)));
    }
    // Counts the groups above, the new one and the deepest chain inside the items. With 62 above
    // and 1 within, the sum is 64 and passes; with 2 within it is 65. This must come before
    // NewUID, so that a refusal changes nothing.
    if (GroupsAround(parentRef) + 1 + within > kMaxGroupNesting)
        return {};

    const UIDRef group(dataBase, dataBase->NewUID(kGroupBoss));
    // Goes just in front of the front-most item. Grouping A and C of A, B, C, D inserts the group
    // at 3, and once they move in, B, group, D remain.
    parent->AddChild(group.GetUID(), front + 1);
    const InterfacePtr<IPageItemHierarchy> members(group);
    for (const UID item : items)
        if (parent->GetChildIndex(item) >= 0)
            members->AddChild(item);
    return group;
}

void DeletePageItem(const UIDRef& item)
{
    const InterfacePtr<IPageItemHierarchy> hierarchy(item);
    if (!hierarchy)
        return;
    // Children go first, since deleting the group alone would leave them in the database with no
    // way to reach them.
    while (hierarchy->GetChildCount() > 0)
        DeletePageItem(UIDRef(item.GetDataBase(), hierarchy->GetChildUID(hierarchy->GetChildCount() - 1)));
    if (const InterfacePtr<IPageItemHierarchy> parent(UIDRef(item.GetDataBase(), hierarchy->GetParentUID())); parent)
        parent->RemoveChild(item.GetUID());
    item.GetDataBase()->DeleteUID(item.GetUID());
}

} // namespace DocumentModel
