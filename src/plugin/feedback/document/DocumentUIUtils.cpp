#include "plugin/feedback/document/DocumentUIUtils.h"

#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/document/IPresentationList.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/ISignalSender.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/tarn/app/TarnCheckResult.h"

#include <optional>
#include <vector>

namespace {

/// A signal about a document's window, which carries the window and its document.
constexpr ClassID kPresentationSignalBoss{118876};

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

/// Set while one document's windows are brought in step, so that a refresh that asks for it again does nothing.
bool syncingModifiedState = false;

class SyncGuard {
public:
    SyncGuard() { syncingModifiedState = true; }
    ~SyncGuard() { syncingModifiedState = false; }
    SyncGuard(const SyncGuard&) = delete;
    SyncGuard& operator=(const SyncGuard&) = delete;
};

std::vector<IDocumentPresentation*> PresentationsOf(IDocument& document)
{
    std::vector<IDocumentPresentation*> presentations;
    if (const InterfacePtr<IPresentationList> list{&document})
        for (int32_t index = 0; index < list->Length(); ++index)
            if (IDocumentPresentation* presentation = list->At(index))
                presentations.push_back(presentation);
    return presentations;
}

} // namespace

void DocumentUIUtils::SyncModifiedState(IDocument* document)
{
    if (document) {
        if (syncingModifiedState)
            return;
        const SyncGuard guard;
        const bool modified = document->IsModified();
        bool changed = false;
        for (IDocumentPresentation* presentation : PresentationsOf(*document)) {
            if (presentation->IsMarkedModified() == modified)
                continue;
            presentation->SetModifiedMarker(modified);
            changed = true;
        }
        if (changed)
            RefreshDocumentPresentations(document);
        return;
    }
    const auto documents = FromApplication<IOpenDocumentList>();
    if (!documents) {
        ASSERT_FAIL("couldn't get doc list!");
        return;
    }
    // A synchronisation may close a document, so the count is asked again each time.
    for (int32_t index = 0; index < documents->GetDocCount(); ++index) {
        IDocument* nth = documents->GetNthDoc(index);
        if (!nth)
            ASSERT_FAIL("couldn't get nth document!");
        SyncModifiedState(nth);
    }
}

void DocumentUIUtils::RefreshDocumentPresentations(IDocument* document)
{
    if (!document)
        return;
    for (IDocumentPresentation* presentation : PresentationsOf(*document))
        presentation->RefreshTitle();
}

ErrorCode DocumentUIUtils::SignalPresentationResponders(IDocument* document, IDocumentPresentation* presentation,
                                                        ServiceID signal)
{
    const auto sender = CreateObject<ISignalSender>(kPresentationSignalBoss);
    if (!sender)
        return kFailure;
    if (const InterfacePtr<IPointerValue> carried{sender.get()})
        carried->Set(presentation);
    if (const InterfacePtr<IObjectReferenceValue> carried{sender.get()})
        carried->Set(GetUIDRef(document));
    if (presentation && presentation->GetDocument() != document)
        ASSERT_FAIL("presentation == nil || presentation->GetDocument() == document");
    return sender->Signal(signal);
}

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

const BossClass kPresentationSignal{
    kPresentationSignalBoss, kSignalBoss, {kPointerValueImpl, kObjectReferenceValueImpl}};

constexpr ImplementationOf<IDocumentUIUtils> kDocumentUIUtilsImpl{91254};
REGISTER_IMPLEMENTATION(DocumentUIUtils, kDocumentUIUtilsImpl);
const AddIn kUtilsDocumentUI{kUtilsBoss, {kDocumentUIUtilsImpl}};
