#include "plugin/panels/documents/DocumentUtilities.h"

#include "hostlib/widgets/PaletteRefUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/Windows.h"

namespace {

constexpr std::int32_t kFloatingAnchor = 4;

/// Resumes the workspace layout when it goes, however the moves between end.
class SuspendedWorkspaceLayout {
public:
    SuspendedWorkspaceLayout() { TARN_CHECKRESULT(TarnWorkspaceSuspendResumeLayout(true, false)); }
    ~SuspendedWorkspaceLayout() { TARN_CHECKRESULT(TarnWorkspaceSuspendResumeLayout(false, false)); }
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
    if (TARNGetTargetActivationContext(&context) != kTarnNoError || !context
        || TarnActivationContextGetActiveDocument(context, &document) != kTarnNoError || !document)
        return;
    {
        SuspendedWorkspaceLayout suspended;
        FloatDocumentInOwnDock(document);
    }
    TarnWidgetShow(document);
}

void FloatDocumentInOwnDock(TarnLeafControlRef document)
{
    if (!TarnIsDocument(document))
        ASSERT_FAIL("Assert Failure in DocumentUtilities");
    TARN_CHECKRESULT(::TarnDocumentFloatInOwnDock(document));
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
    std::vector<TarnControlRef> pending{workspace};
    while (!pending.empty()) {
        TarnControlRef current = pending.back();
        pending.pop_back();
        if (TarnIsDocument(current))
            documents.push_back(current);
        std::uint32_t count = 0;
        TARN_CHECKRESULT(::TarnWidgetGetChildCount(current, &count));
        for (std::uint32_t i = 0; i < count; ++i) {
            TarnControlRef child = nullptr;
            TARN_CHECKRESULT(::TarnWidgetGetChild(current, i, &child));
            if (child)
                pending.push_back(child);
        }
    }
    return documents;
}

bool IsMinimizedDocument(TarnLeafControlRef document)
{
    HWND window = nullptr;
    return IsFloatingDocument(document) && TarnWidgetGetOSWindowContainer(document, &window) == kTarnNoError && window
           && IsIconic(window);
}

bool IsFloatingDocument(TarnLeafControlRef document)
{
    TarnControlRef at = document;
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
