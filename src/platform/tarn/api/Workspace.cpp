#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/windows/window/Painting.h"

#include <algorithm>
#include <vector>

using tarn::Answer;
using tarn::Library;
using tarn::Widget;
using tarn::WidgetKind;

namespace {

Library& L()
{
    return Library::Get();
}

/// Tree widgets go with the library; the frame itself is the application container's.
TARNResult DestroyWidget(void* widget)
{
    Widget* found = L().WidgetOf(widget);
    if (!found || found == &L().tree().Root())
        return kTarnBadParameter;
    L().tree().Destroy(*found);
    return kTarnNoError;
}

/// The frame this library was started on changed size: the docks follow it.
void FollowFrame(HWND container)
{
    if (container == L().Frame())
        L().Layout();
}

/// The frame moved or sized one of its host views: their owners lay their content out again.
void FollowHostView(HWND hostView)
{
    L().SendHostViewLaidOut(hostView);
}

} // namespace

TARNResult TarnInitialize(const TarnInitParameters* parameters)
{
    if (!parameters || parameters->version < 1)
        return kTarnBadParameter;
    L().Reset();
    L().SetFrame(parameters->applicationFrame);
    TARNSetWidgetDestroyer(DestroyWidget);
    TARNSetFrameLayoutHook(FollowFrame);
    TARNSetFrameEventHook(tarn::TellFrameHandlers);
    TARNSetHostViewLayoutHook(FollowHostView);
    L().tree().SetScale(L().DisplayScale());
    L().Layout();
    return kTarnNoError;
}

TARNResult TarnTerminate()
{
    TARNSetWidgetDestroyer(nullptr);
    TARNSetFrameLayoutHook(nullptr);
    TARNSetFrameEventHook(nullptr);
    TARNSetHostViewLayoutHook(nullptr);
    L().Reset();
    L().SetFrame(nullptr);
    return kTarnNoError;
}

TARNResult TarnGetWorkspaceTarget(TarnControlRef* workspace)
{
    return Answer<TarnControlRef>(workspace, &L().tree().Root());
}

TARNResult TarnWorkspacePerformLayout()
{
    L().tree().SetTabHeight(L().theme().FloatOr("float:ui.tabgroup.palettetab.height", 20));
    L().tree().SetScale(L().DisplayScale());
    L().Layout();
    return kTarnNoError;
}

TARNResult TarnWorkspaceInvalidateUI()
{
    if (HWND frame = L().Frame())
        InvalidateRect(frame, nullptr, FALSE);
    return kTarnNoError;
}

TARNResult TarnWorkspaceSuspendResumeLayout(bool suspend, bool performLayout)
{
    if (suspend) {
        L().tree().SuspendLayout();
        return kTarnNoError;
    }
    if (!L().tree().IsLayoutSuspended())
        return kTarnBadParameter;
    L().tree().ResumeLayout();
    if (performLayout && !L().tree().IsLayoutSuspended())
        L().Layout();
    return kTarnNoError;
}

TARNResult TarnWorkspaceIsLayoutSuspended(bool* suspended)
{
    return Answer(suspended, L().tree().IsLayoutSuspended());
}

TARNResult TARNGetDocumentArea(float* left, float* top, float* right, float* bottom)
{
    if (!left || !top || !right || !bottom)
        return kTarnBadParameter;
    const tarn::Bounds area = L().tree().DocumentArea();
    *left = area.left;
    *top = area.top;
    *right = area.Right();
    *bottom = area.Bottom();
    return kTarnNoError;
}

TARNResult TarnGetLastTargetDisplay(float* left, float* top, float* width, float* height)
{
    if (!left || !top || !width || !height)
        return kTarnBadParameter;
    const Widget* target = L().TargetDocument();
    if (target && !target->bounds.IsEmpty())
        L().lastTargetDisplay = target->bounds;
    const tarn::Bounds shown = !L().lastTargetDisplay.IsEmpty() ? L().lastTargetDisplay
                               : target                         ? target->bounds
                                                                : L().tree().DocumentArea();
    *left = shown.left;
    *top = shown.top;
    *width = shown.width;
    *height = shown.height;
    return kTarnNoError;
}

TARNResult TarnDestroyAllPalettePanes()
{
    tarn::Tree& tree = L().tree();
    std::vector<Widget*> panes;
    for (Widget* widget : tree.Descendants(tree.Root())) {
        const bool pane = widget->Is(WidgetKind::kTabPane) || widget->Is(WidgetKind::kControlBarPane);
        if (pane && tarn::Tree::IsInPaletteDock(*widget)
            && std::ranges::none_of(tree.Descendants(*widget),
                                    [](const Widget* inside) { return inside->Is(WidgetKind::kDocument); }))
            panes.push_back(widget);
    }
    // Destroying a pane may take an emptied dock, and with it no other pane: each is asked for again.
    for (Widget* pane : panes)
        if (tree.Contains(pane))
            tree.Destroy(*pane);
    return kTarnNoError;
}

TARNResult TarnChangeLastTargetDisplay(const TarnRect* display)
{
    if (!display || !(display->width > 0) || !(display->height > 0))
        return kTarnBadParameter;
    L().lastTargetDisplay = {display->left, display->top, display->width, display->height};
    return kTarnNoError;
}

TARNResult TARNResetDisplayCache()
{
    L().Layout();
    return kTarnNoError;
}

TARNResult TARNGetTargetActivationContext(TarnActivationContext* context)
{
    return Answer(context, reinterpret_cast<TarnActivationContext>(L().TargetDocument()));
}

TARNResult TARNDocumentGetActivationContext(TarnLeafControlRef document, TarnActivationContext* context)
{
    Widget* found = L().WidgetOf(document, WidgetKind::kDocument);
    if (!found)
        return context ? (*context = nullptr, kTarnBadParameter) : kTarnBadParameter;
    return Answer(context, reinterpret_cast<TarnActivationContext>(found));
}

TARNResult TarnActivationContextGetActiveDocument(TarnActivationContext context, TarnLeafControlRef* document)
{
    Widget* found = L().WidgetOf(context, WidgetKind::kDocument);
    return found ? Answer<TarnLeafControlRef>(document, found) : kTarnBadParameter;
}

TARNResult TARNGetScreenMode(TarnActivationContext context, std::int32_t* mode)
{
    Widget* found = L().WidgetOf(context, WidgetKind::kDocument);
    return found ? Answer(mode, L().ScreenModeOf(*found)) : kTarnBadParameter;
}

TARNResult TARNChangeScreenMode(TarnActivationContext context, std::int32_t mode)
{
    Widget* found = L().WidgetOf(context, WidgetKind::kDocument);
    if (!found || mode < TARNScreenMode_Normal || mode > TARNScreenMode_FullScreenWithoutUI)
        return kTarnBadParameter;
    L().ChangeScreenMode(*found, mode);
    return kTarnNoError;
}

TARNResult TARNChangeLockDocumentFocus(std::uint8_t locked)
{
    L().documentFocusLocked = locked != 0;
    return kTarnNoError;
}

TARNResult TARNApplicationBarKindChangeIsSuppressed(bool suppressed)
{
    L().applicationBarSuppressed = suppressed;
    if (HWND frame = L().Frame())
        TARNApplicationContainerSuppressHostViews(frame, suppressed);
    return kTarnNoError;
}

TARNResult TARNApplicationBarKindGetIsSuppressed(bool* suppressed)
{
    return Answer(suppressed, L().applicationBarSuppressed);
}

TARNResult TARNControlBarKindChangeIsSuppressed(bool suppressed)
{
    L().controlBarsSuppressed = suppressed;
    L().tree().SuppressKind(WidgetKind::kControlBar, suppressed, suppressed);
    return kTarnNoError;
}

TARNResult TARNControlBarKindGetIsSuppressed(bool* suppressed)
{
    return Answer(suppressed, L().controlBarsSuppressed);
}

TARNResult TARNToolbarKindChangeIsSuppressed(bool suppressed)
{
    L().toolbarsSuppressed = suppressed;
    L().tree().SuppressKind(WidgetKind::kToolbar, suppressed, suppressed);
    return kTarnNoError;
}

TARNResult TARNToolbarKindGetIsSuppressed(bool* suppressed)
{
    return Answer(suppressed, L().toolbarsSuppressed);
}

TARNResult TARNTabGroupKindChangeSuppressionInfo(std::uint32_t info)
{
    L().tabGroupSuppression = info;
    L().tree().SuppressKind(WidgetKind::kTabGroup, (info & 1) != 0, (info & 2) != 0);
    return kTarnNoError;
}

TARNResult TARNTabGroupKindGetSuppressionInfo(std::uint32_t* info)
{
    return Answer(info, L().tabGroupSuppression);
}
