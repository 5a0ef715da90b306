/*
 * Writes a document as a PDF in two stages, so that the slow one can run in the background.
 * TakeSnapshot first copies pages, frames, text and picture bytes out of the database into plain
 * values; WritePdf then draws these with cairo and needs no database. Start joins a finished
 * snapshot to a task of the monitor, which owns it until the writing ends, and reports the outcome
 * on the main thread. TargetFor and PaceFromProfile supply the target file and the delay that
 * Start is given.
 */
#include "host/export/PdfExport.h"

#include "host/documents/DocumentModel.h"
#include "host/documents/IGeneratedImageRecord.h"
#include "host/documents/IPlacedPicture.h"
#include "host/layout/FrameText.h"
#include "host/layout/PictureBytes.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocumentIdentifier.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IFrameFitting.h"
#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/streams/FileWriteStream.h"
#include "hostlib/tasks/TaskMonitor.h"
#include "platform/lumo/core/MainThread.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace PdfExport {

namespace {

/// A paced page is written in as many steps, each of which reports.
constexpr int32_t kStepsPerPage = 10;
/// A pace beyond this is a mistake in the file, not a wish.
constexpr std::chrono::milliseconds kMostPace{60'000};

/// The ink of text on paper, as the layout view shows it.
constexpr double kInk[] = {0.1, 0.1, 0.12};

// Bytes that cannot be decoded draw nothing, and the page goes on without the picture.
void DrawPicture(cairo_t* cairo, const ZqRect& box, const std::string& bytes, IFrameFitting::Fitting fitting)
{
    cairo_surface_t* picture = DecodePicture(bytes);
    if (!picture)
        return;
    // The clip keeps a picture that is larger than its frame inside it. Without the save and
    // restore it would also cut whatever is drawn later on the page.
    cairo_save(cairo);
    cairo_rectangle(cairo, box.left, box.top, box.Width(), box.Height());
    cairo_clip(cairo);
    // As the layout view shows it.
    DrawFittedPicture(cairo, box, picture, fitting);
    cairo_restore(cairo);
    cairo_surface_destroy(picture);
}

void DrawItem(cairo_t* cairo, const ZqRect& page, const PageItem& item)
{
    ZqRect box = item.box;
    // Boxes are on the pasteboard, while each PDF page starts at 0, 0. On a page whose left edge
    // is at 600, a box at 650 is drawn at 50.
    box.MoveRel({-page.left, -page.top});
    if (!item.picture.empty())
        DrawPicture(cairo, box, item.picture, item.fitting);
    // After the picture, so text lies on top when an item has both.
    if (!item.text.empty())
        FrameText::Draw(cairo, box, item.text, item.style, kInk);
}

/// The picture that a picture frame shows, placed or generated; empty for none.
std::string PictureOf(const UIDRef& item, const IFrameContent& content)
{
    if (content.GetKind() != IFrameContent::Kind::kPicture)
        return {};
    // A placed picture with bytes wins over a generated one. Only without it is the frame's
    // content used as the key into the generated images.
    if (const InterfacePtr<IPlacedPicture> placed(item); placed && !placed->GetBytes().empty())
        return placed->GetBytes();
    const InterfacePtr<IGeneratedImageRecord> generated(item);
    const auto* picture = generated ? generated->Find(content.GetContent().GetUTF8String()) : nullptr;
    return picture ? picture->png : std::string();
}

} // namespace

std::filesystem::path TargetFor(const std::filesystem::path& documentFile, const std::string& title)
{
    // A document without a file has no folder of its own, so its PDF goes to the application's
    // document folder.
    const std::filesystem::path folder =
        documentFile.empty() ? FileUtils::GetAppDocumentFolder().GetPath() : documentFile.parent_path();
    // Only the last extension is cut: "Flyer.v2.doc" gives "Flyer.v2.pdf".
    return folder / (std::filesystem::path(title).stem().string() + ".pdf");
}

// Must run where the database may be read; the result refers to nothing in it. Missing interfaces
// are passed over: no identifier leaves an empty string, and a spread without contents adds no
// pages.
Snapshot TakeSnapshot(IDataBase& document, std::string name)
{
    Snapshot snapshot{.name = std::move(name)};
    const UIDRef root(&document, document.GetRootUID());
    if (const InterfacePtr<IDocumentIdentifier> identifier{root})
        snapshot.identifier = identifier->GetIdentifier().GetUTF8String();
    const InterfacePtr<IDocumentSpreads> spreads(root);
    for (int32_t i = 0; spreads && i < spreads->GetSpreadCount(); ++i) {
        const UIDRef spread(&document, spreads->GetNthSpreadUID(i));
        const InterfacePtr<ISpreadContents> contents(spread);
        if (!contents)
            continue;
        // Where this spread's pages begin in the list of all pages. The search below starts here,
        // so an item cannot land on a page of an earlier spread.
        const auto first = snapshot.pages.size();
        for (const ZqRect& bounds : contents->GetPageBounds())
            snapshot.pages.push_back({.bounds = bounds});
        DocumentModel::ForEachPageItem(spread, [&](const UIDRef& item) {
            const InterfacePtr<IPageItemGeometry> geometry(item);
            if (!geometry)
                return;
            const ZqRect box = geometry->GetBoundingBox();
            const InterfacePtr<IFrameContent> content(item);
            const bool isText = content && content->GetKind() == IFrameContent::Kind::kText;
            const std::string text = isText ? content->GetContent().Translated().GetUTF8String() : std::string();
            const InterfacePtr<IFrameTextStyle> style(item);
            const TextStyle textStyle = isText && style ? style->GetStyle() : TextStyle{};
            // On the page it overlaps, or the spread's first.
            for (auto page = first; page < snapshot.pages.size(); ++page) {
                // The first page that the box overlaps takes the item, and the spread's last page
                // takes whatever reaches it: with two pages, an item that overlaps neither goes to
                // the second. The break keeps an item across both pages from being drawn twice. A
                // spread without pages drops its items.
                if (snapshot.pages[page].bounds.Overlaps(box) || page + 1 == snapshot.pages.size()) {
                    const InterfacePtr<IFrameFitting> fitting(item);
                    snapshot.pages[page].items.push_back(
                        {box, text, textStyle, content ? PictureOf(item, *content) : "",
                         fitting ? fitting->GetFitting() : IFrameFitting::Fitting::kFillProportionally});
                    break;
                }
            }
        });
    }
    return snapshot;
}

// Runs on the task's thread and reports through progress. A cancel answers kSuccess, as a write
// failure does not, so a caller must ask progress to tell a cancel from a finished file.
ErrorCode WritePdf(const Snapshot& snapshot, const std::filesystem::path& target, TaskProgress& progress,
                   std::chrono::milliseconds pace)
{
    // The pages are written as any file that the program replaces is: beside the target, which they replace whole
    // once they are all there. A cancel or a failure leaves the target as it was and no part of a file behind.
    FileWriteStream file{TyFile(target)};
    const auto cannotWrite = [&progress, &target] {
        progress.RaiseAlert({AlertMessage::kFailure, ZqString::Literal("Cannot write " + target.string())});
        return kExportWriteError;
    };
    if (!file.IsGood())
        return cannotWrite();
    // Captures nothing, because cairo takes a plain function pointer; the stream comes in through
    // the untyped argument. Cairo is told of success each time, and a failed write shows later,
    // when the file is closed.
    const auto append = [](void* stream, const unsigned char* data, unsigned int length) {
        static_cast<FileWriteStream*>(stream)->WriteBytes(
            std::string_view(reinterpret_cast<const char*>(data), std::size_t(length)));
        return CAIRO_STATUS_SUCCESS;
    };
    // Cairo wants a size before the first page, also for a snapshot that has none. It counts in
    // points, so one unit of the bounds becomes one point.
    const ZqRect first = snapshot.pages.empty() ? DocumentModel::kDefaultPage : snapshot.pages.front().bounds;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(append, &file, first.Width(), first.Height());
    // Cairo hands back a surface in an error state instead of null, and that one has to be
    // destroyed as well.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return cannotWrite();
    }
    cairo_t* cairo = cairo_create(surface);
    bool cancelled = false;
    const double pages = double(snapshot.pages.size());
    for (std::size_t i = 0; i < snapshot.pages.size() && !cancelled; ++i) {
        const Page& page = snapshot.pages[i];
        // Has to precede any drawing on the page, since it sets the size of the current page.
        cairo_pdf_surface_set_size(surface, page.bounds.Width(), page.bounds.Height());
        for (const PageItem& item : page.items)
            DrawItem(cairo, page.bounds, item);
        // A paced page takes its time in steps that each report, so that its progress shows and a cancel ends it.
        for (int32_t step = 1; pace > std::chrono::milliseconds::zero() && step <= kStepsPerPage; ++step) {
            // The pace is shared among the steps: 2000 milliseconds make ten waits of 200, so a
            // cancel does not have to sit out the whole page.
            cancelled = progress.WaitForCancel(pace / kStepsPerPage);
            if (cancelled)
                break;
            // For the second of four pages at step 5 this is (1 + 0.5) / 4 = 0.375. The tenth step
            // reports nothing, as the page counts as done only once it is shown below.
            if (step < kStepsPerPage)
                progress.SetCompletion((double(i) + double(step) / kStepsPerPage) / pages);
        }
        if (cancelled)
            break;
        cairo_show_page(cairo);
        progress.SetCompletion(double(i + 1) / pages);
        // Also asked after the last page, so a cancel at that point still keeps the target from
        // being replaced.
        cancelled = progress.IsCancelRequested();
    }
    cairo_destroy(cairo);
    // Finishing writes the rest of the PDF through append, so the file must still be open and the
    // status is read only afterwards. Destroying the surface comes last, since the status is read
    // from it.
    cairo_surface_finish(surface);
    const bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (cancelled)
        return kSuccess; // The stream, never closed, takes its draft away.
    // A failed drawing skips Close, so the target keeps its old content.
    if (!drawn || file.Close() != kSuccess)
        return cannotWrite();
    return kSuccess;
}

// No file, text that is not a number, a number too large to read and a negative one all give zero,
// which means no pacing. 90000 is cut to 60000.
std::chrono::milliseconds PaceFromProfile()
{
    std::ifstream file(FileUtils::GetAppRoamingDataFolder(ZqString::Literal("Export.txt")).GetPath());
    long long milliseconds = 0;
    if (!(file >> milliseconds) || milliseconds < 0)
        return {};
    return std::min(std::chrono::milliseconds(milliseconds), kMostPace);
}

TaskInfo Start(TaskMonitor& monitor, Snapshot snapshot, std::filesystem::path target, std::chrono::milliseconds pace,
               std::function<void(bool written)> ended)
{
    AsyncWorkPacketJobSpec spec{.name = ZqString::Literal("Export PDF: " + target.filename().string())};
    spec.properties.insert(kDocumentNameProp, corvane::any_regular_t(corvane::string_t(snapshot.name.c_str())));
    spec.properties.insert(kDocumentIdentifierProp,
                           corvane::any_regular_t(corvane::string_t(snapshot.identifier.c_str())));
    // The moves come after the name, the identifier and the file name were read above; an earlier
    // move would leave those empty. From here the task owns the data.
    spec.work = [snapshot = std::move(snapshot), target = std::move(target), pace,
                 ended = std::move(ended)](TaskProgress& progress) {
        const ErrorCode result = WritePdf(snapshot, target, progress, pace);
        // A cancelled export is not announced: WritePdf answers kSuccess for it, which would
        // otherwise read as written. The call goes through the main thread because this work runs
        // on the task's.
        if (ended && !progress.IsCancelRequested())
            lumocore::threads::AsyncCallFromMainThread([ended, written = result == kSuccess] { ended(written); });
        return result;
    };
    return monitor.StartTask(std::move(spec));
}

} // namespace PdfExport
