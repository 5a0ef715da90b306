/*
 * Moves a panel's wrapper window between two states: child of a palette's window, and hidden
 * pop-up without a parent. Placing and detaching both change the style bits and the parent, in
 * opposite order, because the style has to suit the parent whenever the window is a child.
 */
#include "plugin/panels/manager/PanelWindows.h"

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/IPlatformWindowNode.h"

#include <cstdio>

namespace {

void SetStyleBits(HWND window, DWORD clear, DWORD set)
{
    const auto style = DWORD(GetWindowLongPtrW(window, GWL_STYLE));
    // Bits in both masks end up set: detaching clears WS_CHILD and WS_POPUP and sets WS_POPUP,
    // which leaves just the pop-up bit.
    const DWORD wanted = (style & ~clear) | set;
    if (wanted != style)
        SetWindowLongPtrW(window, GWL_STYLE, LONG_PTR(wanted));
}

void CheckedSetParent(HWND window, HWND parent)
{
    // The thread's last error may be left over from an earlier call; without this reset it would
    // be reported as a failure of SetParent.
    SetLastError(0);
    SetParent(window, parent);
    if (const DWORD error = GetLastError()) {
        char text[512];
        std::snprintf(text, sizeof text, "%s: %s returned error: %p, called from file: %s at line %d \n",
                      "WIN_CHECKRESULT", "WTOOLBOX::SetParent(aView, parent)",
                      reinterpret_cast<void*>(std::uintptr_t(error)), __FILE__, __LINE__);
        ASSERT_FAIL(text);
    }
}

} // namespace

HWND GetPlatformWindowOfView(const IControlView* view)
{
    const InterfacePtr<IHostedWidgetNode> hosted(view);
    auto* node = hosted ? dynamic_cast<IPlatformWindowNode*>(hosted->GetNode()) : nullptr;
    return node ? node->GetPlatformWindow(false) : nullptr;
}

void PlaceWrapperWindowInPalette(HWND wrapper, void* palette)
{
    HWND shownIn = nullptr;
    TarnWidgetGetOSWindowContainer(palette, &shownIn);
    SetStyleBits(wrapper, WS_POPUP, WS_CHILD);
    // A palette that is not placed yet has no window; the wrapper follows once the palette is shown.
    if (shownIn && GetParent(wrapper) != shownIn)
        CheckedSetParent(wrapper, shownIn);
    ShowWindow(wrapper, SW_SHOW);
}

void DetachWrapperWindow(HWND wrapper)
{
    // Hidden first, so that the wrapper does not flash up on the desktop as a window of its own.
    ShowWindow(wrapper, SW_HIDE);
    CheckedSetParent(wrapper, nullptr);
    SetStyleBits(wrapper, WS_CHILD | WS_POPUP, WS_POPUP);
}
