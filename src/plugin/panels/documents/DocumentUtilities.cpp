/*
 * Rearranges document windows in the palette library's widget tree and answers questions about
 * where a document lies in it. The tree runs from a document up through its tab group, tab pane
 * and dock, though a group in the application's document area hangs straight from the workspace.
 * Floating one document climbs that chain, then moves the largest part that the document has to
 * itself, making new parents for the rest. The queries climb from a document or walk down from the
 * workspace, and change nothing.
 */
#include "plugin/panels/documents/DocumentUtilities.h"

#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/window/Windows.h"

namespace {

// Compared with what `TarnDockGetLocation` answers, not with the anchor from `TarnDockGetAnchor`
// that `FloatDocumentInOwnDock` reads.
constexpr std::int32_t kFloatingAnchor = 4;

/// Resumes the workspace layout when it goes, however the moves between end.
class SuspendedWorkspaceLayout {
public:
    SuspendedWorkspaceLayout() { TARN_CHECKRESULT(TarnWorkspaceSuspendResumeLayout(true, false)); }
    ~SuspendedWorkspaceLayout() { TARN_CHECKRESULT(TarnWorkspaceSuspendResumeLayout(false, false)); }
    // A copy would resume the layout a second time when it was destroyed.
    SuspendedWorkspaceLayout(const SuspendedWorkspaceLayout&) = delete;
    SuspendedWorkspaceLayout& operator=(const SuspendedWorkspaceLayout&) = delete;
};

} // namespace

void ConsolidateAllDocumentWindows()
{
    TARN_CHECKRESULT(::TarnDocumentWindowArrange(::TarnDocumentWindowArrangement_ConsolidateAll));
}

void FloatAllDocumentWindows()
{
    TARN_CHECKRESULT(::TarnDocumentWindowArrange(::TarnDocumentWindowArrangement_FloatAll));
}

void FloatActiveDocumentInWindow()
{
    TarnActivationContext context = nullptr;
    TarnLeafControlRef document = nullptr;
    if (TarnGetTargetActivationContext(&context) != kTarnNoError || !context
        || TarnActivationContextGetActiveDocument(context, &document) != kTarnNoError || !document)
        return;
    {
        // The inner block ends before the document is shown, so the layout has resumed by then.
        SuspendedWorkspaceLayout suspended;
        FloatDocumentInOwnDock(document);
    }
    TarnWidgetShow(document);
}

// Example: one of three tabs gets a new dock, pane and group, and the other two stay. A document
// alone in a group that shares its pane keeps its group, which moves into a new dock and pane. If
// the group is also alone in its pane, the whole pane moves, and a new dock is made only when the
// present one is anchored.
void FloatDocumentInOwnDock(TarnLeafControlRef inDocument)
{
    if (!TarnIsDocument(inDocument))
        ASSERT_FAIL("Assert Failure in DocumentUtilities");
    TarnControlRef tabGroup = nullptr;
    TARN_CHECKRESULT(::TarnWidgetGetParent(inDocument, &tabGroup));
    std::uint32_t count = 0;
    TARN_CHECKRESULT(::TarnWidgetGetChildCount(tabGroup, &count));
    // Read now, because `count` is used again for the pane's children.
    const bool aloneInGroup = count == 1;
    // A tab of the application's document area has its group straight in the workspace, in no pane and no dock.
    TarnControlRef tabPane = nullptr;
    TARN_CHECKRESULT(::TarnWidgetGetParent(tabGroup, &tabPane));
    const bool inDock = TarnIsTabPane(tabPane);
    if (inDock)
        TARN_CHECKRESULT(::TarnWidgetGetChildCount(tabPane, &count));
    // `inDock` must be tested: outside a dock `count` still holds the group's children. A lone tab
    // in the document area would leave 1 there, pass for a group alone in its pane, and have the
    // workspace itself moved as if it were a pane.
    const bool groupAloneInPane = inDock && aloneInGroup && count == 1;
    TarnControlRef dock = nullptr;
    std::int32_t anchor = ::TarnDockAnchor_None;
    if (inDock) {
        TARN_CHECKRESULT(::TarnWidgetGetParent(tabPane, &dock));
        TARN_CHECKRESULT(::TarnDockGetAnchor(dock, &anchor));
    }

    const bool newDock = !groupAloneInPane || anchor != ::TarnDockAnchor_None;
    if (newDock) {
        TARN_CHECKRESULT(::TarnDockCreate(::TarnDockAnchor_None, ::TarnDockContent_Document, &dock));
        TARN_CHECKRESULT(::TarnWidgetChangeIsClosed(dock, false));
        if (!groupAloneInPane)
            TARN_CHECKRESULT(::TarnTabPaneCreate(dock, nullptr, ::TarnTabPaneMode_Expanded, &tabPane));
    }
    // Parents come before children: the pane is in its dock before the group moves into the pane,
    // and the group before the document. Each variable names either the old widget or its new
    // replacement by now.
    TARN_CHECKRESULT(::TarnWidgetMove(tabPane, dock, nullptr));
    if (!aloneInGroup) {
        TARN_CHECKRESULT(::TarnTabGroupCreate(tabPane, nullptr, &tabGroup));
        TARN_CHECKRESULT(::TarnWidgetChangeIsClosed(tabGroup, false));
    }
    TARN_CHECKRESULT(::TarnWidgetMove(tabGroup, tabPane, nullptr));
    TARN_CHECKRESULT(::TarnWidgetMove(inDocument, tabGroup, nullptr));
    // The library placed the new window; given its bounds again, the document fills it.
    TarnIntRect placed{};
    // A reused dock keeps its bounds; failed or empty bounds are not written back.
    if (newDock && ::TarnWidgetGetGlobalBounds(dock, &placed) == kTarnNoError && placed.width > 0
        && placed.height > 0) {
        const TarnRect bounds{static_cast<float>(placed.x), static_cast<float>(placed.y),
                              static_cast<float>(placed.width), static_cast<float>(placed.height)};
        TARN_CHECKRESULT(::TarnWidgetChangeGlobalBounds(dock, &bounds));
    }
}

std::vector<TarnLeafControlRef> GetAllTarnDocuments()
{
    std::vector<TarnLeafControlRef> documents;
    TarnControlRef workspace = nullptr;
    TARN_CHECKRESULT(::TarnGetWorkspaceTarget(&workspace));
    if (!workspace) {
        ASSERT_FAIL("Assert Failure in DocumentUtilities");
        return documents;
    }
    // An explicit stack replaces recursion. With children A and B under the workspace, B is pushed
    // last and so visited first, with everything below it, before A.
    std::vector<TarnControlRef> pending{workspace};
    while (!pending.empty()) {
        TarnControlRef current = pending.back();
        pending.pop_back();
        if (TarnIsDocument(current))
            documents.push_back(current);
        // Starts at zero for each widget, so a call that fails without writing it adds no
        // children.
        std::uint32_t count = 0;
        TARN_CHECKRESULT(::TarnWidgetGetChildCount(current, &count));
        for (std::uint32_t i = 0; i < count; ++i) {
            TarnControlRef child = nullptr;
            TARN_CHECKRESULT(::TarnWidgetGetNthChild(current, i, &child));
            if (child)
                pending.push_back(child);
        }
    }
    return documents;
}

bool IsMinimizedDocument(TarnLeafControlRef document)
{
    HWND window = nullptr;
    // Floating is tested first: a document in the application's frame has that frame as its
    // container, and a minimised frame would otherwise make its documents count as minimised.
    return IsFloatingDocument(document) && TarnWidgetGetOSWindowContainer(document, &window) == kTarnNoError && window
           && IsIconic(window);
}

bool IsFloatingDocument(TarnLeafControlRef document)
{
    TarnControlRef at = document;
    // Stops at the nearest dock. A null document, a chain that ends without a dock and a failed
    // parent call all answer false.
    while (at && !TarnIsDock(at)) {
        TarnControlRef parent = nullptr;
        if (TarnWidgetGetParent(at, &parent) != kTarnNoError)
            return false;
        at = parent;
    }
    std::int32_t anchor = -1;
    return at && TarnDockGetLocation(at, &anchor) == kTarnNoError && anchor == kFloatingAnchor;
}

IDocumentPresentation* FindDocumentPresentation(TarnLeafControlRef document)
{
    return PaletteRefUtils::GetDocumentPresentationFromPaletteRef({PaletteRefType::kNone, document});
}
