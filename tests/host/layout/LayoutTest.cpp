/*
 * Checks how a document's spread gets onto the screen: the viewport's arithmetic, the view's
 * reactions to edits, resizing, zooming and closing, and the pixels the painter leaves. The
 * viewport tests work on plain numbers, while the others use a fixture that registers the host
 * module and makes unsaved documents. The painting tests fit a viewport, hand its
 * pasteboard-to-view matrix to a painter over a cairo image surface, and use that same matrix to
 * find the pixel to read back. Pictures are flat colours, so one pixel tells which picture was
 * drawn, if any was.
 */
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutPainter.h"
#include "host/layout/LayoutView.h"
#include "host/layout/LayoutViewport.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/graphics/IViewScale.h"
#include "platform/lumo/theme/Theme.h"
#include "tests/support/TempFolder.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// The tolerance absorbs rounding from going through a matrix and its inverse, where exact equality
// would fail by chance.
void ExpectNear(ZqPoint actual, ZqPoint expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

// Rectangles read left, top, right, bottom. The pasteboard used most often here is a 612 by 792
// page with 144 units added on each side: 612 + 144 = 756 and 792 + 144 = 936.
LayoutViewport Viewport(const ZqRect& pasteboard, ZqPoint viewSize)
{
    LayoutViewport viewport;
    viewport.SetViewSize(viewSize);
    viewport.SetPasteboard(pasteboard);
    return viewport;
}

TEST(LayoutViewportTest, ItsMatricesAreEachOthersInverseAndZoomKeepsTheAnchorInPlace)
{
    LayoutViewport viewport = Viewport({-144, -144, 756, 936}, {400, 300});
    viewport.FitArea({0, 0, 612, 792});
    const ZqPoint page{100, 250};
    ExpectNear(viewport.ViewToPasteboard().Transform(viewport.PasteboardToView().Transform(page)), page);

    const ZqPoint anchor{120, 80};
    // The pasteboard point under the anchor has to be taken before the zoom; afterwards it must
    // map back to the same view position.
    const ZqPoint under = viewport.ViewToPasteboard().Transform(anchor);
    viewport.ZoomAbout(anchor, 3);
    ExpectNear(viewport.PasteboardToView().Transform(under), anchor);
    // The visible area is in pasteboard units and starts where the view's own origin falls.
    ExpectNear(viewport.VisibleArea().LeftTop(), viewport.ViewToPasteboard().Transform(ZqPoint{0, 0}));
}

TEST(LayoutViewportTest, TheViewStaysOnThePasteboardAndCentresOneThatIsSmaller)
{
    LayoutViewport large = Viewport({0, 0, 1000, 1000}, {100, 100});
    // Both directions overshoot on purpose. The scroll stops at 0 on the left and, with 1000 units
    // of pasteboard in a view of 100, at 1000 - 100 = 900 at the bottom.
    large.ScrollBy({-500, 5000});
    EXPECT_EQ(large.GetScroll(), (ZqPoint{0, 900}));

    LayoutViewport small = Viewport({0, 0, 100, 60}, {300, 200});
    // Nothing can be scrolled when the whole pasteboard fits, so the view's centre stays at the
    // pasteboard's, (100 / 2, 60 / 2) = (50, 30).
    small.ScrollBy({40, 40});
    EXPECT_EQ(small.VisibleArea().GetCenter(), (ZqPoint{50, 30}));

    LayoutViewport fitted = Viewport({-144, -144, 756, 936}, {400, 300});
    fitted.FitArea({0, 0, 612, 792});
    // The whole page is in view, with room to spare round it.
    EXPECT_TRUE(fitted.VisibleArea().RectIn({-1, -1, 613, 793}));
    // An absurdly large zoom is held at the limit exactly, which is why this compares with
    // equality.
    fitted.ZoomAbout({0, 0}, 1e6);
    EXPECT_EQ(fitted.GetZoom(), LayoutViewport::kMaxZoom);
}

// A window made narrower, as when documents share the area, keeps the page it showed centred in the middle.
TEST(LayoutViewportTest, AResizedViewKeepsWhatWasInItsMiddle)
{
    LayoutViewport viewport = Viewport({-144, -144, 756, 936}, {1000, 800});
    viewport.FitArea({0, 0, 612, 792});
    const ZqPoint centre = viewport.VisibleArea().GetCenter();
    // Only the width changes here, and the next resize puts it back, so the centre has to survive
    // both shrinking and growing without drifting.
    viewport.SetViewSize({500, 800});
    ExpectNear(viewport.VisibleArea().GetCenter(), centre);
    viewport.SetViewSize({1000, 800});
    ExpectNear(viewport.VisibleArea().GetCenter(), centre);
}

// Gives each test its own execution context with the host module registered. Views are locals of
// the test bodies, so they are released before the fixture's destructor closes the documents.
class LayoutViewTest : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the documents close while the context
    // still exists.
    ~LayoutViewTest() override { list_->CloseAll(); }

    // The view gets its size before its document, so the first fit already works with 400 by 300.
    // The caller must keep the returned reference for as long as the view should listen.
    static lumoui::IntrusivePtr<LayoutView> ViewOf(IDocument* document)
    {
        auto view = lumoui::MakeRef<LayoutView>();
        view->SetBounds({0, 0, 400, 300});
        view->ShowDocument(document);
        return view;
    }
    UIDRef Layer(IDocument* document) { return DocumentModel::TargetLayer(*DocumentList::DataBaseOf(*document)); }

    // The order of these three members matters: they are initialised as declared, so the context
    // exists before the module is registered in it, and the module is registered before the
    // document list is fetched.
    ExecutionContext context_;
    // The comma expression runs the registration for its effect and then yields true; the flag
    // only gives the call a place among the initialisers.
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
};

TEST_F(LayoutViewTest, EveryViewOfADocumentHearsItsEditsUndosAndRedosAndNoOther)
{
    IDocument* document = list_->New();
    IDocument* other = list_->New();
    const auto first = ViewOf(document);
    const auto second = ViewOf(document);
    const auto elsewhere = ViewOf(other);

    const UIDRef frame = FrameCommands::CreateFrame(Layer(document), {10, 10, 50, 50});
    FrameCommands::MoveItems(UIDList(frame), {5, 5});
    // The history is addressed by an object of the database, here the document itself, so undo and
    // redo act on this document and not on the other one.
    const UIDRef target(DocumentList::DataBaseOf(*document), GetUID(document));
    FromSession<IUndoHistory>()->Undo(1, target);
    FromSession<IUndoHistory>()->Redo(1, target);

    // One change each for the create, the move, the undo and the redo makes four. The view of the
    // other document must have counted none of them.
    EXPECT_EQ(first->GetChangeCount(), 4);
    EXPECT_EQ(second->GetChangeCount(), 4);
    EXPECT_EQ(elsewhere->GetChangeCount(), 0);
}

// Tiling a fitted view fits its pages again; once the user has zoomed, a resize keeps the zoom.
TEST_F(LayoutViewTest, AFittedViewStaysFittedAsItsWindowIsResizedUntilTheUserZooms)
{
    const auto view = ViewOf(list_->New());
    const ZqRect page{0, 0, 612, 792};
    // The narrower window forces a smaller zoom. At 400 by 300 the height decides, at most 300 /
    // 792 = 0.379; keeping that at a width of 200 would show only about 528 of the page's 612
    // units.
    view->SetBounds({0, 0, 200, 300});
    EXPECT_TRUE(view->Viewport().VisibleArea().RectIn(page)) << "the whole page in a narrower window";
    // This counts as the user's own zoom and ends the fitted state, so the resize below must leave
    // the value exactly as it is.
    view->ZoomBy(2);
    const ZqReal zoomed = view->Viewport().GetZoom();
    view->SetBounds({0, 0, 400, 300});
    EXPECT_EQ(view->Viewport().GetZoom(), zoomed);
}

/// Counts what the session says of the front view's place on the screen.
class MoveListener final : public CObserver {
public:
    using CObserver::CObserver;
    void Update(ClassID change, ISubject*, ZqIID, void*) override
    {
        // Other changes can arrive under the same protocol, so only the one for a moved view is
        // counted.
        if (change == IActiveContext::kContextViewMoved)
            ++moves;
    }
    int moves = 0;
};
constexpr auto kMoveListenerClass = IdFromName<ClassID>("LayoutTestMoveListener");
// Describes the class behind the ID, so that the test can make its listener with CreateObject like
// any other object of the model.
const BossClass kMoveListenerBoss{kMoveListenerClass, {Implementation<MoveListener>()}};

// Whatever zooms the view, what follows it on the screen hears that it moved.
TEST_F(LayoutViewTest, EveryWayOfZoomingTellsThatTheViewMoved)
{
    // Each entry pairs a name for the failure message with one way of zooming. They run in this
    // order on the same view, so each starts from the zoom the one before it left.
    const std::pair<const char*, std::function<void(LayoutView&)>> zooms[] = {
        {"Ctrl+wheel",
         [](LayoutView& view) {
             // The control modifier is what makes this wheel turn a zoom; the position lies inside
             // the 400 by 300 view.
             const lumoui::ui::MouseEvent wheel{.type = lumoui::ui::MouseEvent::Type::kWheel,
                                                .position = {100, 100},
                                                .modifiers = lumoui::ui::kControl,
                                                .wheelY = 1};
             static_cast<lumoui::ui::UI_Node&>(view).UI_DoMouseWheel(view, wheel);
         }},
        {"zoom field", [](LayoutView& view) { InterfacePtr<IViewScale>(view.GetBoss())->SetScale(3); }},
        {"zoom tool",
         [](LayoutView& view) {
             view.ZoomAt({100, 100}, 2);
         }},
        {"menu", [](LayoutView& view) { view.ZoomBy(0.5); }},
    };
    const auto view = ViewOf(list_->New());
    const InterfacePtr<MoveListener> listener = CreateObject<MoveListener>(kMoveListenerClass);
    const auto subject = FromSession<ISubject>();
    ASSERT_TRUE(listener && subject);
    // The protocol given here must be given again when detaching, as the attachment is made under
    // it.
    subject->AttachObserver(listener.get(), IActiveContext::kContextViewProtocol);
    for (const auto& [how, zoom] : zooms) {
        const ZqReal before = view->Viewport().GetZoom();
        const int moves = listener->moves;
        zoom(*view);
        // Makes sure the step really zoomed, since a move reported for an unchanged zoom would
        // prove nothing.
        EXPECT_NE(view->Viewport().GetZoom(), before) << how;
        // Exactly one notice per zoom: both a silent path and one that tells twice fail here.
        EXPECT_EQ(listener->moves, moves + 1) << how;
    }
    subject->DetachObserver(listener.get(), IActiveContext::kContextViewProtocol);
}

TEST_F(LayoutViewTest, AViewWhoseDocumentClosedShowsNothingAndHearsNothing)
{
    IDocument* document = list_->New();
    const auto view = ViewOf(document);
    EXPECT_EQ(view->GetDocument(), document);
    // The pointer must not be followed after this. The view is told nothing by the test and has to
    // drop the document on its own.
    list_->Close(*document);

    EXPECT_EQ(view->GetDocument(), nullptr);
    // The spread of a view without a document is a reference that yields no interface, so callers
    // can test it instead of checking the document first.
    EXPECT_FALSE(InterfacePtr<IZqUnknown>(view->GetSpread()));
    view->ShowDocument(list_->New()); // Lets go of the closed one without touching it.
    EXPECT_NE(view->GetDocument(), nullptr);
}

/// The colour of a pixel, as 0xRRGGBB.
uint32_t PixelAt(cairo_surface_t* surface, int x, int y)
{
    // Cairo may hold back drawing, so the surface is flushed before its memory is read directly.
    // The caller must pass an RGB24 image surface and a position inside it.
    cairo_surface_flush(surface);
    // The stride is in bytes and may exceed the width times four, so the row is found in bytes
    // before it is read as 32-bit pixels.
    const auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    // RGB24 keeps each pixel in 32 bits with the top eight unused; the mask drops them so that
    // colours compare exactly.
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xffffff;
}

// Solid red stands out from the paper and from the painter's greys, so finding it means this file
// was read and drawn.
void WriteRedPicture(const std::filesystem::path& file)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 8);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 1, 0, 0);
    cairo_paint(cairo);
    cairo_surface_write_to_png(surface, file.c_str());
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

/// An 8 by 8 picture of one colour, as PNG bytes.
std::string PngOfColour(double red, double green, double blue)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 8);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, red, green, blue);
    cairo_paint(cairo);
    std::string png;
    // Cairo hands over the PNG in pieces, so each is appended to the string passed as closure. The
    // length is given explicitly because PNG data contains zero bytes.
    cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return png;
}

// A generated picture is kept in the document: an unsaved one, which has no folder to read pictures from, shows it.
TEST_F(LayoutViewTest, AFrameShowsTheGeneratedPictureItNamesFromTheDocumentItself)
{
    IDocument* document = list_->New();
    const UIDRef frame = FrameCommands::CreateFrame(Layer(document), {0, 0, 200, 200});
    // Three variations go in at once, and the first is shown without being asked for. The third
    // holds bytes that are no PNG, to be shown later.
    ASSERT_EQ(FrameCommands::ShowGeneratedPictures(frame, "tomatoes",
                                                   {{1, "generated:a/1", PngOfColour(1, 0, 0)},
                                                    {2, "generated:a/2", PngOfColour(0, 0, 1)},
                                                    {3, "generated:a/3", "no picture"}}),
              kSuccess);
    const UIDRef spread = DocumentModel::FirstSpread(*DocumentList::DataBaseOf(*document));
    // The view is exactly as large as the pasteboard: 144 + 756 = 900 wide and 144 + 936 = 1080
    // high, so the whole spread is painted.
    LayoutViewport viewport = Viewport({-144, -144, 756, 936}, {900, 1080});
    viewport.FitArea({-144, -144, 756, 936});
    // Paints the spread afresh at every call, so the colour reflects the document as it is then.
    // Point (100, 100) is the middle of the 200 by 200 frame.
    const auto centre = [&] {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 900, 1080);
        cairo_t* cairo = cairo_create(surface);
        LayoutPainter(cairo, lumoui::theme::Theme::Dark(), viewport.PasteboardToView())
            .PaintSpread(spread, viewport.VisibleArea());
        const ZqPoint pixel = viewport.PasteboardToView().Transform(ZqPoint{100, 100});
        const uint32_t colour = PixelAt(surface, int(pixel.x), int(pixel.y));
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        return colour;
    };
    EXPECT_EQ(centre(), 0xff0000u);
    ASSERT_EQ(FrameCommands::ShowGeneratedPicture(frame, 2), kSuccess);
    EXPECT_EQ(centre(), 0x0000ffu);
    // Bytes that are no picture show as a picture that cannot be read.
    ASSERT_EQ(FrameCommands::ShowGeneratedPicture(frame, 3), kSuccess);
    // The unreadable variation must leave neither the blue one shown before it nor plain white in
    // the frame.
    EXPECT_NE(centre(), 0x0000ffu);
    EXPECT_NE(centre(), 0xffffffu);
    const auto history = FromSession<IUndoHistory>();
    const UIDRef root(DocumentList::DataBaseOf(*document), DocumentList::DataBaseOf(*document)->GetRootUID());
    // Two steps take back the choice of variation 3 and then of 2, which leaves the request itself
    // standing with variation 1 shown.
    history->Undo(2, root);
    EXPECT_EQ(centre(), 0xff0000u);
}

// A scroll or a drag repaints a frame many times: its generated picture is decoded once for each variation shown,
// and again only once the record holds other bytes for it.
TEST_F(LayoutViewTest, AGeneratedPictureIsDecodedOncePerVariationUntilItsRecordChanges)
{
    IDocument* document = list_->New();
    const UIDRef frame = FrameCommands::CreateFrame(Layer(document), {0, 0, 200, 200});
    ASSERT_EQ(FrameCommands::ShowGeneratedPictures(
                  frame, "tomatoes",
                  {{1, "generated:a/1", PngOfColour(1, 0, 0)}, {2, "generated:a/2", PngOfColour(0, 0, 1)}}),
              kSuccess);
    const UIDRef spread = DocumentModel::FirstSpread(*DocumentList::DataBaseOf(*document));
    LayoutViewport viewport = Viewport({-144, -144, 756, 936}, {450, 540});
    viewport.FitArea({-144, -144, 756, 936});
    // Lives outside the lambda so that it outlasts the painters, each of which only borrows it for
    // one repaint.
    DecodedPictures pictures;
    const auto centre = [&] {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 450, 540);
        cairo_t* cairo = cairo_create(surface);
        LayoutPainter painter(cairo, lumoui::theme::Theme::Dark(), viewport.PasteboardToView());
        painter.SetGeneratedPictures(&pictures);
        painter.PaintSpread(spread, viewport.VisibleArea());
        const ZqPoint pixel = viewport.PasteboardToView().Transform(ZqPoint{100, 100});
        const uint32_t colour = PixelAt(surface, int(pixel.x), int(pixel.y));
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        return colour;
    };

    EXPECT_EQ(centre(), 0xff0000u);
    EXPECT_EQ(centre(), 0xff0000u);
    // Two repaints by two different painters, but one decoding: the second found the picture in
    // the shared store.
    EXPECT_EQ(pictures.GetDecodeCount(), 1);
    ASSERT_EQ(FrameCommands::ShowGeneratedPicture(frame, 2), kSuccess);
    // Pruning while variation 2 is shown must not throw away variation 1, which the record still
    // holds. The unchanged count of 2 further down depends on this.
    pictures.Prune();
    EXPECT_EQ(centre(), 0x0000ffu);
    EXPECT_EQ(pictures.GetDecodeCount(), 2);
    // Back to the first: both are still as they were decoded.
    ASSERT_EQ(FrameCommands::ShowGeneratedPicture(frame, 1), kSuccess);
    pictures.Prune();
    EXPECT_EQ(centre(), 0xff0000u);
    EXPECT_EQ(pictures.GetDecodeCount(), 2);

    // A new request replaces the record under the same ids: its pictures are decoded afresh, pruned or not.
    ASSERT_EQ(FrameCommands::ShowGeneratedPictures(frame, "plums", {{1, "generated:b/1", PngOfColour(0, 1, 0)}}),
              kSuccess);
    // Painted before any pruning, so the store itself must notice that id 1 now stands for other
    // bytes; trusting the id alone would give the old red.
    EXPECT_EQ(centre(), 0x00ff00u);
    EXPECT_EQ(pictures.GetDecodeCount(), 3);
    pictures.Prune();
    EXPECT_EQ(centre(), 0x00ff00u);
    // The pruning just before may drop what the old record held but must keep the new green
    // picture, or this would be 4.
    EXPECT_EQ(pictures.GetDecodeCount(), 3);
}

TEST_F(LayoutViewTest, ThePainterPutsPagesAndFramesWhereTheViewMatrixSays)
{
    IDocument* document = list_->New();
    FrameCommands::CreateFrame(Layer(document), {300, 400, 500, 600}, IFrameContent::Kind::kPicture);
    const UIDRef spread = DocumentModel::FirstSpread(*DocumentList::DataBaseOf(*document));
    // The height decides the fit, so the page is at most 200 / 792 * 612 = 155 pixels wide,
    // leaving pasteboard visible beside it at column 1.
    LayoutViewport viewport = Viewport({-144, -144, 756, 936}, {200, 200});
    viewport.FitArea({0, 0, 612, 792});

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 200);
    cairo_t* cairo = cairo_create(surface);
    LayoutPainter(cairo, lumoui::theme::Theme::Dark(), viewport.PasteboardToView())
        .PaintSpread(spread, viewport.VisibleArea());
    // Uses the same matrix as the painter and cuts the result to whole pixels, so the points
    // tested lie well away from any edge.
    const auto at = [&](ZqPoint point) {
        const ZqPoint pixel = viewport.PasteboardToView().Transform(point);
        return PixelAt(surface, int(pixel.x), int(pixel.y));
    };
    EXPECT_EQ(at({100, 100}), 0xffffffu);           // Paper.
    EXPECT_NE(at({400, 450}), 0xffffffu);           // The picture's fill.
    EXPECT_NE(PixelAt(surface, 1, 100), 0xffffffu); // Pasteboard beside the page.
    EXPECT_EQ(at({400, 700}), 0xffffffu);           // Paper again below the frame.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

TEST_F(LayoutViewTest, APictureIsReadFromTheDocumentsFolderOnly)
{
    TempFolder folder;
    fs::create_directory(folder / "document");
    // The same red picture lies inside and outside the document's folder, so red at a frame can
    // only mean that its file was read.
    WriteRedPicture(folder / "outside.png");
    WriteRedPicture(folder / "document/inside.png");
    IDocument* document = list_->New();
    const UIDRef layer = Layer(document);
    FrameCommands::CreateFrame(layer, {0, 0, 100, 100}, IFrameContent::Kind::kPicture, ZqString::Literal("inside.png"));
    // Both names lead out of the folder. The second first goes down and then up twice:
    // document/document/../../outside.png comes out beside the document's folder, so a check of
    // the leading part alone would miss it.
    for (const char* name : {"../outside.png", "document/../../outside.png"})
        FrameCommands::CreateFrame(layer, {200, 0, 300, 100}, IFrameContent::Kind::kPicture, ZqString::Literal(name));
    // An absolute path needs its own case: joining it to a folder with the standard path operator
    // discards the folder and gives the outside file.
    FrameCommands::CreateFrame(layer, {400, 0, 500, 100}, IFrameContent::Kind::kPicture,
                               ZqString::Literal((folder / "outside.png").string()));

    LayoutViewport viewport = Viewport({-144, -144, 756, 936}, {900, 1080});
    viewport.FitArea({-144, -144, 756, 936});
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 900, 1080);
    cairo_t* cairo = cairo_create(surface);
    LayoutPainter painter(cairo, lumoui::theme::Theme::Dark(), viewport.PasteboardToView());
    // Has to be set before painting, as relative picture names are looked up from here.
    painter.SetPictureFolder(folder / "document");
    painter.PaintSpread(DocumentModel::FirstSpread(*DocumentList::DataBaseOf(*document)), viewport.VisibleArea());
    const auto at = [&](ZqPoint point) {
        const ZqPoint pixel = viewport.PasteboardToView().Transform(point);
        return PixelAt(surface, int(pixel.x), int(pixel.y));
    };
    // This one must be red, or the two checks below would pass simply because no picture was drawn
    // at all.
    EXPECT_EQ(at({20, 40}), 0xff0000u);
    EXPECT_NE(at({220, 40}), 0xff0000u);
    EXPECT_NE(at({420, 40}), 0xff0000u);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

TEST_F(LayoutViewTest, GreekingGreysPicturesAndThenTextInPlaceOfDrawingThem)
{
    TempFolder folder;
    WriteRedPicture(folder / "red.png");
    IDocument* document = list_->New();
    const UIDRef layer = Layer(document);
    FrameCommands::CreateFrame(layer, {0, 0, 200, 200}, IFrameContent::Kind::kPicture, ZqString::Literal("red.png"));
    // Enough letters to put plenty of ink in the frame, so that drawn text cannot be mistaken for
    // a flat grey area.
    const std::string words(400, 'M');
    FrameCommands::CreateFrame(layer, {300, 0, 600, 200}, IFrameContent::Kind::kText, ZqString::Literal(words.c_str()));
    const UIDRef spread = DocumentModel::FirstSpread(*DocumentList::DataBaseOf(*document));
    LayoutViewport viewport = Viewport({-144, -144, 756, 936}, {900, 1080});
    viewport.FitArea({-144, -144, 756, 936});

    // The first pair is what the painter is told to grey, the second what the pixels must then
    // show.
    struct Case {
        bool pictures, text;
        bool pictureGrey, textGrey;
    };
    for (const Case& c :
         {Case{false, false, false, false}, Case{true, false, true, false}, Case{true, true, true, true}}) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 900, 1080);
        cairo_t* cairo = cairo_create(surface);
        LayoutPainter painter(cairo, lumoui::theme::Theme::Dark(), viewport.PasteboardToView());
        painter.SetPictureFolder(folder.Path());
        painter.SetGreeking(c.pictures, c.text);
        painter.PaintSpread(spread, viewport.VisibleArea());
        // Every pixel of the box inside its edge.
        const auto colours = [&](const ZqRect& box) {
            // Collecting distinct colours turns the question into a count: a greyed box has
            // exactly one. The three pixels left out on each side keep the frame's edge from
            // adding others.
            std::set<uint32_t> seen;
            const ZqRect pixels = viewport.PasteboardToView().Transform(box);
            for (int y = int(pixels.top) + 3; y < int(pixels.bottom) - 3; ++y)
                for (int x = int(pixels.left) + 3; x < int(pixels.right) - 3; ++x)
                    seen.insert(PixelAt(surface, x, y));
            return seen;
        };
        const auto picture = colours({0, 0, 200, 200});
        const auto text = colours({300, 0, 600, 200});
        EXPECT_EQ(picture.contains(0xff0000u), !c.pictureGrey);
        // One colour alone is not enough, because the drawn picture is also a single flat colour;
        // it must be one that is not red.
        EXPECT_EQ(picture.size() == 1 && !picture.contains(0xff0000u), c.pictureGrey);
        // Text in ink shows many shades; greyed it is one.
        EXPECT_EQ(text.size() == 1, c.textGrey) << text.size();
        // With both greyed, the two sets hold one colour each and must match, so pictures and text
        // share the same grey.
        if (c.pictureGrey && c.textGrey) {
            EXPECT_EQ(picture, text);
        }
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
    }
}

} // namespace
