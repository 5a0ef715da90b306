// The application container's side of the library: what its handlers hear of the frame, its bounds, and the drops
// it takes from other programs.

#include "platform/tarn/api/ContainerDropTarget.h"
#include "platform/tarn/api/DocumentTabTip.h"
#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/TarnApplicationContainer.h"
#include "platform/tarn/api/TarnEvents.h"
#include "platform/windows/window/Windows.h"

namespace tarn {

namespace {

TarnHostEventType KindOf(TARNFrameEvent event)
{
    switch (event) {
    case TARNFrameEvent::kCloseRequested:
        return TarnHostEvent_ApplicationContainerClose;
    case TARNFrameEvent::kDestroyed:
        return TarnHostEvent_WidgetClosed;
    case TARNFrameEvent::kLaidOut:
        return TarnHostEvent_ApplicationContainerLayout;
    case TARNFrameEvent::kLeft:
        break;
    }
    return 0;
}

} // namespace

bool TellFrameHandlers(HWND container, TARNFrameEvent event)
{
    // A tab's tip is for the frame the user works in, and would stand over the dialog that holds it.
    if (event == TARNFrameEvent::kLeft) {
        DocumentTabTip::Hide();
        return false;
    }
    Library& library = Library::Get();
    ScopedDictionary arguments;
    void* direct = container;
    arguments.Values().PutValue(TarnEventParam_DirectObject, TarnDataTypeID_TarnControlRef, direct);
    const bool handled = library.Send(container, KindOf(event), arguments.Handle()) != kTarnEventNotHandled;
    if (event == TARNFrameEvent::kDestroyed)
        library.ForgetWindow(container);
    return handled;
}

} // namespace tarn

TARNResult TarnApplicationContainerGetBounds(HWND container, TarnRect* bounds)
{
    if (!bounds || !TARNIsApplicationContainer(container))
        return kTarnBadParameter;
    RECT window{};
    GetWindowRect(container, &window);
    *bounds = {static_cast<float>(window.left), static_cast<float>(window.top),
               static_cast<float>(window.right - window.left), static_cast<float>(window.bottom - window.top)};
    return kTarnNoError;
}

TARNResult TarnApplicationContainerTakeDrops(HWND container)
{
    if (!TARNIsApplicationContainer(container))
        return kTarnBadParameter;
    IDropTarget* application = nullptr;
    if (windows::DropTargetWindow(container) == container)
        application = windows::RegisteredDropTarget(container);
    if (dynamic_cast<tarn::ContainerDropTarget*>(application))
        return kTarnNoError;
    // The registration holds the frame's target; the frame's target holds the application's.
    auto* taking = new tarn::ContainerDropTarget(container, application);
    if (application)
        RevokeDragDrop(container);
    const HRESULT registered = RegisterDragDrop(container, taking);
    taking->Release();
    return registered == S_OK ? kTarnNoError : kTarnBadParameter;
}
