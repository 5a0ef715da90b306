// The handler of the document windows that the palette library shows: activation follows the library's target
// document and has the host draw the views it shows anew, the window follows the library's visibility and bounds,
// leaving full screen reaches the window, and a tab's close box asks the window to close, noting the close for the
// services that count them. The window closes through its presentation alone, so that a close is asked for once;
// with Alt held the close box closes every document, through the host's command after the click.

#include "hostlib/clouddocs/FeatureGateUtils.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/window/IWindow.h"
#include "hostlib/window/IWindowList.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/TarnPaletteHandlers.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/panels/documents/DocumentUtilities.h"
#include "plugin/panels/events/EventArguments.h"

#include <cmath>

using namespace tarn_events;

namespace {

constexpr TarnHostEventType kDocumentKinds[] = {TarnHostEvent_DocumentTargetChanged,
                                                TarnMakeCode("dcac"),
                                                TarnMakeCode("dcsf"),
                                                TarnMakeCode("dcwb"),
                                                TarnMakeCode("dcwa"),
                                                TarnMakeCode("dcdr"),
                                                TarnHostEvent_FullScreenChanged,
                                                TarnMakeCode("dscm"),
                                                TarnHostEvent_DocumentClose,
                                                TarnHostEvent_WidgetEffectiveVisibilityChanged,
                                                TarnHostEvent_WidgetBoundsChanged,
                                                TarnHostEvent_ObjectDestruct};

// What a tab's close leaves in the session's data.
constexpr TessarySessionDataStoreKeyType kCloseKindKey{72};
constexpr TessarySessionDataStoreKeyType kCloseOneKey{73};
constexpr std::int32_t kClosedOneTab = 4;
constexpr std::int32_t kClosedTab = 5;

IDocumentPresentation* PresentationOf(TarnDictionary arguments)
{
    IDocumentPresentation* presentation = FindDocumentPresentation(DirectObject(arguments));
    if (!presentation)
        ASSERT_FAIL("TarnDocument_HandlerProc: problems getting the docPresentation.");
    return presentation;
}

void TargetChanged(IDocumentPresentation& presentation, TarnDictionary arguments)
{
    // Panels that the activation fits wait until the library's layout is over.
    const TarnLayoutEngineHint hint;
    if (Get<bool>(arguments, TarnEventParam_IsTarget, TarnDataTypeID_Boolean).value_or(false)) {
        presentation.WindowActivated();
        if (const auto windows = FromApplication<IWindowList>())
            windows->MakeDocumentWindowTopmost(&presentation);
    } else {
        presentation.WindowDeactivated();
        return;
    }
    if (const Utils<FrontDocumentUtils> front; front) {
        const InterfacePtr<IPresentationTargetOption> option{&presentation};
        if (option && option->SharesViewWithOtherWindows())
            front->RedrawFrontDocumentViews();
        else
            front->RedrawFrontView();
    }
}

void FullScreenChanged(IDocumentPresentation& presentation, TarnDictionary arguments)
{
    if (!Get<bool>(arguments, TarnEventParam_IsFullScreen, TarnDataTypeID_Boolean).value_or(true))
        presentation.LeftFullScreen();
}

/// For the services that count closes: whether the close was of the one tab or not.
void NoteClose(TarnDictionary arguments)
{
    const Utils<FeatureGateUtils> gate;
    if (!gate || !gate->IsDocumentCloseTracked())
        return;
    const bool closeOne =
        Get<std::uint32_t>(arguments, TarnEventParam_CloseOneCheck, TarnDataTypeID_CloseOneRef).value_or(0) != 0;
    auto& session = TessarySessionDataManager::GetInstance();
    session.Insert(kCloseKindKey, std::int32_t{0});
    session.Insert(kCloseOneKey, std::int32_t{0});
    session.Insert(kCloseKindKey, std::int32_t{closeOne ? kClosedOneTab : kClosedTab});
    if (closeOne)
        session.Insert(kCloseOneKey, std::int32_t{0});
}

bool IsOptionAltKeyPressed()
{
    return GetKeyState(VK_MENU) < 0;
}

std::int32_t CloseRequested(TarnDictionary arguments)
{
    NoteClose(arguments);
    IDocumentPresentation* presentation = PresentationOf(arguments);
    if (!presentation)
        return kTarnEventNotHandled;
    if (IsOptionAltKeyPressed()) {
        // Scheduled, not done here: the closes ask about unsaved changes, and the library is still in its click.
        if (const InterfacePtr<ICommand> closeAll = CmdUtils::CreateCommand(kCloseAllDocumentsCmdBoss))
            CmdUtils::ScheduleCommand(closeAll.get());
        return IDocumentPresentation::kCloseGoesOnLater;
    }
    return presentation->RequestClose() == IDocumentPresentation::kCloseGoesOnLater
               ? IDocumentPresentation::kCloseGoesOnLater
               : kTarnEventHandled;
}

/// A window shown through a system window of its own shows or hides with its document; a window shown through a
/// control view of its own has it follow the library. The host's own document windows follow the library's layout
/// themselves, with no such view. The library shows and lays a document out while its window is still being made and
/// once it has gone, so a document without a window here is no fault.
void VisibilityChanged(TarnDictionary arguments)
{
    IDocumentPresentation* presentation = FindDocumentPresentation(DirectObject(arguments));
    if (!presentation)
        return;
    const bool visible = Get<bool>(arguments, TarnEventParam_Visibility, TarnDataTypeID_Boolean).value_or(false);
    if (const InterfacePtr<IWindow> window{presentation})
        window->Show(visible ? SW_SHOW : SW_HIDE, true);
    const InterfacePtr<IControlView> view{presentation};
    if (!view || !visible)
        return;
    TarnIntRect bounds{};
    TARN_CHECKRESULT(::TarnWidgetGetGlobalBounds(DirectObject(arguments), &bounds));
    const ZqRect frame = view->GetFrame();
    const bool sized = bounds.width != 0 || bounds.height != 0;
    if (sized && bounds.width != frame.Width() && bounds.height != frame.Height())
        view->Resize({static_cast<ZqReal>(bounds.width), static_cast<ZqReal>(bounds.height)}, true);
    view->Invalidate();
}

void BoundsChanged(TarnDictionary arguments)
{
    void* document = DirectObject(arguments);
    if (!document)
        return;
    const InterfacePtr<IControlView> wrapper{FindDocumentPresentation(document)};
    if (!wrapper)
        return;
    TarnIntRect bounds{};
    TARN_CHECKRESULT(::TarnDocumentGetBounds(document, &bounds));
    const ZqRect frame = wrapper->GetFrame();
    if (std::abs(bounds.width - frame.Width()) < 1e-8 && std::abs(bounds.height - frame.Height()) < 1e-8)
        return;
    wrapper->Resize({static_cast<ZqReal>(bounds.width), static_cast<ZqReal>(bounds.height)}, true);
    wrapper->Invalidate();
}

/// A window whose document closed with it tells no document that it goes; the application's list hears it here, while
/// the window can still be found from its widget.
void WidgetDestroyed(TarnDictionary arguments)
{
    IDocumentPresentation* presentation = FindDocumentPresentation(DirectObject(arguments));
    if (const auto windows = FromApplication<IWindowList>(); windows && presentation)
        windows->WindowClosed(presentation);
}

} // namespace

std::int32_t TarnDocument_HandlerProc(TarnHostEventType kind, void*, void* userData, TarnDictionary arguments)
{
    if (kind == TarnHostEvent_DocumentClose)
        return CloseRequested(arguments);
    if (kind == TarnHostEvent_WidgetEffectiveVisibilityChanged) {
        VisibilityChanged(arguments);
        return kTarnEventNotHandled;
    }
    if (kind == TarnHostEvent_WidgetBoundsChanged) {
        BoundsChanged(arguments);
        return kTarnEventNotHandled;
    }
    if (kind == TarnHostEvent_ObjectDestruct) {
        WidgetDestroyed(arguments);
        if (userData)
            RemoveTarnEventHandlers(userData);
        else
            ASSERT_FAIL("TarnDocument_HandlerProc called for TarnHostEvent_ObjectDestruct with null user data");
        return kTarnEventNotHandled;
    }
    IDocumentPresentation* presentation = PresentationOf(arguments);
    if (!presentation)
        return kTarnEventNotHandled;
    if (kind == TarnHostEvent_DocumentTargetChanged)
        TargetChanged(*presentation, arguments);
    else if (kind == TarnHostEvent_FullScreenChanged)
        FullScreenChanged(*presentation, arguments);
    return kTarnEventNotHandled;
}

void InstallTarnDocumentHandler(TarnLeafControlRef document)
{
    TarnWorkspace_InstallEventHandler(document, &TarnDocument_HandlerProc, std::size(kDocumentKinds), kDocumentKinds);
}
