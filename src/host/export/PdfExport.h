#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/document/IFrameFitting.h"
#include "hostlib/document/TextStyle.h"
#include "hostlib/tasks/TaskInfo.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class IDataBase;
class TaskMonitor;
class TaskProgress;

/// File > Export > PDF: each page of a document becomes a page of a PDF file, drawn with Cairo on a worker thread.
/// The document is read on the main thread first, so that the work touches nothing that the user may change.
namespace PdfExport {

/// What a page shows, in the page's own points: a text frame's text in its style, as the layout view lays it out, and
/// a picture frame's picture, filling the frame as it does there.
/// The frames' edges are the view's, not the page's, and are left out.
struct PageItem {
    ZqRect box;
    std::string text;
    TextStyle style;
    /// A picture frame's picture, placed or generated, as the bytes of a PNG or JPEG file; empty for none.
    std::string picture;
    IFrameFitting::Fitting fitting = IFrameFitting::Fitting::kFillProportionally;
};
struct Page {
    ZqRect bounds;
    std::vector<PageItem> items;
};
struct Snapshot {
    std::string name;
    /// The document's `IDocumentIdentifier`, by which the application knows the export as work for that document.
    std::string identifier;
    std::vector<Page> pages;
};

/// The file cannot be written.
inline constexpr ErrorCode kExportWriteError{35};

/// Where a document's pages go by default: "NAME.pdf", named from the document's title, beside its file, or in the
/// user's documents folder while it has none.
[[nodiscard]] std::filesystem::path TargetFor(const std::filesystem::path& documentFile, const std::string& title);
[[nodiscard]] Snapshot TakeSnapshot(IDataBase& document, std::string name);
/// Writes beside the target and renames, so that no half-written file is left; stops early when cancelled. Each page
/// takes at least `pace`, so that a script can watch an export under way.
ErrorCode WritePdf(const Snapshot& snapshot, const std::filesystem::path& target, TaskProgress& progress,
                   std::chrono::milliseconds pace = {});
/// Milliseconds per page from the first line of `Export.txt` in the profile; none when there is no such file.
[[nodiscard]] std::chrono::milliseconds PaceFromProfile();
/// Starts the export as a task that the user sees and may cancel; a failure becomes one of its alerts. `ended` is
/// called on the main thread once the file is written (true) or could not be (false); not after a cancel.
TaskInfo Start(TaskMonitor& monitor, Snapshot snapshot, std::filesystem::path target,
               std::chrono::milliseconds pace = {}, std::function<void(bool written)> ended = {});

} // namespace PdfExport
