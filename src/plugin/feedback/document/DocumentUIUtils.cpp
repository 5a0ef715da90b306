#include "plugin/feedback/document/DocumentUIUtils.h"

#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/tarn/app/TarnCheckResult.h"

#include <optional>

namespace {

std::optional<std::uint32_t> IndexAmong(TarnControlRef parent, std::uint32_t count, TarnControlRef child)
{
    for (std::uint32_t index = 0; index < count; ++index) {
        TarnControlRef nth = nullptr;
        if (TarnWidgetGetChild(parent, index, &nth) == kTarnNoError && nth == child)
            return index;
    }
    return std::nullopt;
}

bool IsLatentlyVisible(TarnControlRef widget)
{
    bool visible = false;
    TARN_CHECKRESULT(::TarnWidgetGetLatentVisibility(widget, &visible));
    return visible;
}

} // namespace

void DocumentUIUtils::CascadeDocumentWindows()
{
    TARN_CHECKRESULT(::TarnDocumentWindowArrange(::TarnDocumentWindowArrangement_Cascade));
}

void DocumentUIUtils::TileDocumentWindows()
{
    bool suspended = false;
    TARN_CHECKRESULT(::TarnWorkspaceIsLayoutSuspended(&suspended));
    if (!suspended)
        TARN_CHECKRESULT(::TarnWorkspaceSuspendResumeLayout(true, false));
    TARN_CHECKRESULT(::TarnDocumentWindowArrange(::TarnDocumentWindowArrangement_Tile));
    if (!suspended)
        TARN_CHECKRESULT(::TarnWorkspaceSuspendResumeLayout(false, true));
}

void DocumentUIUtils::SuspendActivePresentationConsistencyCheck(bool suspend)
{
    if (suspend) {
        ++suspensions_;
        return;
    }
    if (suspensions_ == 0) {
        ASSERT_FAIL("DocumentUIUtils::SuspendActivePresentationConsistencyCheck: state count already zero.");
        return;
    }
    --suspensions_;
}

TarnControlRef DocumentUIUtils::GetNextDocumentPresentationSibling(TarnControlRef document, bool wrap,
                                                                   bool includeHidden)
{
    if (!document) {
        ASSERT_FAIL("DocumentUIUtils::GetNextDocumentPresentationSibling: presentation is nil");
        return nullptr;
    }
    TarnControlRef parent = nullptr;
    if (TarnWidgetGetParent(document, &parent) != kTarnNoError || !parent)
        return nullptr;
    std::uint32_t count = 0;
    TARN_CHECKRESULT(::TarnWidgetGetChildCount(parent, &count));
    if (count < 2)
        return nullptr;
    const auto own = IndexAmong(parent, count, document);
    if (!own)
        return nullptr;

    // Every other child is looked at once at most; one that is closed is passed over, and when all of them are, the
    // answer is none rather than the last closed one looked at.
    std::uint32_t index = *own + 1;
    for (std::uint32_t looked = 0; looked + 1 < count; ++looked, ++index) {
        if (index == count) {
            if (!wrap)
                return nullptr;
            index = 0;
        }
        TarnControlRef child = nullptr;
        TARN_CHECKRESULT(::TarnWidgetGetChild(parent, index, &child));
        if (child && (includeHidden || IsLatentlyVisible(child)))
            return child;
    }
    return nullptr;
}

constexpr ImplementationOf<IDocumentUIUtils> kDocumentUIUtilsImpl{91254};
REGISTER_IMPLEMENTATION(DocumentUIUtils, kDocumentUIUtilsImpl);
const AddIn kUtilsDocumentUI{kUtilsBoss, {kDocumentUIUtilsImpl}};
