/*
 * Answers the events that the palette library sends to its host. One procedure compares the
 * event's code and passes the argument dictionary to a helper. Creation events install further
 * handlers on the new control, requests for a value write it back into the same dictionary, and
 * the new, open and show-interface events run menu actions. The return value is part of the
 * answer: handled comes only from the answering helpers, while the branches that merely act fall
 * through to not handled.
 */
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/dataexchange/IDragDropTarget.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "platform/tarn/api/Tarn.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/panels/api/TarnPaletteHandlers.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/panels/events/EventArguments.h"
#include "plugin/panels/hosting/PanelWrapperIDs.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

#include <optional>

namespace {

constexpr ActionID kNewAction{257};
constexpr ActionID kOpenAction{259};
constexpr ActionID kShowInterfaceAction{91232};
/// Announced on the application's subject when the document-area operation that the library began with "dabg" ends
/// with "daed".
constexpr ClassID kDocumentAreaEndedMessage{91257};
constexpr ZqIID kDocumentAreaProtocol{259};

// The caller must pair the creation event with the right data kind, since the installed procedure
// checks the control's type against the kind of each data request and asserts on a mismatch.
void InstallPersistence(TarnDictionary arguments, TarnHostEventType dataKind)
{
    void* leaf = nullptr;
    TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, sizeof leaf,
                           nullptr, &leaf);
    if (!leaf)
        return;
    // The same procedure acknowledges the second kind without doing any work.
    const TarnHostEventType kinds[] = {dataKind, TarnMakeCode("woph")};
    TarnWorkspace_InstallEventHandler(leaf, &TarnWorkspacePersistence_HandlerProc, 2, kinds);
}

/// Docks, tab groups and their containers announce when they close, so that the panels closed with them are noted.
void InstallClosing(TarnDictionary arguments)
{
    // Starts as null, so a null after the read means that there is nothing to install on.
    void* widget = nullptr;
    TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnControlRef, sizeof widget,
                           nullptr, &widget);
    if (!widget)
        return;
    const TarnHostEventType kinds[] = {TarnHostEvent_PaletteClosed, TarnHostEvent_WidgetClosed};
    TarnWorkspace_InstallEventHandler(widget, &TarnWidgetClosed_HandlerProc, 2, kinds);
}

// Reads the new document as a leaf control, where InstallClosing asks for the general control
// type.
void InstallDocumentHandler(TarnDictionary arguments)
{
    void* document = nullptr;
    TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, sizeof document,
                           nullptr, &document);
    if (document)
        InstallTarnDocumentHandler(document);
}

/// Performs the action when it is enabled, as the library's own new and open requests ask.
void PerformIfEnabled(ActionID action)
{
    // Without a menu object the request is dropped, and the library is still told that the event
    // was not handled.
    ApplicationMenus* menus = ApplicationMenus::Current();
    if (!menus)
        return;
    const ActionID ids[] = {action};
    // The state must be refreshed before it is read, or the test below would judge the action by
    // an earlier situation. An action with no state counts as disabled.
    menus->actions.UpdateStates(ids);
    if (const auto state = menus->actions.GetState(action); state && state->enabled)
        menus->actions.PerformAction(action);
}

std::int32_t AnswerScale(TarnDictionary arguments)
{
    // Narrowed to float because the value is stored under the Float type with sizeof scale as its
    // size; a double here would pass eight bytes where the type has four.
    const auto scale = static_cast<float>(GetViewScaleFactorReal());
    TarnDictionaryPutValue(arguments, TarnEventParam_ScaleFactor, TarnDataTypeID_Float, sizeof scale, &scale);
    return kTarnEventHandled;
}

// Writes nothing to the dictionary, as the return value alone carries the decision. The event is
// claimed only when preferences exist and their tips setting is 0; missing preferences count as
// tips being on.
std::int32_t AnswerTooltip()
{
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    return preferences && preferences->GetTips() == 0 ? kTarnEventHandled : kTarnEventNotHandled;
}

/// Whether the library gives strings its own display form: in English interfaces, unless the installation says
/// otherwise with a file named "noallcaps". Decided once.
bool UsesLibraryStringForm()
{
    // The static is initialised on the first call, so a change of language or of the marker file
    // has no effect until the program runs again.
    static const bool libraryForm = [] {
        const UILanguage language = WLocaleSetting::GetLocale().language;
        const auto code = static_cast<std::uint16_t>(language);
        // Four language codes count as English. For code 2 the folder is searched for the marker
        // file; for code 3 the test below is already false and the file system is not touched.
        const bool english = code == 1 || code == 2 || code == 39 || code == 40;
        return english && !FileUtils::GetAppInstallationFolder(ZqString::Literal("noallcaps")).Exists();
    }();
    return libraryForm;
}

std::int32_t AnswerStringForm(TarnDictionary arguments)
{
    // Not handled leaves the string to the library's own form. Handled, with the same string as
    // the result, keeps that form from being applied.
    if (UsesLibraryStringForm())
        return kTarnEventNotHandled;
    // The string goes back as it came: the whole handle, all of its eight bytes.
    const char16_t* text = nullptr;
    TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_String, sizeof text, nullptr, &text);
    // Only the pointer is passed back. The characters are neither copied nor changed here, so this
    // code takes on no ownership of them.
    TarnDictionaryPutValue(arguments, TarnEventParam_Result, TarnDataTypeID_String, sizeof text, &text);
    return kTarnEventHandled;
}

/// What is dragged from another program over the palette library's windows goes to the application frame's drop
/// target, through the drag-and-drop controller, with the tab group and the document under the mouse for the drop.
std::int32_t AnswerDrop(TarnHostEventType kind, TarnDictionary arguments)
{
    void* parent = nullptr;
    void* control = nullptr;
    // Starts at 1, the one type that is put to the controller, so an event whose type cannot be
    // read still counts as that type if the read leaves the variable alone.
    std::uint32_t dropType = 1;
    IDataObject* drag = nullptr;
    TarnDictionaryGetValue(arguments, TarnEventParam_ParentView, TarnDataTypeID_TarnControlRef, sizeof parent, nullptr,
                           &parent);
    TarnDictionaryGetValue(arguments, TarnEventParam_ControlRef, TarnDataTypeID_TarnControlRef, sizeof control, nullptr,
                           &control);
    TarnDictionaryGetValue(arguments, TarnEventParam_DropType, TarnDataTypeID_UInt32, sizeof dropType, nullptr,
                           &dropType);
    TarnDictionaryGetValue(arguments, TarnEventParam_DragDataRef, TarnDataTypeID_DragData,
                           tarn_events::kValueSize<IDataObject*>, nullptr, &drag);
    // Stays 0 when the type is another one or the session has no controller, which makes the
    // result below a refusal.
    std::int32_t answer = 0;
    const auto controller = FromSession<IDragDropController>();
    const auto frameTarget = FromApplication<IDragDropTarget>();
    if (dropType == 1 && controller) {
        // A drop also carries the two controls, passed as integers; the question whether a drop
        // would be accepted needs just the target and the data.
        if (kind == TarnHostEvent_WorkspaceDrop)
            controller->TARNAppContainerDropGlue(frameTarget.get(), drag, &answer,
                                                 reinterpret_cast<std::uintptr_t>(parent),
                                                 reinterpret_cast<std::uintptr_t>(control));
        else
            controller->TARNAppContainerWouldAcceptGlue(frameTarget.get(), drag, &answer);
    }
    // Exactly 1 means accepted, so an answer of 0 or 2 is stored as false. The event is claimed
    // either way, which makes a refusal an answer too.
    const bool accepted = answer == 1;
    TarnDictionaryPutValue(arguments, TarnEventParam_Result, TarnDataTypeID_Boolean, sizeof accepted, &accepted);
    return kTarnEventHandled;
}

} // namespace

// Keeps no state of its own: callRef and self are ignored, and what the helpers need comes from
// the arguments or from the application's and session's interfaces.
std::int32_t TarnWorkspaceHostEvents_HandlerProc(TarnHostEventType kind, void* callRef, void* self,
                                                 TarnDictionary arguments)
{
    (void)callRef;
    (void)self;
    // Three creation events share one installer, while palettes, control bars and toolbars each
    // have a branch of their own below, because each has its own data request kind.
    if (kind == TarnMakeCode("dck+") || kind == TarnMakeCode("tgc+") || kind == TarnMakeCode("tbg+"))
        InstallClosing(arguments);
    else if (kind == TarnHostEvent_DocumentAdded)
        InstallDocumentHandler(arguments);
    else if (kind == TarnMakeCode("plt+"))
        InstallPersistence(arguments, TarnHostEvent_PaletteGetPersistData);
    else if (kind == TarnMakeCode("ctb+"))
        InstallPersistence(arguments, TarnHostEvent_ControlBarGetPersistData);
    else if (kind == TarnMakeCode("tlb+"))
        InstallPersistence(arguments, TarnHostEvent_ToolbarGetPersistData);
    else if (kind == TarnMakeCode("gdsf"))
        return AnswerScale(arguments);
    else if (kind == TarnMakeCode("new "))
        PerformIfEnabled(kNewAction);
    else if (kind == TarnMakeCode("open"))
        PerformIfEnabled(kOpenAction);
    else if (kind == TarnMakeCode("shui"))
        PerformIfEnabled(kShowInterfaceAction);
    else if (kind == TarnMakeCode("shtt"))
        return AnswerTooltip();
    else if (kind == TarnMakeCode("wkus"))
        return AnswerStringForm(arguments);
    else if (kind == TarnHostEvent_WorkspaceWouldAcceptDrop || kind == TarnHostEvent_WorkspaceDrop)
        return AnswerDrop(kind, arguments);
    else if (kind == TarnMakeCode("daed"))
        BroadcastChange(FromApplication<IZqUnknown>().get(), kDocumentAreaEndedMessage, kDocumentAreaProtocol);
    // Reached by unknown kinds and also by the installing, menu and broadcast branches, which act
    // on an event without claiming it.
    return kTarnEventNotHandled;
}
