// What opening a document and drawing its spread costs as its frames grow from 20 to 200 and 2,000, and from 1,000 to
// 10,000: the cost should grow with the frames, not faster.

#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutPainter.h"
#include "host/layout/LayoutViewport.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/lumo/theme/Theme.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Kind = IFrameContent::Kind;

constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 1000;

/// A document of `count` frames of every kind, in rows over a spread of pages, saved to a file of its own.
fs::path WriteDocument(DocumentList& list, int count)
{
    IDocument* document = list.New();
    IDataBase& dataBase = *DocumentList::DataBaseOf(*document);
    const UIDRef spread = DocumentModel::FirstSpread(dataBase);
    // Two pages of 612 by 792 stand side by side, which makes the spread 1224 wide, the width that
    // the columns below divide.
    InterfacePtr<ISpreadContents>(spread)->SetPageBounds({{0, 0, 612, 792}, {612, 0, 1224, 792}});
    const UIDRef layer = DocumentModel::TargetLayer(dataBase);
    const int perRow = 100;
    const double width = 1224.0 / perRow;
    // The row count is rounded up, so a partly filled last row still fits on the page: 20 frames
    // give one row 792 high, 2,000 give 20 rows of 39.6 and 10,000 give 100 rows of 7.92.
    const double height = 792.0 / ((count + perRow - 1) / perRow);
    const Kind kinds[] = {Kind::kEmpty, Kind::kText, Kind::kPicture};
    for (int i = 0; i < count; ++i) {
        // The remainder is the column and the quotient the row: frame 250 of 2,000 is in column 50
        // of row 2, at 612 across and 79.2 down. Filling 0.8 of each cell keeps neighbours from
        // touching.
        const ZqRect box = ZqRect::FromSize({(i % perRow) * width, (i / perRow) * height}, width * 0.8, height * 0.8);
        DocumentModel::CreateFrame(layer, box, kinds[i % 3], ZqString::Literal("Frame " + std::to_string(i)));
    }
    // The process id and the count keep runs at the same time, and the sizes within one run, from
    // writing to the same file.
    const fs::path file =
        fs::temp_directory_path() / ("frames-" + std::to_string(getpid()) + "-" + std::to_string(count) + ".tysd");
    // An empty path tells the caller that saving failed; it tests for that before it draws
    // anything.
    if (list.SaveAs(*document, TyFile(file)) != kSuccess)
        return {};
    // The document that was built leaves the list here, so the loop works on what it opens from
    // the file.
    list.Close(*document);
    return file;
}

void OpenAndDraw(benchmark::State& state)
{
    ExecutionContext context;
    context.Model().RegisterModule(kHostPluginID, HostModuleRecords());
    DocumentList& list = *DocumentList::Get();
    const fs::path file = WriteDocument(list, static_cast<int>(state.range(0)));
    if (file.empty()) {
        state.SkipWithError("cannot write the document");
        return;
    }
    // One surface and one cairo context serve all iterations, which keeps the cost of making them
    // out of the measurement.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kViewWidth, kViewHeight);
    cairo_t* cairo = cairo_create(surface);

    for (auto _ : state) {
        const auto opened = list.Open(TyFile(file));
        IDataBase& dataBase = *DocumentList::DataBaseOf(*opened.document);
        const UIDRef spread = DocumentModel::FirstSpread(dataBase);
        LayoutViewport viewport;
        viewport.SetViewSize({kViewWidth, kViewHeight});
        viewport.SetPasteboard(InterfacePtr<ISpreadContents>(spread)->GetPasteboardBounds());
        // The fit needs the view size and the pasteboard set above, and the painter takes its
        // transform only after it. Fitting the whole pasteboard brings the full spread into view,
        // so the drawing is not cut down to some of the frames.
        viewport.FitArea(viewport.GetPasteboard());
        const LayoutPainter painter(cairo, lumoui::theme::Theme::Dark(), viewport.PasteboardToView());
        painter.PaintSpread(spread, viewport.VisibleArea());
        // Flushing completes any drawing that cairo still has pending, so that it counts in this
        // iteration.
        cairo_surface_flush(surface);
        // Closing is part of the measured time, and it lets the next iteration open the file anew
        // instead of piling up documents.
        list.Close(*opened.document);
    }
    state.counters["frames"] = static_cast<double>(state.range(0));
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    fs::remove(file);
}

BENCHMARK(OpenAndDraw)->Arg(20)->Arg(200)->Arg(2'000)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
