/*
 * Exercises documents from their creation through edits, undo, saving, reopening, recovery copies
 * and refusal of damaged files. The fixture registers the host module in a fresh execution
 * context, and the tests then reach documents through the document list, which hands out plain
 * pointers and closes them. Edits made through FrameCommands are expected as named undo steps,
 * while DocumentModel is used to build content directly. Most comparisons rest on Describe, which
 * turns the spreads and items of a database into text, so that two states can be compared as
 * strings. Two small observers record announcements, and ForceHierarchy writes item trees that the
 * normal calls would not produce.
 */
#include "host/documents/DocumentBosses.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/DocumentRecords.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/documents/IGeneratedImageRecord.h"
#include "host/documents/PageItemHierarchy.h"
#include "host/documents/RecoveryCopies.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentLog.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPlugInReferences.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugInList.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/streams/StreamErrors.h"
#include "hostlib/streams/StreamUtil.h"
#include "tests/support/TempFolder.h"

#include <cairo.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;
using Kind = IFrameContent::Kind;

/// Hears what the document list announces.
class ListObserver final : public CObserver {
public:
    // The class ID is derived from the name, so the name must differ from that of the other
    // observer below.
    static constexpr auto kBoss = IdFromName<ClassID>("DocumentListObserverBoss");
    using CObserver::CObserver;

    void Update(ClassID change, ISubject*, ZqIID, void* changedBy) override
    {
        // The cast relies on the list passing an IDocument as changedBy with its messages. The
        // name is taken as a string at once, so the record stays readable after the document has
        // been closed.
        heard.emplace_back(change, static_cast<IDocument*>(changedBy)->GetName().GetUTF8String());
    }

    std::vector<std::pair<ClassID, std::string>> heard;
};

// Binds the class ID to the implementation, which lets CreateObject make the observer from its ID.
// One test also uses this ID as the root of a database that is no document.
const BossClass kListObserver{ListObserver::kBoss, {Implementation<ListObserver>()}};

/// Hears the changes that a document announces of itself.
class DocumentChanges final : public CObserver {
public:
    static constexpr auto kBoss = IdFromName<ClassID>("DocumentChangesObserverBoss");
    using CObserver::CObserver;

    // Keeps just the kind of change, since this observer is attached to a single document.
    void Update(ClassID change, ISubject*, ZqIID, void*) override { heard.push_back(change); }

    std::vector<ClassID> heard;
};

const BossClass kDocumentChanges{DocumentChanges::kBoss, {Implementation<DocumentChanges>()}};

/// Everything that is saved of a document, as text: spreads, pages, layers and items in stacking order.
std::string Describe(IDataBase& dataBase)
{
    // UIDs are part of the text, so two documents match only if their items were also numbered
    // alike. The document's name, its log and the records of generated pictures are left out, and
    // tests that care about those check them separately.
    std::ostringstream text;
    const InterfacePtr<IDocumentSpreads> spreads(UIDRef(&dataBase, dataBase.GetRootUID()));
    for (int32_t s = 0; s < spreads->GetSpreadCount(); ++s) {
        const UIDRef spread(&dataBase, spreads->GetNthSpreadUID(s));
        for (const ZqRect& page : InterfacePtr<ISpreadContents>(spread)->GetPageBounds())
            text << "page " << page.left << ',' << page.top << ',' << page.right << ',' << page.bottom << '\n';
        // The walk reaches groups as well as what they hold. The parent's UID is printed with each
        // item, which is how a change of layer or group shows up.
        DocumentModel::ForEachPageItem(spread, [&](const UIDRef& item) {
            const ZqRect box = InterfacePtr<IPageItemGeometry>(item)->GetBoundingBox();
            const InterfacePtr<IPageItemHierarchy> hierarchy(item);
            text << uint32_t(item.GetUID()) << " in " << uint32_t(hierarchy->GetParentUID()) << " at " << box.left
                 << ',' << box.top << ',' << box.right << ',' << box.bottom;
            // An item without this interface ends after its box, so its line has no kind.
            if (const InterfacePtr<IFrameContent> content(item); content)
                text << " kind " << int(content->GetKind()) << ' ' << content->GetContent();
            text << '\n';
        });
    }
    return text.str();
}

/// The sample document: a spread of two facing pages with a heading, two columns of text, a captioned picture grouped
/// with its caption, an empty frame waiting for content, and a note left on the pasteboard.
void BuildSample(IDocument* document)
{
    // The order of these calls matters: Describe prints UIDs, and the stored sample is compared
    // with a freshly built one. Adding, dropping or reordering a call means that the sample must
    // be written again.
    IDataBase& dataBase = *DocumentList::DataBaseOf(*document);
    const UIDRef spread = DocumentModel::FirstSpread(dataBase);
    // The pages share the edge at x = 612, so a frame on the right page has 612 added to its x:
    // the left margin of 54 becomes 666, and the right edge of 558 becomes 1170.
    InterfacePtr<ISpreadContents>(spread)->SetPageBounds({{0, 0, 612, 792}, {612, 0, 1224, 792}});
    const UIDRef layer = DocumentModel::TargetLayer(dataBase);
    const auto text = [&](const ZqRect& box, const char* words) {
        return DocumentModel::CreateFrame(layer, box, Kind::kText, ZqString::Literal(words));
    };
    text({54, 54, 558, 130}, "Harbour Days: a weekend by the water");
    // The two columns are equally wide, 297 - 54 = 243 and 558 - 315 = 243, with a gap of 18
    // between them.
    text({54, 150, 297, 738},
         "The ferries start at seven. By the time the fish market opens, the quay is already loud with gulls, "
         "hand carts and the first coffee of the day. Walk east along the sea wall to the lighthouse; the path is "
         "flat and takes about forty minutes.");
    text({315, 150, 558, 738},
         "In the afternoon the light turns gold over the moorings. Boat tours leave from pier three every hour, and "
         "the harbour museum stays open late on Saturdays, with free entry after six.");
    // The frame is 504 by 336, the same 3 to 2 proportion as the 480 by 320 picture that
    // WriteSamplePicture draws. The content is just the file's name.
    const UIDRef picture =
        DocumentModel::CreateFrame(layer, {666, 54, 1170, 390}, Kind::kPicture, ZqString::Literal("harbour.png"));
    const UIDRef caption = text({666, 398, 1170, 430}, "The old harbour at dawn.");
    // The group is an item of its own. With it the recipe makes eight: heading, two columns,
    // picture, caption, group, empty frame and note.
    DocumentModel::GroupItems(UIDList(&dataBase, {picture.GetUID(), caption.GetUID()}));
    DocumentModel::CreateFrame(layer, {666, 460, 1170, 738});
    // Starts at x = 1240, beyond the right page's edge at 1224, so it lies on neither page.
    text({1240, 54, 1350, 160}, "Note: check the ferry times before printing.");
}

/// A calm picture for the sample: sky, sea and a pier, drawn rather than photographed.
void WriteSamplePicture(const std::filesystem::path& file)
{
    // Shapes are painted from back to front, and each fill covers what is already there, so the
    // order of the steps below is the order of depth.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 480, 320);
    cairo_t* cairo = cairo_create(surface);
    // The gradient runs from y = 0 to 200, where the sea begins.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 200);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.98, 0.80, 0.60);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.99, 0.93, 0.82);
    cairo_set_source(cairo, sky);
    cairo_paint(cairo);
    cairo_set_source_rgb(cairo, 0.20, 0.40, 0.55);
    cairo_rectangle(cairo, 0, 200, 480, 120);
    cairo_fill(cairo);
    cairo_set_source_rgb(cairo, 1, 0.95, 0.80);
    // The sun reaches down to 170 + 36 = 206, six pixels into the sea. It shows there because it
    // is painted after the sea.
    cairo_arc(cairo, 330, 170, 36, 0, 2 * M_PI);
    cairo_fill(cairo);
    cairo_set_source_rgb(cairo, 0.25, 0.20, 0.18);
    cairo_rectangle(cairo, 40, 190, 220, 14);
    // Posts stand at x = 50, 90 and so on to 250, each 8 wide, so the last ends at 258, still
    // under the deck that ends at 260. They begin at y = 204, where the deck stops.
    for (int post = 0; post < 6; ++post)
        cairo_rectangle(cairo, 50 + post * 40, 204, 8, 50);
    // The deck and the posts have gathered in one path, so a single fill paints them all.
    cairo_fill(cairo);
    cairo_surface_write_to_png(surface, file.c_str());
    cairo_pattern_destroy(sky);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

// Gives each test its own context, document list, history and folder. The order of the members
// matters: they are set up from top to bottom, so the module is registered before the list and the
// history are fetched, and they are destroyed in reverse, the context last.
class DocumentsTest : public testing::Test {
protected:
    // The body of the destructor runs before any member is destroyed, so documents that a test
    // left open are closed while the context and the folder still exist.
    ~DocumentsTest() override { list_->CloseAll(); }

    IDataBase& DataBase(IDocument* document) { return *DocumentList::DataBaseOf(*document); }
    UIDRef Layer(IDocument* document) { return DocumentModel::TargetLayer(DataBase(document)); }
    UIDRef DocumentRef(IDocument* document) { return {&DataBase(document), GetUID(document)}; }

    /// Three frames, one of each kind, the last two grouped.
    void Fill(IDocument* document)
    {
        // Adds four items in total, as the group counts too, and a second call adds four more. The
        // frames go through FrameCommands and so leave the document modified, which many tests use
        // as their unsaved change.
        const UIDRef layer = Layer(document);
        FrameCommands::CreateFrame(layer, {10, 10, 100, 60});
        const UIDRef text =
            FrameCommands::CreateFrame(layer, {20, 100, 300, 200}, Kind::kText, ZqString::Literal("Hello, pages"));
        const UIDRef picture =
            FrameCommands::CreateFrame(layer, {320, 100, 500, 300}, Kind::kPicture, ZqString::Literal("sea.png"));
        DocumentModel::GroupItems(UIDList(layer.GetDataBase(), {text.GetUID(), picture.GetUID()}));
    }

    std::vector<std::string> UndoNames(IDocument* document)
    {
        // Step 0 is the latest one, so the names come newest first.
        std::vector<std::string> names;
        for (int32_t i = 0; i < history_->GetUndoStepCount(DocumentRef(document)); ++i)
            names.push_back(history_->GetUndoStepName(i, DocumentRef(document)).GetUTF8String());
        return names;
    }

    ExecutionContext context_;
    // The comma expression drops the result of the call and stores true. The member exists so that
    // the registration happens at this point of the construction, after context_ and before list_.
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
    InterfacePtr<IUndoHistory> history_ = FromSession<IUndoHistory>();
    TempFolder folder_;
};

TEST_F(DocumentsTest, ANewDocumentHasOnePageAndOneEmptyLayerAndNothingToSave)
{
    IDocument* first = list_->New();
    IDocument* second = list_->New();

    // Unsaved documents are numbered within the session, and the number goes up with each new one.
    EXPECT_EQ(first->GetName().GetUTF8String(), "Untitled-1");
    EXPECT_EQ(second->GetName().GetUTF8String(), "Untitled-2");
    EXPECT_EQ(list_->GetDocCount(), 2);
    // One line for the page and none after it means that there are no items. The layer does not
    // show in this text, so it is checked on the next line.
    EXPECT_EQ(Describe(DataBase(first)), "page 0,0,612,792\n");
    EXPECT_TRUE(Layer(first));
    EXPECT_FALSE(first->IsModified());
    // Making the page and the layer is not an edit that can be taken back.
    EXPECT_FALSE(history_->CanUndo(DocumentRef(first)));
}

TEST_F(DocumentsTest, FrameEditsAreNamedStepsThatUndoToTheUnmodifiedDocumentAndRedo)
{
    IDocument* document = list_->New();
    const std::string empty = Describe(DataBase(document));
    const UIDRef frame =
        FrameCommands::CreateFrame(Layer(document), {10, 10, 110, 60}, Kind::kText, ZqString::Literal("words"));
    ASSERT_TRUE(frame);
    // Moves the box from {10, 10, 110, 60} to {15, 5, 115, 55}. The resize that follows keeps that
    // upper left corner and stretches the other one.
    ASSERT_EQ(FrameCommands::MoveItems(UIDList(frame), {5, -5}), kSuccess);
    ASSERT_EQ(FrameCommands::ResizeItem(frame, {15, 5, 215, 105}), kSuccess);
    // Taken before the deletion, to have a state from the middle of the history to compare with.
    const std::string edited = Describe(DataBase(document));
    ASSERT_EQ(FrameCommands::DeleteItems(UIDList(frame)), kSuccess);

    EXPECT_EQ(UndoNames(document), (std::vector<std::string>{"Delete", "Resize", "Move", "Create Frame"}));
    EXPECT_EQ(DocumentModel::CountPageItems(DataBase(document)), 0);
    EXPECT_TRUE(document->IsModified());

    history_->Undo(1, DocumentRef(document));
    EXPECT_EQ(Describe(DataBase(document)), edited);
    // One step is undone already, so three more take back Resize, Move and Create Frame.
    history_->Undo(3, DocumentRef(document));
    EXPECT_EQ(Describe(DataBase(document)), empty);
    // The modified state follows the history: back at the starting point there is nothing to save,
    // although steps can still be redone.
    EXPECT_FALSE(document->IsModified());

    // Redoes all but the deletion, so the frame is there again with its last box.
    history_->Redo(3, DocumentRef(document));
    EXPECT_EQ(Describe(DataBase(document)), edited);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(DocumentsTest, EachDocumentHasAHistoryOfItsOwn)
{
    IDocument* first = list_->New();
    IDocument* second = list_->New();
    FrameCommands::CreateFrame(Layer(first), {0, 0, 10, 10});
    FrameCommands::CreateFrame(Layer(second), {0, 0, 10, 10});
    FrameCommands::CreateFrame(Layer(second), {20, 0, 30, 10});

    // Undoes in the first document although the latest edits were made in the second, so the step
    // must be looked up by document and not by time.
    history_->Undo(1, DocumentRef(first));
    EXPECT_EQ(DocumentModel::CountPageItems(DataBase(first)), 0);
    EXPECT_EQ(DocumentModel::CountPageItems(DataBase(second)), 2);
    EXPECT_EQ(history_->GetUndoStepCount(DocumentRef(second)), 2);
}

TEST_F(DocumentsTest, RefusedEditsChangeNothing)
{
    IDocument* document = list_->New();
    const UIDRef frame = FrameCommands::CreateFrame(Layer(document), {10, 10, 110, 60});
    const std::string before = Describe(DataBase(document));

    // Left and right are both 50, so the box has no width and is refused.
    EXPECT_NE(FrameCommands::ResizeItem(frame, {50, 50, 50, 90}), kSuccess);
    // A layer reference without a valid UID gives back an empty reference instead of a frame.
    EXPECT_FALSE(FrameCommands::CreateFrame(UIDRef(&DataBase(document), kInvalidUID), {0, 0, 10, 10}));
    EXPECT_EQ(Describe(DataBase(document)), before);
    // The step of the first, valid frame is alone in the history, so a refused edit does not leave
    // an empty step behind either.
    EXPECT_EQ(UndoNames(document), std::vector<std::string>{"Create Frame"});
}

TEST_F(DocumentsTest, AGroupSpansItsChildrenAndResizingItScalesThem)
{
    IDocument* document = list_->New();
    const UIDRef layer = Layer(document);
    const UIDRef a = FrameCommands::CreateFrame(layer, {0, 0, 10, 10});
    // Made between the two frames that are grouped, so that the place the group takes among the
    // layer's children can be told: the children are a, back, b before it and back, group after
    // it.
    const UIDRef back = FrameCommands::CreateFrame(layer, {500, 500, 510, 510});
    const UIDRef b = FrameCommands::CreateFrame(layer, {30, 20, 40, 40});
    const UIDRef group = DocumentModel::GroupItems(UIDList(layer.GetDataBase(), {a.GetUID(), b.GetUID()}));

    const InterfacePtr<IPageItemHierarchy> layerItems(layer);
    ASSERT_EQ(layerItems->GetChildCount(), 2);
    EXPECT_EQ(layerItems->GetChildUID(0), back.GetUID()); // The group stands where its front-most member stood.
    EXPECT_EQ(layerItems->GetChildUID(1), group.GetUID());
    // The smallest box around {0, 0, 10, 10} and {30, 20, 40, 40}.
    EXPECT_EQ(InterfacePtr<IPageItemGeometry>(group)->GetBoundingBox(), (ZqRect{0, 0, 40, 40}));

    // The group grows from 40 by 40 to 80 by 80, a factor of 2 from its upper left corner. For b
    // the left edge becomes 100 + 2 * 30 = 160 and the top 100 + 2 * 20 = 140.
    ASSERT_EQ(FrameCommands::ResizeItem(group, {100, 100, 180, 180}), kSuccess);
    EXPECT_EQ(InterfacePtr<IPageItemGeometry>(b)->GetBoundingBox(), (ZqRect{160, 140, 180, 180}));

    ASSERT_EQ(FrameCommands::DeleteItems(UIDList(group)), kSuccess);
    // Deleting a group deletes its members with it, and just the ungrouped frame is left to count.
    EXPECT_FALSE(DataBase(document).IsValidUID(a.GetUID()));
    EXPECT_EQ(DocumentModel::CountPageItems(DataBase(document)), 1);
    history_->Undo(1, DocumentRef(document));
    EXPECT_EQ(DocumentModel::CountPageItems(DataBase(document)), 4); // The group and its two.
}

TEST_F(DocumentsTest, AnItemMovesOnceHoweverOftenItOrItsGroupIsListed)
{
    IDocument* document = list_->New();
    const UIDRef layer = Layer(document);
    const UIDRef a = FrameCommands::CreateFrame(layer, {0, 0, 10, 10});
    const UIDRef b = FrameCommands::CreateFrame(layer, {30, 20, 40, 40});
    const UIDRef alone = FrameCommands::CreateFrame(layer, {100, 100, 110, 110});
    const UIDRef group = DocumentModel::GroupItems(UIDList(layer.GetDataBase(), {a.GetUID(), b.GetUID()}));

    // Lists a both by itself and through its group, and the lone frame twice. Moving entry by
    // entry would shift each of these by 10 instead of 5.
    const UIDList items(layer.GetDataBase(), {a.GetUID(), group.GetUID(), alone.GetUID(), alone.GetUID()});
    ASSERT_EQ(FrameCommands::MoveItems(items, {5, 5}), kSuccess);
    EXPECT_EQ(InterfacePtr<IPageItemGeometry>(a)->GetBoundingBox(), (ZqRect{5, 5, 15, 15}));
    // Is not listed itself and moves with its group.
    EXPECT_EQ(InterfacePtr<IPageItemGeometry>(b)->GetBoundingBox(), (ZqRect{35, 25, 45, 45}));
    EXPECT_EQ(InterfacePtr<IPageItemGeometry>(alone)->GetBoundingBox(), (ZqRect{105, 105, 115, 115}));
}

TEST_F(DocumentsTest, ASavedDocumentReopensTheSameAndUnmodified)
{
    IDocument* document = list_->New();
    Fill(document);
    const std::string saved = Describe(DataBase(document));
    const TyFile file(folder_ / "letters.tysd");
    ASSERT_EQ(list_->SaveAs(*document, file), kSuccess);
    // Saving under a new name clears the modified state and renames the document after the file.
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetName().GetUTF8String(), "letters.tysd");
    list_->Close(*document);

    const auto reopened = list_->Open(file);
    ASSERT_TRUE(reopened.document);
    EXPECT_EQ(Describe(DataBase(reopened.document)), saved);
    EXPECT_EQ(DocumentModel::CountPageItems(DataBase(reopened.document)), 4);
    EXPECT_FALSE(reopened.document->IsModified());
    // A file that is already open gives back the same document, not a second one that could save
    // over the first.
    EXPECT_EQ(list_->Open(file).document, reopened.document);
    // The folder has to exist for the path through it to lead anywhere on disk.
    fs::create_directory(folder_ / "sub");
    // The spelling of the path differs but the file is the same, so files must be compared by
    // where they lead.
    EXPECT_EQ(list_->Open(TyFile(folder_ / "sub/../letters.tysd")).document, reopened.document);
    EXPECT_EQ(list_->GetDocCount(), 1);
}

TEST_F(DocumentsTest, GeneratedPicturesFillAFrameInStepsThatUndoAndAreSavedWithTheDocument)
{
    using Picture = IGeneratedImageRecord::Picture;
    IDocument* document = list_->New();
    const UIDRef frame = FrameCommands::CreateFrame(Layer(document), {10, 10, 110, 60});
    const UIDRef text =
        FrameCommands::CreateFrame(Layer(document), {10, 100, 110, 160}, Kind::kText, ZqString::Literal("words"));
    const std::vector<Picture> pictures{{1, "generated:f/1", "one"}, {2, "generated:f/2", "two"}};
    // Both helpers fetch the interface from the item at each call, so they also serve for frames
    // of the reopened documents further down.
    const auto record = [&](const UIDRef& item) { return InterfacePtr<IGeneratedImageRecord>(item); };
    const auto shown = [&](const UIDRef& item) { return InterfacePtr<IFrameContent>(item)->GetContent(); };
    EXPECT_FALSE(record(frame)->IsGenerated());

    ASSERT_EQ(FrameCommands::ShowGeneratedPictures(frame, "a red sky", pictures), kSuccess);
    // The same frame answers through two interfaces, this one and the record used above.
    EXPECT_TRUE(InterfacePtr<IGeneratedImageData>(frame)->IsGenerated());
    // The prompt is kept for each of its pictures, and for no other.
    EXPECT_EQ(InterfacePtr<IGeneratedImageData>(frame)->GetStoredPrompt("generated:f/2"), "a red sky");
    EXPECT_EQ(InterfacePtr<IGeneratedImageData>(frame)->GetStoredPrompt("generated:g/1"), "");
    EXPECT_EQ(InterfacePtr<IFrameContent>(frame)->GetKind(), Kind::kPicture);
    // Of the pictures handed over, the first is shown.
    EXPECT_EQ(shown(frame).GetUTF8String(), "generated:f/1");
    // Only an expansion's record marks its prompt stored, and keeps the mark while its pictures are thinned.
    EXPECT_FALSE(record(frame)->HasStoredPrompt());
    // Creating this frame, filling it and removing one picture makes three steps, which the
    // Undo(3) below takes back. The history is then as it was, and the step names checked later do
    // not include them.
    const UIDRef grown = FrameCommands::CreateFrame(Layer(document), {200, 10, 300, 60});
    ASSERT_EQ(
        FrameCommands::ShowGeneratedPictures(grown, "", {{1, "generated:e/1", "1"}, {2, "generated:e/2", "2"}}, true),
        kSuccess);
    EXPECT_TRUE(record(grown)->HasStoredPrompt());
    ASSERT_EQ(FrameCommands::RemoveGeneratedPicture(grown, "generated:e/1"), kSuccess);
    EXPECT_TRUE(record(grown)->HasStoredPrompt());
    history_->Undo(3, DocumentRef(document));
    // The number is the picture's ID from the list and not its index.
    ASSERT_EQ(FrameCommands::ShowGeneratedPicture(frame, 2), kSuccess);
    EXPECT_EQ(shown(frame).GetUTF8String(), "generated:f/2");
    EXPECT_EQ(record(frame)->GetCurrentId(), 2);
    EXPECT_EQ(UndoNames(document),
              (std::vector<std::string>{"Show Variation", "Generate Image", "Create Frame", "Create Frame"}));

    // What has no such picture, or no pictures at all, changes nothing and leaves no step.
    EXPECT_NE(FrameCommands::ShowGeneratedPicture(frame, 7), kSuccess);
    // The text frame has no generated pictures to choose from, and the next line offers it an
    // empty list.
    EXPECT_NE(FrameCommands::ShowGeneratedPicture(text, 1), kSuccess);
    EXPECT_NE(FrameCommands::ShowGeneratedPictures(text, "none", {}), kSuccess);
    EXPECT_EQ(UndoNames(document).size(), 4u);
    // Takes back Show Variation and Generate Image, which leaves the frame empty as it was
    // created.
    history_->Undo(2, DocumentRef(document));
    EXPECT_EQ(InterfacePtr<IFrameContent>(frame)->GetKind(), Kind::kEmpty);
    EXPECT_FALSE(record(frame)->IsGenerated());
    history_->Redo(2, DocumentRef(document));
    EXPECT_EQ(shown(frame).GetUTF8String(), "generated:f/2");

    const TyFile file(folder_ / "generated.tysd");
    ASSERT_EQ(list_->SaveAs(*document, file), kSuccess);
    list_->Close(*document);
    const auto reopened = list_->Open(file);
    ASSERT_TRUE(reopened.document);
    // An item keeps its UID when saved, so the old frame's UID finds it in the reopened database.
    const UIDRef again(&DataBase(reopened.document), frame.GetUID());
    ASSERT_TRUE(record(again));
    EXPECT_EQ(record(again)->GetPrompt(), "a red sky");
    // The whole list must come back, not just the picture that is shown, since the user can still
    // switch to another one.
    EXPECT_EQ(record(again)->GetPictures(), pictures);
    EXPECT_EQ(record(again)->GetCurrentId(), 2);
    EXPECT_EQ(shown(again).GetUTF8String(), "generated:f/2");
    EXPECT_FALSE(record(again)->HasStoredPrompt());

    // Checks that the list read from the file can be worked with, and that undo in the reopened
    // document leads back to the picture that was saved.
    ASSERT_EQ(FrameCommands::ShowGeneratedPicture(again, 1), kSuccess);
    history_->Undo(1, DocumentRef(reopened.document));
    EXPECT_EQ(shown(again).GetUTF8String(), "generated:f/2");

    // The mark is saved with the document too.
    const UIDRef expanded = FrameCommands::CreateFrame(Layer(reopened.document), {200, 10, 300, 60});
    ASSERT_EQ(FrameCommands::ShowGeneratedPictures(expanded, "", {{1, "generated:e/1", "1"}}, true), kSuccess);
    const TyFile second(folder_ / "expanded.tysd");
    ASSERT_EQ(list_->SaveAs(*reopened.document, second), kSuccess);
    list_->Close(*reopened.document);
    const auto last = list_->Open(second);
    ASSERT_TRUE(last.document);
    EXPECT_TRUE(record(UIDRef(&DataBase(last.document), expanded.GetUID()))->HasStoredPrompt());
    // The mark belongs to each frame by itself: the first frame in the same file still has none.
    EXPECT_FALSE(record(UIDRef(&DataBase(last.document), frame.GetUID()))->HasStoredPrompt());
}

TEST_F(DocumentsTest, ADocumentNamesThePlugInsOfItsDataAndLogsWhatHappenedToIt)
{
    const InterfacePtr<IPlugInList> loaded(&context_.Session());
    ASSERT_TRUE(loaded);
    // Has to come before New, because the new document takes its reference from the list of
    // plug-ins. The version "2.7" is split there into 2 and 7.
    loaded->AddPlugIn({kHostPluginID, "Tessary Layout", "2.7"});
    IDocument* document = list_->New();
    const InterfacePtr<IPlugInReferences> references(document);
    ASSERT_TRUE(references);
    ASSERT_EQ(references->GetReferences().size(), 1u);
    EXPECT_EQ(references->GetReferences()[0], (PlugInReference{kHostPluginID, "Tessary Layout", 2, 7, false}));
    // Data of plug-ins that this program does not have: one it can open without, one it cannot.
    constexpr PluginID kTables{31000};
    constexpr PluginID kScripts{31001};
    // The last value tells whether the document can be opened without the plug-in: true for the
    // tables, false for the scripts.
    references->AddReference({kTables, "Tables.qmod", 3, 1, true});
    references->AddReference({kScripts, "Scripts.qmod", 1, 0, false});
    EXPECT_FALSE(document->IsModified()) << "noting what wrote the data is no change";

    const TyFile file(folder_ / "tables.tysd");
    ASSERT_EQ(list_->SaveAs(*document, file), kSuccess);
    list_->Close(*document);

    bool asked = false;
    // The callback gets the document after it was read and before it joins the list, and its
    // answer decides whether the opening goes on.
    const auto refused = list_->Open(file, [&](IDocument& opened) {
        const InterfacePtr<IMissingPlugIns> missing(&opened);
        // The host's own plug-in is loaded and so not missing. One of the two missing ones is
        // required, which is enough to rule out opening anyway.
        EXPECT_EQ(missing->GetMissing().size(), 2u);
        EXPECT_FALSE(missing->CanOpenAnyway());
        // Sets the flag and returns false, which refuses the document.
        return !(asked = true);
    });
    EXPECT_TRUE(asked);
    EXPECT_EQ(refused.document, nullptr);
    // A refusal has an error code of its own, so a caller can tell it from a file that could not
    // be read.
    EXPECT_EQ(refused.error, kCancel);
    EXPECT_EQ(list_->GetDocCount(), 0) << "nobody heard of the refused document";

    // With the required plug-in present, just the tables are missing, and those the document can
    // do without.
    loaded->AddPlugIn({kScripts, "Scripts.qmod", "1.0"});
    const auto opened = list_->Open(file, [](IDocument& opened) {
        const InterfacePtr<IMissingPlugIns> missing(&opened);
        return missing->GetMissing().size() == 1 && missing->GetMissing()[0].id == kTables && missing->CanOpenAnyway();
    });
    ASSERT_TRUE(opened.document);
    // The reference to the missing plug-in is kept, so that a later save still tells what the data
    // came from.
    EXPECT_EQ(InterfacePtr<IPlugInReferences>(opened.document)->GetReferences().size(), 3u);

    const InterfacePtr<IDocumentLog> log(opened.document);
    // Made, saved and opened. The refused opening left no entry, as that document was not saved.
    ASSERT_EQ(log->GetEntries().size(), 3u);
    EXPECT_TRUE(log->GetEntries()[0].ends_with("  Made as Untitled-1")) << log->GetEntries()[0];
    EXPECT_NE(log->GetEntries()[1].find("  Saved as "), std::string::npos);
    EXPECT_NE(log->GetEntries()[2].find("  Opened from "), std::string::npos);
    MemoryWriteStream report;
    log->WriteLog(report, IDocumentLog::Form::kReport);
    EXPECT_TRUE(report.GetBytes().starts_with("Log of \"tables.tysd\"\n\n")) << report.GetBytes();
    // One line break for the title, one for the empty line after it and three for the entries.
    EXPECT_EQ(std::count(report.GetBytes().begin(), report.GetBytes().end(), '\n'), 5);
}

TEST_F(DocumentsTest, ADocumentKeepsTheConversionsItsDataNeedsAndLacksThoseWhoseProviderIsMissing)
{
    IDocument* document = list_->New();
    const InterfacePtr<IConversionReferences> conversions(document);
    ASSERT_TRUE(conversions);
    EXPECT_TRUE(DocumentRecords::MissingConversions(*document).empty()) << "a new document needs none";
    constexpr PluginID kTables{31000};
    const ConversionReference tables{kTables, "Tables.qmod"};
    // Added twice with equal values. The comparison further down expects a single entry, so
    // repeats are dropped.
    conversions->AddConversion(tables);
    conversions->AddConversion({kTables, "Tables.qmod"});
    EXPECT_FALSE(document->IsModified()) << "what the data needs is no change to save";
    Fill(document);
    const TyFile file(folder_ / "later.tysd");
    ASSERT_EQ(list_->SaveAs(*document, file), kSuccess);
    list_->Close(*document);

    // Collects the missing conversions inside the callback and then refuses, so the file can be
    // opened afresh for the second check instead of giving back a document that is already open.
    const auto missingOnOpen = [&] {
        std::vector<ConversionReference> missing;
        const auto opened = list_->Open(file, [&](IDocument& opened) {
            missing = DocumentRecords::MissingConversions(opened);
            return false;
        });
        EXPECT_EQ(opened.document, nullptr);
        return missing;
    };
    EXPECT_EQ(missingOnOpen(), std::vector{tables});
    const InterfacePtr<IPlugInList> loaded(&context_.Session());
    // The provider is recognised by its plug-in ID, as the conversion names no version.
    loaded->AddPlugIn({kTables, "Tables.qmod", "3.1"});
    EXPECT_TRUE(missingOnOpen().empty()) << "a program that has the provider converts the data";
}

TEST_F(DocumentsTest, EachBackupOfADocumentIsRestoredFromTheOtherAndADamagedCopyDoesNotVerify)
{
    IDocument* document = list_->New();
    const InterfacePtr<IDataBasePrivate> recovery(document);
    ASSERT_TRUE(recovery);
    EXPECT_TRUE(recovery->GetBackupFilesForRestoration(VerificationKind::kUserBackup).temporary.IsEmpty())
        << "a document never saved has no backups";
    const TyFile file(folder_ / "plan.tysd");
    ASSERT_EQ(list_->SaveAs(*document, file), kSuccess);
    // Each backup is restored from its counterpart: to restore the temporary one the user's file
    // is named, and to restore the user's file the recovery copy is named.
    EXPECT_EQ(recovery->GetBackupFilesForRestoration(VerificationKind::kTemporaryBackup).user.GetPath(),
              file.GetPath());
    EXPECT_EQ(recovery->GetBackupFilesForRestoration(VerificationKind::kUserBackup).temporary.GetPath(),
              RecoveryCopies::PathOf(file));
    // Asking twice must give the same identifier, so it cannot be made up anew at each call.
    EXPECT_EQ(recovery->GetDocumentIdentifier(), recovery->GetDocumentIdentifier());
    EXPECT_EQ(recovery->GetDocumentIdentifier().size(), 16u);

    EXPECT_TRUE(RecoveryCopies::CopyVerifies(file)) << "no copy, nothing to doubt";
    Fill(document);
    // Writes a copy because Fill left the document modified; without changes there would be none.
    RecoveryCopies::Keep(DataBase(document));
    EXPECT_TRUE(RecoveryCopies::CopyVerifies(file));
    std::string copy;
    ASSERT_EQ(StreamUtil::ReadFile(TyFile(RecoveryCopies::PathOf(file)), copy), kSuccess);
    // Half of the bytes stand for a copy whose writing was cut short.
    ASSERT_EQ(StreamUtil::WriteFile(TyFile(RecoveryCopies::PathOf(file)), copy.substr(0, copy.size() / 2)), kSuccess);
    EXPECT_FALSE(RecoveryCopies::CopyVerifies(file));

    // While the document is restored from its copy, the copy is left as it is.
    recovery->SetRecoveryInProgress(true);
    RecoveryCopies::Keep(DataBase(document));
    // The damaged copy still fails to verify, which shows that Keep did not replace it while the
    // recovery was marked as running.
    EXPECT_FALSE(RecoveryCopies::CopyVerifies(file));
    recovery->SetRecoveryInProgress(false);
    RecoveryCopies::Keep(DataBase(document));
    EXPECT_TRUE(RecoveryCopies::CopyVerifies(file));

    recovery->AddRecoveryFlags(RecoveryFlags::kBackupsFound);
    recovery->AddRecoveryFlags(RecoveryFlags::kRepairDeclined);
    // The two flags add up and are written to the log as one entry.
    recovery->RecordRecoveryFlags();
    EXPECT_TRUE(InterfacePtr<IDocumentLog>(document)->GetEntries().back().ends_with("  Recovery record 0x300"));
}

TEST_F(DocumentsTest, AModifiedDocumentKeepsARecoveryCopyUntilItIsSavedOrClosed)
{
    IDocument* document = list_->New();
    const TyFile file(folder_ / "plan.tysd");
    ASSERT_EQ(list_->SaveAs(*document, file), kSuccess);
    RecoveryCopies::Keep(DataBase(document));
    EXPECT_FALSE(RecoveryCopies::Exists(file)) << "nothing to recover";

    Fill(document);
    const std::string changed = Describe(DataBase(document));
    RecoveryCopies::Keep(DataBase(document));
    ASSERT_TRUE(RecoveryCopies::Exists(file));
    // The copy lies in the folder of its file, with a dot in front of the name and an ending of
    // its own.
    EXPECT_EQ(RecoveryCopies::PathOf(file), folder_ / ".plan.tysd.recovery");
    EXPECT_TRUE(document->IsModified()) << "the copy is no save";

    // The damaged file is repaired under another name from the copy, which holds the unsaved changes.
    const TyFile repaired(folder_ / "plan_recovered.tysd");
    // Works while the original document is still open, as it reads the copy and writes a file of
    // another name.
    ASSERT_EQ(RecoveryCopies::Restore(file, repaired), kSuccess);
    EXPECT_EQ(RecoveryCopies::Restore(file, repaired), kFileAccessError) << "an existing file stays";
    const auto opened = list_->Open(repaired);
    ASSERT_TRUE(opened.document);
    EXPECT_EQ(Describe(DataBase(opened.document)), changed);

    // The save brings the file up to date, so the copy has nothing more to offer and goes away.
    ASSERT_EQ(list_->Save(*document), kSuccess);
    EXPECT_FALSE(RecoveryCopies::Exists(file));
    Fill(document);
    RecoveryCopies::Keep(DataBase(document));
    ASSERT_TRUE(RecoveryCopies::Exists(file));
    // The document is closed with unsaved changes. Closing gives them up on purpose, and the copy
    // goes with them.
    list_->Close(*document);
    EXPECT_FALSE(RecoveryCopies::Exists(file));
    // The target is a new name, so this error can come just from the missing copy and not from a
    // file in the way.
    EXPECT_EQ(RecoveryCopies::Restore(file, TyFile(folder_ / "again.tysd")), kFileNotFoundError);
}

TEST_F(DocumentsTest, TheChangesThatAnEarlierRunLeftInACopyStayUntilTheUserDecides)
{
    // The earlier run saved the file, then kept its changes in the copy and ended without a word.
    const TyFile file(folder_ / "plan.tysd");
    const fs::path copy = RecoveryCopies::PathOf(file);
    const fs::path changes = folder_ / "changes.tysd";
    IDocument* earlier = list_->New();
    ASSERT_EQ(list_->SaveAs(*earlier, file), kSuccess);
    Fill(earlier);
    const std::string changed = Describe(DataBase(earlier));
    // Writes the changed state to a file of its own, so plan.tysd stays at its last save, as it
    // would after a run that ended early.
    ASSERT_EQ(DataBase(earlier).SaveACopy(TyFile(changes)), kSuccess);
    // Closing removes the copy of this run, if any, so the copies found later are those put there
    // by leaveCopy.
    list_->Close(*earlier);
    // Puts a file in the place of the recovery copy and dates it relative to the document's file.
    // The date is set last because copying gives the file a fresh one. It is worked out anew at
    // each call, since the cases below save the document and so change its date.
    const auto leaveCopy = [&](const fs::path& from, std::chrono::seconds afterFile) {
        fs::copy_file(from, copy, fs::copy_options::overwrite_existing);
        fs::last_write_time(copy, fs::last_write_time(file.GetPath()) + afterFile);
    };
    std::string damaged;
    ASSERT_EQ(StreamUtil::ReadFile(TyFile(changes), damaged), kSuccess);
    damaged.resize(damaged.size() / 2);
    ASSERT_EQ(StreamUtil::WriteFile(TyFile(folder_ / "damaged.tysd"), damaged), kSuccess);

    // Whether it reads back or not, and whatever the file's date, the copy is the only trace of those changes: neither
    // keeping the copies of the open document, which has no changes, nor saving or closing it removes the copy.
    const struct {
        const char* copy;
        std::chrono::seconds afterFile;
        bool recoverable;
    } cases[] = {{"changes.tysd", std::chrono::seconds(10), true},
                 {"changes.tysd", std::chrono::seconds(-10), true},
                 {"damaged.tysd", std::chrono::seconds(10), false}};
    for (const auto& leftOver : cases) {
        SCOPED_TRACE(std::string(leftOver.copy) + (leftOver.afterFile.count() > 0 ? " newer" : " older"));
        leaveCopy(folder_ / leftOver.copy, leftOver.afterFile);
        // A copy counts as holding changes if it can be read back, whatever its date, and so the
        // older one counts too. The damaged one does not, yet it must survive all the same.
        EXPECT_EQ(RecoveryCopies::HoldsChangesOfEarlierRun(file), leftOver.recoverable);
        // The bytes are noted before the document is opened, so opening it is covered by the
        // comparison as well.
        const std::string left = folder_.Read(".plan.tysd.recovery");
        const auto opened = list_->Open(file);
        ASSERT_TRUE(opened.document);
        RecoveryCopies::Keep(DataBase(opened.document));
        EXPECT_TRUE(folder_.Read(".plan.tysd.recovery") == left) << "the document itself has no changes";
        ASSERT_EQ(list_->Save(*opened.document), kSuccess);
        list_->Close(*opened.document);
        // Compares inside EXPECT_TRUE, so a failure does not print two whole files.
        EXPECT_TRUE(folder_.Read(".plan.tysd.recovery") == left) << "saving or closing the document gave up nothing";
    }

    // Neither the open document's own changes nor the lack of them touch the earlier run's.
    leaveCopy(changes, std::chrono::seconds(10));
    const auto opened = list_->Open(file);
    ASSERT_TRUE(opened.document);
    // The first round keeps the copies while the document has no changes and then makes some, so
    // the second round runs with changes. The earlier run's copy must outlast both.
    for (int step = 0; step < 2; ++step) {
        RecoveryCopies::Keep(DataBase(opened.document));
        Fill(opened.document);
    }
    ASSERT_TRUE(RecoveryCopies::Exists(file));
    const TyFile recovered(folder_ / "plan_recovered.tysd");
    ASSERT_EQ(RecoveryCopies::Restore(file, recovered), kSuccess);
    const auto restored = list_->Open(recovered);
    ASSERT_TRUE(restored.document);
    // What is restored is the earlier run's state, without the items that the loop has added.
    EXPECT_EQ(Describe(DataBase(restored.document)), changed);

    // Once the user gave them up, the copy is the open document's own again.
    ASSERT_TRUE(RecoveryCopies::Remove(file));
    // The document is still modified from the loop, so with the old copy gone Keep now writes one.
    RecoveryCopies::Keep(DataBase(opened.document));
    ASSERT_TRUE(RecoveryCopies::Exists(file));
    EXPECT_FALSE(RecoveryCopies::HoldsChangesOfEarlierRun(file)) << "this run wrote it";
}

TEST_F(DocumentsTest, ARestoredFileTakesTheNextFreeNameAndACopyThatStaysIsToldOf)
{
    EXPECT_EQ(RecoveryCopies::FreePath(folder_ / "plan_recovered.tysd"), folder_ / "plan_recovered.tysd");
    folder_.Write("plan_recovered.tysd", "earlier");
    // Numbering starts at 2, and the number goes in front of the extension.
    EXPECT_EQ(RecoveryCopies::FreePath(folder_ / "plan_recovered.tysd"), folder_ / "plan_recovered 2.tysd");
    folder_.Write("plan_recovered 2.tysd", "earlier still");
    // A folder takes a name just as a file does, so 3 is passed over.
    fs::create_directory(folder_ / "plan_recovered 3.tysd");
    EXPECT_EQ(RecoveryCopies::FreePath(folder_ / "plan_recovered.tysd"), folder_ / "plan_recovered 4.tysd");
    EXPECT_EQ(RecoveryCopies::FreePath(folder_ / "notes_recovered"), folder_ / "notes_recovered");

    // A copy that cannot be removed stays, and says so; here something the folder holds in its place.
    const TyFile file(folder_ / "plan.tysd");
    EXPECT_TRUE(RecoveryCopies::Remove(file)) << "no copy, nothing left";
    // A folder that holds something cannot be removed by a plain remove, which makes the failure
    // certain without touching permissions.
    fs::create_directories(RecoveryCopies::PathOf(file) / "held");
    EXPECT_FALSE(RecoveryCopies::Remove(file));
    EXPECT_TRUE(fs::exists(RecoveryCopies::PathOf(file)));
    fs::remove(RecoveryCopies::PathOf(file) / "held");
    // Once empty, the folder can be removed like a file, and the result changes to true.
    EXPECT_TRUE(RecoveryCopies::Remove(file));
    EXPECT_FALSE(fs::exists(RecoveryCopies::PathOf(file)));
}

TEST_F(DocumentsTest, AMissingCutOffOrForeignFileOpensNothing)
{
    IDocument* document = list_->New();
    Fill(document);
    ASSERT_EQ(list_->SaveAs(*document, TyFile(folder_ / "good.tysd")), kSuccess);
    const std::string good = folder_.Read("good.tysd");
    // A readable database of the right type whose root is an observer instead of a document. It
    // gets past the checks of the bytes and has to be turned away for what it contains.
    auto other = DBUtils::CreateDataBase(DBUtils::Options{"TYSD"});
    other->SetRootUID(other->NewUID(ListObserver::kBoss));
    ASSERT_EQ(other->SaveAs(TyFile(folder_ / "rootless.tysd")), kSuccess);

    // The cut and flipped files are made from a good one. In the flipped one a single byte in the
    // middle is replaced and the length stays the same, so the size alone gives nothing away.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"cut.tysd", good.substr(0, good.size() / 2)},
        {"empty.tysd", ""},
        {"foreign.tysd", "%PDF-1.7 not ours at all"},
        {"flipped.tysd", std::string(good).replace(good.size() / 2, 1, "\x7f")},
    };
    for (const auto& [name, bytes] : files)
        folder_.Write(name, bytes);
    for (const char* name :
         {"missing.tysd", "cut.tysd", "empty.tysd", "foreign.tysd", "flipped.tysd", "rootless.tysd"}) {
        const auto result = list_->Open(TyFile(folder_ / name));
        EXPECT_FALSE(result.document) << name;
        EXPECT_NE(result.error, kSuccess) << name;
    }
    // A missing file is told apart from a damaged one by its code.
    EXPECT_EQ(list_->Open(TyFile(folder_ / "missing.tysd")).error, kFileNotFoundError);
    // The document made at the start is still the one in the list, so no failed opening left an
    // entry behind.
    EXPECT_EQ(list_->GetDocCount(), 1);
}

/// Gives an item's hierarchy the state that a crafted file could hold.
void ForceHierarchy(const UIDRef& item, UID parent, std::vector<UID> children)
{
    // The state goes through a stream because that is how a file would set it. Parent and children
    // must be written in the order in which ReadWrite reads them. Nothing is checked on this way,
    // and the other items that are concerned must be set by calls of their own.
    MemoryWriteStream bytes;
    bytes.Xfer(parent, children);
    MemoryReadStream state(bytes.GetBytes());
    dynamic_cast<PageItemHierarchy*>(InterfacePtr<IPageItemHierarchy>(item).get())->ReadWrite(state);
}

TEST_F(DocumentsTest, ADocumentThatIsNoTreeIsRefused)
{
    // Each case gets a sound tree of a layer holding a group that holds a frame, and rewrites some
    // of its links.
    struct Case {
        const char* what;
        std::function<void(const UIDRef& layer, const UIDRef& group, const UIDRef& frame)> spoil;
    };
    const std::vector<Case> cases = {
        {"a group within itself",
         [](auto& layer, auto& group, auto& frame) {
             ForceHierarchy(group, layer.GetUID(), {frame.GetUID(), group.GetUID()});
         }},
        {"a frame holding its group",
         [](auto& layer, auto& group, auto& frame) {
             // Frame and group name each other as parent and child, a ring in which a walk would
             // go on without end. The layer is rewritten to hold the group, so the walk does reach
             // it.
             ForceHierarchy(frame, group.GetUID(), {group.GetUID()});
             ForceHierarchy(group, frame.GetUID(), {frame.GetUID()});
             ForceHierarchy(layer, kInvalidUID, {group.GetUID()});
         }},
        {"an item listed twice",
         [](auto& layer, auto& group, auto&) {
             ForceHierarchy(layer, kInvalidUID, {group.GetUID(), group.GetUID()});
         }},
        {"a layer that names a missing item",
         [](auto& layer, auto&, auto&) { ForceHierarchy(layer, kInvalidUID, {UID{999}}); }},
    };
    for (const Case& test : cases) {
        IDocument* document = list_->New();
        const UIDRef layer = Layer(document);
        const UIDRef frame = DocumentModel::CreateFrame(layer, {0, 0, 10, 10});
        const UIDRef group = DocumentModel::GroupItems(UIDList(frame));
        // Checked before the damage, so that the refusal afterwards can be put down to the change
        // just made.
        ASSERT_TRUE(DocumentModel::IsWellFormed(DataBase(document)));
        test.spoil(layer, group, frame);
        EXPECT_FALSE(DocumentModel::IsWellFormed(DataBase(document))) << test.what;
        list_->Close(*document);
    }
}

TEST_F(DocumentsTest, AFailedSaveKeepsTheOldFileWholeAndTheDocumentModified)
{
    IDocument* document = list_->New();
    const TyFile file(folder_ / "kept.tysd");
    ASSERT_EQ(list_->SaveAs(*document, file), kSuccess);
    const std::string old = folder_.Read("kept.tysd");
    Fill(document);

    // Writing more than a few bytes fails, as on a full disk; this holds for every user, unlike permissions.
    std::signal(SIGXFSZ, SIG_IGN);
    // The current limit is read first, to be put back after the save.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers the soft limit to 16 bytes and leaves the hard one alone, since a process without
    // privileges could not raise that again. With the signal ignored above, a longer write fails
    // with an error instead of ending the process.
    const rlimit small{16, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const ErrorCode error = list_->Save(*document);
    // Comes right after the save, because the limit holds for the whole process and would also hit
    // whatever else writes to a file.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_NE(error, kSuccess);
    EXPECT_EQ(folder_.Read("kept.tysd"), old);
    EXPECT_TRUE(document->IsModified());
    // The kept file is the folder's single entry, so the failed save has left no partial file
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 1);

    if (geteuid() != 0) { // Permissions do not bind the superuser.
        // The folder can be read but not written, so no new file can be made in it. The
        // permissions are given back before the next check, so that the folder can be used and
        // cleared again.
        fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_NE(list_->Save(*document), kSuccess);
        fs::permissions(folder_.Path(), fs::perms::owner_all);
        EXPECT_EQ(folder_.Read("kept.tysd"), old);
        EXPECT_TRUE(document->IsModified());
    }
    EXPECT_NE(list_->Save(*list_->New()), kSuccess); // Never saved: it has no file to save to.
}

TEST_F(DocumentsTest, TheListAnnouncesNewOpenSaveAndClose)
{
    const auto observer = CreateObject<ListObserver>(ListObserver::kBoss);
    const InterfacePtr<ISubject> subject(list_);
    // The interface ID picks the list's announcements. The observer is detached under the same ID
    // at the end.
    subject->AttachObserver(observer, IOpenDocumentList::kIID);

    IDocument* document = list_->New();
    const TyFile file(folder_ / "heard.tysd");
    ASSERT_EQ(list_->SaveAs(*document, file), kSuccess);
    list_->Close(*document);
    // The document was closed just before, so this reads the file and announces an opening.
    list_->Open(file);
    list_->CloseAll();
    subject->DetachObserver(observer, IOpenDocumentList::kIID);

    using List = IOpenDocumentList;
    // Each name is the one the document had when the message was sent: the new document is still
    // untitled, and the save is announced after the renaming. CloseAll announces the closing of
    // each document it closes.
    EXPECT_EQ(observer->heard, (std::vector<std::pair<ClassID, std::string>>{
                                   {List::kNewDocumentMessage, "Untitled-1"},
                                   {List::kSaveDocumentMessage, "heard.tysd"},
                                   {List::kCloseDocumentMessage, "heard.tysd"},
                                   {List::kOpenDocumentMessage, "heard.tysd"},
                                   {List::kCloseDocumentMessage, "heard.tysd"},
                               }));
}

TEST_F(DocumentsTest, ADocumentMadeOrOpenedWhileADialogsStepIsOpenOutlastsItsCancel)
{
    const TyFile file(folder_ / "kept.tysd");
    // Uses up the name Untitled-1, which is why the document made below is called Untitled-2.
    ASSERT_EQ(list_->SaveAs(*list_->New(), file), kSuccess);
    list_->CloseAll();

    IDocument* made = nullptr;
    IDocument* opened = nullptr;
    {
        // As a dialog that its Cancel takes back keeps its step open while the user works on.
        const CmdUtils::AbortableSequence cancelled;
        // Both calls run inside the open sequence. It ends with the block without having been
        // accepted, so whatever belongs to it is taken back there.
        made = list_->New();
        opened = list_->Open(file).document;
        ASSERT_TRUE(opened);
    }

    ASSERT_EQ(list_->GetDocCount(), 2);
    // The pointers are compared with the list's entries before they are used, since a document
    // that had been taken back would leave them dangling.
    ASSERT_EQ(list_->GetNthDoc(0), made);
    ASSERT_EQ(list_->GetNthDoc(1), opened);
    EXPECT_EQ(Describe(DataBase(made)), "page 0,0,612,792\n");
    // Describe shows pages and items but no layers, so the layer is looked up as well.
    EXPECT_TRUE(Layer(made));
    EXPECT_EQ(made->GetName().GetUTF8String(), "Untitled-2");
    EXPECT_FALSE(made->IsModified());
    // The new document's own history starts out empty, as when it is made outside a sequence.
    EXPECT_FALSE(history_->CanUndo(DocumentRef(made)));
    EXPECT_TRUE(InterfacePtr<IDocumentLog>(made)->GetEntries().back().ends_with("  Made as Untitled-2"));
    EXPECT_TRUE(InterfacePtr<IDocumentLog>(opened)->GetEntries().back().ends_with("  Opened from kept.tysd"));
}

TEST_F(DocumentsTest, TheRenameCommandNamesTheDocumentWhichAnnouncesItWithoutAStepToUndo)
{
    IDocument* document = list_->New();
    const auto observer = CreateObject<DocumentChanges>(DocumentChanges::kBoss);
    const InterfacePtr<ISubject> subject(document);
    subject->AttachObserver(observer, IDocument::kIID);
    // Runs the command as other code would: the document goes in as the item and the name as the
    // command's string value. An ASSERT in here leaves just the lambda, and the test goes on.
    const auto rename = [&](const char* name) {
        const auto command = CmdUtils::CreateCommand(kSetDocumentNameCmdBoss);
        ASSERT_TRUE(command);
        command->SetItemList(UIDList(DocumentRef(document)));
        InterfacePtr<IStringValue>(command.get())->Set(ZqString::Literal(name));
        EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    };
    rename("Plan_recovered.tysd");
    EXPECT_EQ(document->GetName().GetUTF8String(), "Plan_recovered.tysd");
    // The change is announced under the class ID of the command.
    EXPECT_EQ(observer->heard, std::vector{kSetDocumentNameCmdBoss});
    // The command still succeeds with an empty name, but it keeps the old one and announces
    // nothing, so the count below stays at 1.
    rename("");
    EXPECT_EQ(document->GetName().GetUTF8String(), "Plan_recovered.tysd") << "a document always has a name";
    EXPECT_EQ(observer->heard.size(), 1u);
    EXPECT_TRUE(UndoNames(document).empty());
    // The name is not part of what has to be saved, so renaming does not mark the document as
    // modified.
    EXPECT_FALSE(document->IsModified());
    subject->DetachObserver(observer, IDocument::kIID);
}

TEST_F(DocumentsTest, TheSampleDocumentIsWhatItsRecipeMakes)
{
    // The path starts from the working directory, so the test must be run three levels below the
    // folder that holds resources.
    const fs::path samples = fs::current_path() / "../../../resources/samples";
    IDocument* made = list_->New();
    BuildSample(made);
    // FRONTIS_WRITE_SAMPLE=1 makes the sample afresh, after a change to the recipe or the format.
    if (std::getenv("FRONTIS_WRITE_SAMPLE")) {
        // The variable counts as set whatever its value. Writing comes before the opening below,
        // so the files must be writable in such a run.
        ASSERT_EQ(list_->SaveAs(*made, TyFile(samples / "brochure.tysd")), kSuccess);
        WriteSamplePicture(samples / "harbour.png");
    }
    const auto sample = list_->Open(TyFile(samples / "brochure.tysd"));
    ASSERT_TRUE(sample.document) << sample.error;
    // Compares UIDs too, so the sample matches as long as BuildSample makes its items in the same
    // order.
    EXPECT_EQ(Describe(DataBase(sample.document)), Describe(DataBase(made)));
    EXPECT_EQ(DocumentModel::CountPageItems(DataBase(sample.document)), 8);
    EXPECT_TRUE(fs::exists(samples / "harbour.png"));
}

TEST_F(DocumentsTest, GroupsNestNoDeeperThanTheWalksOfADocumentCanGo)
{
    IDocument* document = list_->New();
    const UIDRef layer = Layer(document);
    UIDRef item = DocumentModel::CreateFrame(layer, {0, 0, 10, 10});
    // Each round wraps the item in one more group, so after the loop the nesting is exactly at the
    // limit.
    for (int32_t depth = 0; depth < DocumentModel::kMaxGroupNesting; ++depth)
        item = DocumentModel::GroupItems(UIDList(item));
    ASSERT_TRUE(item);
    EXPECT_TRUE(DocumentModel::IsWellFormed(DataBase(document)));
    const std::string deepest = Describe(DataBase(document));
    // One level more gives back an empty reference, and the tree stays as it was.
    EXPECT_FALSE(DocumentModel::GroupItems(UIDList(item)));
    EXPECT_EQ(Describe(DataBase(document)), deepest);

    // One more level, as a crafted file could hold it, is refused on opening.
    const UIDRef outer(&DataBase(document), DataBase(document).NewUID(kGroupBoss));
    // Puts a new group between the layer and the outermost one, with three calls because both ends
    // of each link must agree. The last call has to name the item's child again, as ForceHierarchy
    // replaces the parent and the children together.
    ForceHierarchy(layer, kInvalidUID, {outer.GetUID()});
    ForceHierarchy(outer, layer.GetUID(), {item.GetUID()});
    ForceHierarchy(item, outer.GetUID(), {InterfacePtr<IPageItemHierarchy>(item)->GetChildUID(0)});
    EXPECT_FALSE(DocumentModel::IsWellFormed(DataBase(document)));
    // Saving does not look at the depth, so the file can be made here. The check comes on opening,
    // which reports damaged data.
    ASSERT_EQ(list_->SaveAs(*document, TyFile(folder_ / "deep.tysd")), kSuccess);
    list_->Close(*document);
    EXPECT_EQ(list_->Open(TyFile(folder_ / "deep.tysd")).error, kDamagedDataError);
}

TEST_F(DocumentsTest, TextIsSoundUnlessAFrameHoldsHalfOfACharacter)
{
    IDocument* document = list_->New();
    const UIDRef layer = Layer(document);
    // The second character lies beyond the 16-bit range and takes two units. Whole pairs like this
    // are sound.
    DocumentModel::CreateFrame(layer, {0, 0, 10, 10}, IFrameContent::Kind::kText,
                               ZqString::Literal(u"Caf\u00e9 \U0001F600"));
    EXPECT_TRUE(DocumentModel::HasSoundText(DataBase(document)));
    // A first half at the end, a second half at the start, and a first half followed by an
    // ordinary letter. The last literal is written in two pieces because the b would otherwise be
    // read as part of the hexadecimal escape.
    for (const std::u16string& broken : {std::u16string(u"end\xD83D"), std::u16string(u"\xDE00start"),
                                         std::u16string(u"a\xD83D"
                                                        u"b")}) {
        const UIDRef frame =
            DocumentModel::CreateFrame(layer, {0, 0, 10, 10}, IFrameContent::Kind::kText, ZqString::Literal(broken));
        EXPECT_FALSE(DocumentModel::HasSoundText(DataBase(document)));
        // A picture's content is a file's name, not text, and is not looked at.
        InterfacePtr<IFrameContent>(frame)->SetContent(IFrameContent::Kind::kPicture, ZqString::Literal(broken));
        // Turning the frame into a picture also makes the document sound again, so the next case
        // starts without the traces of this one.
        EXPECT_TRUE(DocumentModel::HasSoundText(DataBase(document)));
    }
}

TEST_F(DocumentsTest, SavingOverTheFileOfAnotherOpenDocumentIsRefused)
{
    IDocument* first = list_->New();
    const TyFile file(folder_ / "shared.tysd");
    ASSERT_EQ(list_->SaveAs(*first, file), kSuccess);
    const std::string kept = folder_.Read("shared.tysd");
    IDocument* second = list_->New();
    Fill(second);

    // No folder named sub is made here, so the path has to be reduced to the file's real place
    // before it is compared with those of the open documents.
    EXPECT_EQ(list_->SaveAs(*second, TyFile(folder_ / "sub/../shared.tysd")),
              DocumentList::kOpenAsAnotherDocumentError);
    EXPECT_EQ(folder_.Read("shared.tysd"), kept);
    // The refusal leaves the second document unsaved, with its changes still marked as such.
    EXPECT_TRUE(second->IsModified());
    // The file still belongs to the first document.
    EXPECT_EQ(list_->Open(file).document, first);
    EXPECT_EQ(list_->SaveAs(*first, file), kSuccess); // Its own file, saved again.
}

TEST_F(DocumentsTest, AnOpenDocumentIsFoundByTheFileItHasNowUnderAnyOfItsNames)
{
    IDocument* first = list_->New();
    ASSERT_EQ(list_->SaveAs(*first, TyFile(folder_ / "before.tysd")), kSuccess);
    EXPECT_EQ(list_->Open(TyFile(folder_ / "before.tysd")).document, first);
    // The document moves on to the new file, while the old one stays on disk as it was last saved.
    ASSERT_EQ(list_->SaveAs(*first, TyFile(folder_ / "after.tysd")), kSuccess);
    // A link in the folder that leads back to the folder, so after.tysd can be reached under a
    // second path.
    std::filesystem::create_directory_symlink(folder_.Path(), folder_ / "link");

    EXPECT_EQ(list_->Open(TyFile(folder_ / "link" / "after.tysd")).document, first);
    // The file it was saved from is another document's now.
    IDocument* earlier = list_->Open(TyFile(folder_ / "before.tysd")).document;
    ASSERT_NE(earlier, nullptr);
    // A new document is read from the old file, as the first one no longer answers to it.
    EXPECT_NE(earlier, first);
    EXPECT_EQ(list_->GetDocCount(), 2);
}

} // namespace
