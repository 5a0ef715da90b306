#include "plugin/panels/documents/SelectWindowComponent.h"

#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/document/IPresentationList.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/widgets/panels/IPrivateTarnUtils.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/window/IWindowList.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnTypes.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/window/Windows.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"
#include "plugin/panels/documents/DocumentUtilities.h"
#include "plugin/panels/documents/WindowMenuEntries.h"

#include <algorithm>
#include <array>

namespace {

using DocumentLayout = SelectWindowComponent::DocumentLayout;

// The layout values are the palette library's; they are not in the order of the actions and skip some numbers.
constexpr std::array<DocumentLayout, 14> kLayouts{{
    {ActionID{137307}, 2, "TileAllVertical", 0},
    {ActionID{137308}, 3, "TileAllHorizontal", 0},
    {ActionID{137309}, 5, "Tile2UpVertical", 2},
    {ActionID{137310}, 6, "Tile2UpHorizontal", 2},
    {ActionID{137311}, 7, "Tile3UpStacked", 3},
    {ActionID{137312}, 10, "Tile3UpVertical", 3},
    {ActionID{137313}, 9, "Tile3UpHorizontal", 3},
    {ActionID{137314}, 11, "Tile4Up", 4},
    {ActionID{137315}, 12, "Tile4UpStacked", 4},
    {ActionID{137316}, 14, "Tile4UpVertical", 4},
    {ActionID{137317}, 15, "Tile4UpHorizontal", 4},
    {ActionID{137318}, 16, "Tile5UpStacked", 5},
    {ActionID{137319}, 19, "Tile6Up", 6},
    {ActionID{137320}, 20, "Tile6UpStacked", 6},
}};

/// The windows that a layout can place: every open one but those minimised.
int OpenWindowCount()
{
    const auto documents = GetAllTarnDocuments();
    return static_cast<int>(
        std::ranges::count_if(documents, [](TarnLeafControlRef document) { return !IsMinimizedDocument(document); }));
}

int FloatingWindowCount()
{
    const auto documents = GetAllTarnDocuments();
    return static_cast<int>(std::ranges::count_if(documents, &IsFloatingDocument));
}

/// The window of the palette library's target document.
IDocumentPresentation* FrontPresentation()
{
    TarnLeafControlRef front = nullptr;
    if (TarnGetTargetDocument(&front) != kTarnNoError || !front)
        return nullptr;
    return FindDocumentPresentation(front);
}

/// Whether the window of an entry is still open: the entries are made when the menu opens, and outlive a close.
bool IsListed(const IDocumentPresentation* window)
{
    const auto windows = FromApplication<IWindowList>();
    return window && windows && windows->IsWindowInList(window);
}

/// The usage statistics count which fixed layouts people choose.
void LogLayoutChosen(const DocumentLayout& layout)
{
    const auto logger = FromSession<IUsageEventLogger>();
    if (logger && logger->IsEnabled())
        logger->LogEvent("WindowArrange", "DocumentLayout", layout.name);
}

} // namespace

std::optional<DocumentLayout> SelectWindowComponent::LayoutOf(ActionID action)
{
    for (const DocumentLayout& layout : kLayouts)
        if (layout.action == action)
            return layout;
    return std::nullopt;
}

void SelectWindowComponent::DoAction(ActionID action)
{
    if (const auto layout = LayoutOf(action)) {
        if (const Utils<IPrivateTarnUtils> tarn; tarn)
            tarn->ApplyAppContainerDocumentLayout(layout->value);
        LogLayoutChosen(*layout);
        return;
    }
    if (action == kCascadeAction || action == kTileAction) {
        const Utils<IDocumentUIUtils> documents;
        if (!documents)
            return;
        if (action == kCascadeAction)
            documents->CascadeDocumentWindows();
        else
            documents->TileDocumentWindows();
    } else if (action == kMinimizeAction)
        Minimize();
    else if (action == kConsolidateAllAction)
        ConsolidateAllDocumentWindows();
    else if (action == kFloatAllAction)
        FloatAllDocumentWindows();
    else if (action == kFloatInWindowAction)
        FloatActiveDocumentInWindow();
    else
        BringToFront(action);
}

void SelectWindowComponent::Minimize()
{
    if (IDocumentPresentation* front = FrontPresentation(); front && front->IsInOwnWindow()) {
        front->Minimize();
        return;
    }
    void* container = PaletteRefUtils::GetApplicationContainer().control;
    HWND frame = nullptr;
    if (container)
        TARN_CHECKRESULT(::TarnWidgetGetOSWindowContainer(container, &frame));
    if (frame)
        ::CloseWindow(frame);
}

void SelectWindowComponent::BringToFront(ActionID entry)
{
    if (!entries_.Holds(entry)) {
        ASSERT_FAIL("trying to do unknown window menu item");
        return;
    }
    // The entry was made when the menu opened; its window may have closed since.
    IDocumentPresentation* window = entries_.WindowOf(entry);
    const auto windows = FromApplication<IWindowList>();
    if (!window || !windows || !windows->IsWindowInList(window)) {
        ASSERT_FAIL("SelectWindowComponent::DoAction - window has no IDocumentPresentation interface");
        return;
    }
    bool suspended = false;
    TARN_CHECKRESULT(::TarnWorkspaceIsLayoutSuspended(&suspended));
    if (suspended)
        ASSERT_FAIL("SelectWindowComponent::DoAction - TarnWorkspace layout is suspended!");
    // The start screen covers the documents; the one chosen would come to the front behind it.
    if (const Utils<IHomeScreenUtils> home; home && home->IsHomeScreenShown())
        home->ShowHomeScreen(false);
    window->Activate();
    windows->MakeDocumentWindowTopmost(window);
}

void SelectWindowComponent::UpdateActionStates(IActionStateList& actions)
{
    const IDocumentPresentation* front = FrontPresentation();
    for (std::int32_t i = 0; i < actions.Length(); ++i) {
        const ActionID action = actions.GetNthAction(i);
        const auto layout = LayoutOf(action);
        // A state whose condition fails is left as it was.
        if (action == kCascadeAction) {
            if (floatingWindows_.Get(&FloatingWindowCount) >= 1)
                actions.SetNthActionState(i, IActionStateList::kEnabled);
        } else if (layout && layout->windowsNeeded > 0) {
            if (openWindows_.Get(&OpenWindowCount) >= layout->windowsNeeded)
                actions.SetNthActionState(i, IActionStateList::kEnabled);
        } else if (action == kMinimizeAction) {
            // There is always the application's frame to minimise.
            actions.SetNthActionState(i, IActionStateList::kEnabled);
        } else if (layout || action == kTileAction || action == kConsolidateAllAction || action == kFloatAllAction
                   || action == kFloatInWindowAction) {
            // The arrangements that any number of windows can take.
            if (openWindows_.Get(&OpenWindowCount) >= 1)
                actions.SetNthActionState(i, IActionStateList::kEnabled);
        } else if (!entries_.Holds(action)) {
            ASSERT_FAIL("asked to update unknown presentation menu item");
        } else if (const IDocumentPresentation* window = entries_.WindowOf(action); IsListed(window)) {
            actions.SetNthActionState(i,
                                      window == front ? IActionStateList::kEnabledChecked : IActionStateList::kEnabled);
        }
        // An entry whose window closed since the menu was built has nothing to bring to the front: it stays
        // disabled until the next rebuild drops it.
    }
}
