// The handler of the application frame as the palette library's container: closing the frame goes through the
// host's close path, files that other programs drop on it go to the frame's drop target, and the application's
// frame-bounds data follows where the frame is.

#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/dataexchange/IDragDropTarget.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnApplicationContainer.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/api/TarnPaletteHandlers.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/panels/events/EventArguments.h"
#include "plugin/shell/frame/api/FrameIds.h"

#include <cmath>

using namespace tarn_events;

namespace {

/// The library waits for the close that the host's path may still ask the user about.
constexpr std::int32_t kCloseGoesOnLater = 2;

IDataObject* DragData(TarnDictionary arguments)
{
    return Get<IDataObject*>(arguments, TarnEventParam_DragDataRef, TarnDataTypeID_DragData).value_or(nullptr);
}

std::int32_t CloseRequested()
{
    if (const Utils<IDocumentHandlerUtils> documents; documents)
        documents->CloseAllDocuments(true, true);
    return kCloseGoesOnLater;
}

std::int32_t WouldAcceptDrop(TarnDictionary arguments)
{
    std::int32_t answer = 0;
    if (IDataObject* drag = DragData(arguments))
        if (const auto controller = FromSession<IDragDropController>())
            controller->TARNAppContainerWouldAcceptGlue(FromApplication<IDragDropTarget>().get(), drag, &answer);
    Put(arguments, TarnEventParam_Result, TarnDataTypeID_Boolean, answer == 1);
    return kTarnEventHandled;
}

std::int32_t Dropped(TarnDictionary arguments)
{
    IDataObject* drag = DragData(arguments);
    if (!drag)
        return kTarnEventNotHandled;
    std::int32_t done = 0;
    if (const auto controller = FromSession<IDragDropController>())
        controller->TARNAppContainerDropGlue(FromApplication<IDragDropTarget>().get(), drag, &done, 0, 0);
    return done == 1 ? kTarnEventHandled : 1;
}

/// The frame's bounds on the screen, in whole pixels.
ZqRect FrameBounds(HWND container)
{
    TarnRect bounds{};
    TARN_CHECKRESULT(::TarnApplicationContainerGetBounds(container, &bounds));
    const auto whole = [](float value) { return static_cast<ZqReal>(std::trunc(value)); };
    return ZqRect::FromSize({whole(bounds.left), whole(bounds.top)}, whole(bounds.width), whole(bounds.height));
}

void LaidOut(HWND container)
{
    const ZqRect bounds = FrameBounds(container);
    const auto application = FromApplication<IZqUnknown>();
    const InterfacePtr<IRectangleValue> held{application.get()};
    if (!held || held->Get() == bounds)
        return;
    BroadcastChange(application.get(), kFrameBoundsChange, IHostApplication::kIID);
    held->Set(bounds);
}

} // namespace

std::int32_t TarnApplicationContainer_HandlerProc(TarnHostEventType kind, void*, void* userData,
                                                  TarnDictionary arguments)
{
    if (kind == TarnHostEvent_ApplicationContainerClose)
        return CloseRequested();
    if (kind == TarnHostEvent_WidgetClosed) {
        if (void* container = DirectObject(arguments))
            RemoveTarnEventHandlers(container);
        return kTarnEventNotHandled;
    }
    if (kind == TarnHostEvent_ApplicationContainerWouldAcceptDrop)
        return WouldAcceptDrop(arguments);
    if (kind == TarnHostEvent_ApplicationContainerDrop)
        return Dropped(arguments);
    if (kind == TarnHostEvent_ApplicationContainerLayout) {
        LaidOut(static_cast<HWND>(userData));
        return kTarnEventNotHandled;
    }
    ASSERT_FAIL("TarnApplicationContainer_HandlerProc got unexpected message");
    return kTarnEventNotHandled;
}

void InstallTarnApplicationContainerHandler(TarnControlRef container)
{
    InstallTarnApplicationContainerEventHandler(container, &TarnApplicationContainer_HandlerProc);
}

namespace {

// Where the frame is on the screen, as the container last reported it.
constexpr ImplementationOf<IRectangleValue> kAppFrameBoundsImpl{"AppFrameBoundsData"};
REGISTER_IMPLEMENTATION(DataHolder<IRectangleValue>, kAppFrameBoundsImpl);
const AddIn kAppFrameBoundsOnApplication{kApplicationBoss, {kAppFrameBoundsImpl}};

} // namespace
