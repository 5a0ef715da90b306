// A document's pages as objects of their own, the commands that add and delete them, and what a layout view shows of
// them.
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/documents/IPlacedPicture.h"
#include "host/layout/LayoutView.h"
#include "host/selection/PlaceGun.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IFrameFitting.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPageList.h"
#include "hostlib/document/IPreviewMode.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/document/PageCommands.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/observers/LazyNotificationData.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/graphics/IViewScale.h"
#include "tests/support/HostDocumentTest.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class PagesTest : public HostDocumentTest {
protected:
    PagesTest() { OpenDocument(); }

    [[nodiscard]] UIDRef Root() const { return {dataBase_, dataBase_->GetRootUID()}; }
    [[nodiscard]] InterfacePtr<IPageList> Pages() const { return InterfacePtr<IPageList>(Root()); }
    [[nodiscard]] UIDRef Page(int32_t index) const { return {dataBase_, Pages()->GetNthPageUID(index)}; }
    [[nodiscard]] int32_t SpreadCount() const { return InterfacePtr<IDocumentSpreads>(Root())->GetSpreadCount(); }
    [[nodiscard]] UID SpreadOf(const UIDRef& page) const { return Utils<IDocumentPageUtils>()->GetSpreadOfPage(page); }
    void Undo() { FromSession<IUndoHistory>()->Undo(1, Root()); }
    void Redo() { FromSession<IUndoHistory>()->Redo(1, Root()); }
    /// Processes a command of the view on this view.
    ErrorCode ShowPage(const UIDRef& page)
    {
        auto command = CmdUtils::CreateCommand(kShowPageCmdBoss);
        InterfacePtr<IViewCmdData>(command.get())->Set(Root(), view_->GetBoss());
        SetData<IObjectReferenceValue>(command.get(), page);
        command->SetItemList(UIDList(page));
        return CmdUtils::ProcessCommand(command);
    }
};

/// What a view's regular observers hear under its scale's protocol.
class ShownListener final : public CObserver {
public:
    using CObserver::CObserver;
    void Update(ClassID change, ISubject*, ZqIID protocol, void*) override
    {
        if (protocol == IViewScale::kIID)
            heard.push_back(ToNumber(change));
    }
    void LazyUpdate(ISubject*, ZqIID, const LazyNotificationData* data) override
    {
        std::vector<UID> added;
        std::vector<UID> removed;
        if (const auto* list = dynamic_cast<const ListLazyNotificationData<UID>*>(data))
            list->BreakoutChanges(&added, &removed, nullptr);
        lazyAdded += static_cast<int32_t>(added.size());
    }
    std::vector<uint32_t> heard;
    int32_t lazyAdded = 0;
};
constexpr auto kShownListenerClass = IdFromName<ClassID>("PagesTestShownListener");
const BossClass kShownListenerBoss{kShownListenerClass, {Implementation<ShownListener>()}};

TEST_F(PagesTest, PagesAreObjectsThatKeepTheirPlaceWhilePagesComeAndGoAroundThem)
{
    ASSERT_EQ(Pages()->GetPageCount(), 1);
    const UIDRef first = Page(0);
    EXPECT_EQ(dataBase_->GetClass(first.GetUID()), kPageBoss);
    EXPECT_EQ(SpreadOf(first), view_->GetSpread().GetUID());

    // One page beside the first in its spread, and one in a spread of its own after it.
    FrameCommands::AddPage(view_->GetSpread());
    const UIDRef beside = Page(1);
    const UIDRef after = FrameCommands::InsertPageAfter(first);
    ASSERT_TRUE(after.GetDataBase());
    EXPECT_EQ(SpreadCount(), 2);
    EXPECT_EQ(SpreadOf(beside), SpreadOf(first));
    EXPECT_NE(SpreadOf(after), SpreadOf(first));
    // In spread order: the new spread stands after the first page's spread.
    EXPECT_EQ(Pages()->GetPageCount(), 3);
    EXPECT_EQ(Pages()->GetPageIndex(after.GetUID()), 2);
    EXPECT_EQ(Pages()->GetPageIndex(first.GetUID()), 0);

    // Deleting the page beside keeps the others; deleting the one alone in its spread takes the spread too.
    EXPECT_EQ(FrameCommands::DeletePages(UIDList(beside)), kSuccess);
    EXPECT_FALSE(dataBase_->IsValidUID(beside.GetUID()));
    EXPECT_EQ(InterfacePtr<ISpreadContents>(UIDRef(dataBase_, SpreadOf(first)))->GetPageBounds().size(), 1u);
    const UID lone = SpreadOf(after);
    EXPECT_EQ(FrameCommands::DeletePages(UIDList(after)), kSuccess);
    EXPECT_EQ(SpreadCount(), 1);
    EXPECT_FALSE(dataBase_->IsValidUID(lone));

    // The last page stays.
    EXPECT_NE(FrameCommands::DeletePages(UIDList(first)), kSuccess);
    EXPECT_EQ(Pages()->GetPageCount(), 1);
    // Neither a page of no document nor another object is deleted as one.
    EXPECT_NE(FrameCommands::DeletePages(UIDList(view_->GetSpread())), kSuccess);

    // Each was one step; undone, the pages come back with their own objects.
    Undo();
    Undo();
    EXPECT_EQ(Pages()->GetPageCount(), 3);
    EXPECT_EQ(Pages()->GetNthPageUID(1), beside.GetUID());
    EXPECT_EQ(Pages()->GetNthPageUID(2), after.GetUID());
    EXPECT_TRUE(DocumentModel::IsWellFormed(*dataBase_));
}

TEST_F(PagesTest, TheViewShowsAPageAndTellsWhenThePageOrSpreadItShowsIsAnother)
{
    const UIDRef first = Page(0);
    const UIDRef second = FrameCommands::InsertPageAfter(first);
    const InterfacePtr<ShownListener> listener = CreateObject<ShownListener>(kShownListenerClass);
    const InterfacePtr<ISubject> subject(view_->GetBoss());
    subject->AttachObserver(listener.get(), IViewScale::kIID);

    EXPECT_EQ(view_->CurrentVisiblePage(), first);
    EXPECT_EQ(ShowPage(second), kSuccess);
    EXPECT_EQ(view_->GetSpread().GetUID(), SpreadOf(second));
    EXPECT_EQ(view_->CurrentVisiblePage(), second);
    EXPECT_THAT(listener->heard, ElementsAre(1953u, 1949u));
    // Showing the same page again tells nothing; it makes no step of the history.
    EXPECT_EQ(ShowPage(second), kSuccess);
    EXPECT_EQ(listener->heard.size(), 2u);
    EXPECT_EQ(FromSession<IUndoHistory>()->GetUndoStepName(0, Root()).GetUTF8String(), "Add Page");

    // The shown page deleted, the view shows the spread that stands where its spread stood.
    EXPECT_EQ(FrameCommands::DeletePages(UIDList(second)), kSuccess);
    EXPECT_EQ(view_->CurrentVisiblePage(), first);
    Undo();
    EXPECT_EQ(ShowPage(second), kSuccess);
    // Undoing the page's insertion takes the view back too.
    Undo();
    EXPECT_EQ(view_->CurrentVisiblePage(), first);
    subject->DetachObserver(listener.get(), IViewScale::kIID);
}

TEST_F(PagesTest, ANewMasterSpreadTakesTheFirstSpreadsPagesAndTheFirstFreeName)
{
    FrameCommands::AddPage(view_->GetSpread());
    const auto masters = InterfacePtr<IMasterSpreadList>(Root());
    const UIDRef a = FrameCommands::NewMasterSpread(Root());
    ASSERT_TRUE(a.GetDataBase());
    EXPECT_EQ(FromSession<IUndoHistory>()->GetUndoStepName(0, Root()).GetUTF8String(), "New Master Spread");
    EXPECT_EQ(masters->GetMasterSpreadIndex(a.GetUID()), 0);
    EXPECT_TRUE(InterfacePtr<IMasterSpreadMark>(a));
    EXPECT_EQ(InterfacePtr<IStringValue>(a)->Get().GetUTF8String(), "A-Master");
    // Two pages side by side, as the first spread has them, and a layer for their items; no page of the document.
    EXPECT_EQ(InterfacePtr<ISpreadContents>(a)->GetPageBounds(),
              InterfacePtr<ISpreadContents>(view_->GetSpread())->GetPageBounds());
    EXPECT_EQ(InterfacePtr<IPageItemHierarchy>(a)->GetChildCount(), 1);
    EXPECT_EQ(Pages()->GetPageCount(), 2);
    EXPECT_TRUE(DocumentModel::IsWellFormed(*dataBase_));

    // The next takes the next free letter; one whose name was taken by another is skipped.
    const UIDRef b = FrameCommands::NewMasterSpread(Root());
    InterfacePtr<IStringValue>(b)->Set(ZqString::Literal("C-Master"));
    const UIDRef next = FrameCommands::NewMasterSpread(Root());
    EXPECT_EQ(InterfacePtr<IStringValue>(next)->Get().GetUTF8String(), "B-Master");
    EXPECT_EQ(masters->GetMasterSpreadCount(), 3);

    // Its lazy observers hear which came; undone, it goes.
    const InterfacePtr<ShownListener> lazy = CreateObject<ShownListener>(kShownListenerClass);
    const InterfacePtr<ISubject> subject(Root());
    subject->AttachObserver(lazy.get(), IMasterSpreadList::kIID, Attachment::kLazy);
    (void)FrameCommands::NewMasterSpread(Root());
    DeliverLazyNotifications();
    EXPECT_EQ(lazy->lazyAdded, 1);
    subject->DetachObserver(lazy.get(), IMasterSpreadList::kIID, Attachment::kLazy);
    Undo();
    Undo();
    EXPECT_EQ(masters->GetMasterSpreadCount(), 2);
    EXPECT_FALSE(dataBase_->IsValidUID(next.GetUID()));
}

TEST_F(PagesTest, ThePlaceGunHoldsCopiesOfItsSpreadsItemsUntilAClickPutsThemDown)
{
    const UIDRef layer = DocumentModel::TargetLayer(*dataBase_);
    const UIDRef picture = FrameCommands::PlacePicture(layer, {36, 36, 156, 116}, ZqString::Literal("lake.png"),
                                                       std::string("\x89PNG picture bytes"));
    ASSERT_TRUE(picture.GetDataBase());
    InterfacePtr<IFrameFitting>(picture)->SetFitting(IFrameFitting::Fitting::kFitProportionally);
    const UIDRef text =
        FrameCommands::CreateFrame(layer, {200, 50, 300, 100}, IFrameContent::Kind::kText, ZqString::Literal("Tide"));
    EXPECT_FALSE(PlaceGun::Load(UIDList(dataBase_)));
    EXPECT_FALSE(PlaceGun::IsLoaded(*dataBase_));

    ASSERT_TRUE(PlaceGun::Load(UIDList(dataBase_, {picture.GetUID(), text.GetUID()})));
    EXPECT_TRUE(PlaceGun::IsLoaded(*dataBase_));
    EXPECT_TRUE(InterfacePtr<IPlaceGunState>(Root())->IsLoadedFrom(view_->GetSpread().GetUID()));
    // Copies: what happens to the items afterwards does not change what the gun holds.
    InterfacePtr<IFrameContent>(text)->SetContent(IFrameContent::Kind::kText, ZqString::Literal("Changed"));

    const int32_t steps = FromSession<IUndoHistory>()->GetUndoStepCount(Root());
    const UIDList placed = PlaceGun::PlaceAt(view_->GetSpread(), {300, 400});
    ASSERT_EQ(placed.Length(), 2);
    EXPECT_EQ(FromSession<IUndoHistory>()->GetUndoStepCount(Root()), steps + 1);
    EXPECT_EQ(FromSession<IUndoHistory>()->GetUndoStepName(0, Root()).GetUTF8String(), "Place");
    // Their top left corner where the click was, each as far from it as before; the picture with its bytes and fitting.
    const auto boundsOf = [](const UIDRef& item) { return InterfacePtr<IPageItemGeometry>(item)->GetBoundingBox(); };
    EXPECT_EQ(boundsOf(placed.GetRef(0)), (ZqRect{300, 400, 420, 480}));
    EXPECT_EQ(boundsOf(placed.GetRef(1)), (ZqRect{464, 414, 564, 464}));
    EXPECT_EQ(InterfacePtr<IPlacedPicture>(placed.GetRef(0))->GetBytes(), "\x89PNG picture bytes");
    EXPECT_EQ(InterfacePtr<IFrameFitting>(placed.GetRef(0))->GetFitting(), IFrameFitting::Fitting::kFitProportionally);
    EXPECT_EQ(InterfacePtr<IFrameContent>(placed.GetRef(1))->GetContent().GetUTF8String(), "Tide");

    // Put down once, the gun is empty again.
    EXPECT_FALSE(PlaceGun::IsLoaded(*dataBase_));
    EXPECT_FALSE(InterfacePtr<IPlaceGunState>(Root())->IsLoadedFrom(view_->GetSpread().GetUID()));
    EXPECT_TRUE(PlaceGun::PlaceAt(view_->GetSpread(), {0, 0}).IsEmpty());
    Undo();
    EXPECT_FALSE(dataBase_->IsValidUID(placed.At(0)));

    // Unloaded by hand, it holds nothing and no spread.
    ASSERT_TRUE(PlaceGun::Load(UIDList(text)));
    PlaceGun::Unload(*dataBase_);
    EXPECT_FALSE(PlaceGun::IsLoaded(*dataBase_));
    EXPECT_FALSE(InterfacePtr<IPlaceGunState>(Root())->IsLoadedFrom(view_->GetSpread().GetUID()));
}

TEST_F(PagesTest, PreviewIsTheViewsOwnAndANewViewStartsWithThePreference)
{
    auto command = CmdUtils::CreateCommand(kSetPreviewModeCmdBoss);
    InterfacePtr<IViewCmdData>(command.get())->Set(Root(), view_->GetBoss());
    InterfacePtr<IPreviewMode>(command.get())->SetPreview(true);
    EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
    EXPECT_TRUE(InterfacePtr<IPreviewMode>(view_->GetBoss())->IsPreview());
    EXPECT_EQ(FromSession<IUndoHistory>()->GetUndoStepCount(Root()), 0);

    const auto preference = FromWorkspace<IPreviewMode>();
    ASSERT_TRUE(preference);
    EXPECT_FALSE(preference->IsPreview());
    preference->SetPreview(true);
    auto other = lumoui::MakeRef<LayoutView>();
    other->ShowDocument(document_);
    EXPECT_TRUE(other->IsPreview());
    preference->SetPreview(false);
}

TEST_F(PagesTest, ADocumentSavedBeforePagesWereObjectsGetsThemAsItOpens)
{
    const TempFolder folder;
    const TyFile file(folder.Path() / "old.tysd");
    // As such a document was: a spread of two pages' bounds and no objects for them.
    const UIDRef spread = view_->GetSpread();
    const UID page = Pages()->GetNthPageUID(0);
    InterfacePtr<ISpreadContents>(spread)->SetPages({{0, 0, 612, 792}, {648, 0, 1260, 792}}, {});
    dataBase_->DeleteUID(page);
    ASSERT_EQ(list_->SaveAs(*document_, file), kSuccess);
    list_->CloseAll();
    view_ = nullptr;

    const auto opened = list_->Open(file);
    ASSERT_TRUE(opened.document);
    IDataBase* dataBase = DocumentList::DataBaseOf(*opened.document);
    const InterfacePtr<IPageList> pages(UIDRef(dataBase, dataBase->GetRootUID()));
    ASSERT_EQ(pages->GetPageCount(), 2);
    EXPECT_EQ(dataBase->GetClass(pages->GetNthPageUID(1)), kPageBoss);
    EXPECT_FALSE(opened.document->IsModified());
}

TEST_F(PagesTest, ADocumentWhosePagesAreNotPagesOfTheirSpreadIsRefused)
{
    const UIDRef spread = view_->GetSpread();
    const auto contents = InterfacePtr<ISpreadContents>(spread);
    const UID page = Pages()->GetNthPageUID(0);
    const UID layer = InterfacePtr<IPageItemHierarchy>(spread)->GetChildUID(0);
    const std::vector<std::pair<const char*, std::vector<UID>>> damaged{
        {"a layer as a page", {layer}},
        {"the same page twice", {page, page}},
        {"no object at all", {UID{999999}}},
    };
    for (const auto& [what, uids] : damaged) {
        SCOPED_TRACE(what);
        contents->SetPages(std::vector<ZqRect>(uids.size(), ZqRect{0, 0, 612, 792}), uids);
        EXPECT_FALSE(DocumentModel::IsWellFormed(*dataBase_));
    }
    contents->SetPages({{0, 0, 612, 792}}, {page});
    EXPECT_TRUE(DocumentModel::IsWellFormed(*dataBase_));
}

} // namespace
