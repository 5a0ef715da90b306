#pragma once

// How the library tells its host what happened: handlers installed on a widget's event target, called with the
// event's kind and a dictionary of its arguments. A handler answers `kTarnEventHandled`, or `kTarnEventNotHandled`
// to let the library do its own default; values it puts in the dictionary are the library's answers.

#include "platform/tarn/api/TarnTypes.h"

// Parameter names.
inline constexpr TarnFourCharCode TarnEventParam_DirectObject = TarnMakeCode("diro");
inline constexpr TarnFourCharCode TarnEventParam_ControlRef = TarnMakeCode("cref");
inline constexpr TarnFourCharCode TarnEventParam_ParentView = TarnMakeCode("prvw");
inline constexpr TarnFourCharCode TarnEventParam_DropType = TarnMakeCode("dptp");
inline constexpr TarnFourCharCode TarnEventParam_DragDataRef = TarnMakeCode("drag");
inline constexpr TarnFourCharCode TarnEventParam_Result = TarnMakeCode("rslt");
inline constexpr TarnFourCharCode TarnEventParam_MouseLocation = TarnMakeCode("mous");
inline constexpr TarnFourCharCode TarnEventParam_Bounds = TarnMakeCode("rect");
inline constexpr TarnFourCharCode TarnEventParam_Visibility = TarnMakeCode("visb");
inline constexpr TarnFourCharCode TarnEventParam_Size = TarnMakeCode("size");
inline constexpr TarnFourCharCode TarnEventParam_VerticalDimension = TarnMakeCode("bvdm");
inline constexpr TarnFourCharCode TarnEventParam_GrowSize = TarnMakeCode("bgrs");
inline constexpr TarnFourCharCode TarnEventParam_IsTarget = TarnMakeCode("iztg");
inline constexpr TarnFourCharCode TarnEventParam_IsFullScreen = TarnMakeCode("izfs");
inline constexpr TarnFourCharCode TarnEventParam_CloseOneCheck = TarnMakeCode("clor");
inline constexpr TarnFourCharCode TarnEventParam_WidgetKind = TarnMakeCode("kind");
inline constexpr TarnFourCharCode TarnEventParam_Closed = TarnMakeCode("clsd");
inline constexpr TarnFourCharCode TarnEventParam_UnconstrainedSize = TarnMakeCode("szun");
inline constexpr TarnFourCharCode TarnEventParam_ScaleFactor = TarnMakeCode("scfc");
inline constexpr TarnFourCharCode TarnEventParam_RestoredSize = TarnMakeCode("dasz");
inline constexpr TarnFourCharCode TarnEventParam_PersistFlag = TarnMakeCode("IIBk");

// Parameter types.
inline constexpr TarnFourCharCode TarnDataTypeID_TarnControlRef = TarnMakeCode("view");
inline constexpr TarnFourCharCode TarnDataTypeID_TarnLeafControlRef = TarnMakeCode("vewl");
inline constexpr TarnFourCharCode TarnDataTypeID_WindowRef = TarnMakeCode("wind");
inline constexpr TarnFourCharCode TarnDataTypeID_Boolean = TarnMakeCode("bool");
/// A pointer to a zero-terminated UTF-16 text.
inline constexpr TarnFourCharCode TarnDataTypeID_String = TarnMakeCode("ostr");
inline constexpr TarnFourCharCode TarnDataTypeID_UInt32 = TarnMakeCode("uint");
inline constexpr TarnFourCharCode TarnDataTypeID_UInt16 = TarnMakeCode("shor");
inline constexpr TarnFourCharCode TarnDataTypeID_Float = TarnMakeCode("flot");
inline constexpr TarnFourCharCode TarnDataTypeID_DragData = TarnMakeCode("drag");
inline constexpr TarnFourCharCode TarnDataTypeID_Point = TarnMakeCode("poin");
inline constexpr TarnFourCharCode TarnDataTypeID_Rect = TarnMakeCode("rect");
inline constexpr TarnFourCharCode TarnDataTypeID_Size = TarnMakeCode("size");
inline constexpr TarnFourCharCode TarnDataTypeID_CloseOneRef = TarnMakeCode("corf");

// Events the library sends to the workspace target.
inline constexpr TarnHostEventType TarnHostEvent_DockAdded = TarnMakeCode("dck+");
inline constexpr TarnHostEventType TarnHostEvent_ControlBarAdded = TarnMakeCode("ctb+");
inline constexpr TarnHostEventType TarnHostEvent_ToolbarAdded = TarnMakeCode("tlb+");
inline constexpr TarnHostEventType TarnHostEvent_TabGroupContainerAdded = TarnMakeCode("tgc+");
inline constexpr TarnHostEventType TarnHostEvent_TabGroupAdded = TarnMakeCode("tbg+");
inline constexpr TarnHostEventType TarnHostEvent_PaletteAdded = TarnMakeCode("plt+");
inline constexpr TarnHostEventType TarnHostEvent_DocumentAdded = TarnMakeCode("doc+");
/// A widget got a window of its own: "cref" names it, the direct object is the window.
inline constexpr TarnHostEventType TarnHostEvent_WindowAdded = TarnMakeCode("fld+");
inline constexpr TarnHostEventType TarnHostEvent_GetDisplayScale = TarnMakeCode("gdsf");
inline constexpr TarnHostEventType TarnHostEvent_WorkspaceLayoutCompleted = TarnMakeCode("wlcp");
/// Would the workspace take what is dragged over it from outside, and its drop; "prvw" is the tab group under the
/// mouse, "cref" the document shown there.
inline constexpr TarnHostEventType TarnHostEvent_WorkspaceWouldAcceptDrop = TarnMakeCode("wwad");
inline constexpr TarnHostEventType TarnHostEvent_WorkspaceDrop = TarnMakeCode("wdrd");
inline constexpr TarnHostEventType TarnHostEvent_WorkspaceSaveFocus = TarnMakeCode("wsvf");
inline constexpr TarnHostEventType TarnHostEvent_WorkspaceRestoreFocus = TarnMakeCode("wrsf");
// Persistence, sent to the workspace target while a bookmark is made or restored.
inline constexpr TarnHostEventType TarnHostEvent_PaletteRestore = TarnMakeCode("pres");
inline constexpr TarnHostEventType TarnHostEvent_ControlBarRestore = TarnMakeCode("cbrs");
inline constexpr TarnHostEventType TarnHostEvent_ToolbarRestore = TarnMakeCode("tbrs");
inline constexpr TarnHostEventType TarnHostEvent_PaletteGetPersistData = TarnMakeCode("pgpd");
inline constexpr TarnHostEventType TarnHostEvent_ControlBarGetPersistData = TarnMakeCode("cgpd");
inline constexpr TarnHostEventType TarnHostEvent_ToolbarGetPersistData = TarnMakeCode("tgpd");
// Events the library sends to a widget's own target.
inline constexpr TarnHostEventType TarnHostEvent_WidgetEffectiveVisibilityChanged = TarnMakeCode("wevc");
inline constexpr TarnHostEventType TarnHostEvent_WidgetBoundsChanged = TarnMakeCode("wobc");
/// A host view of the frame was laid out: its content fits itself to the view now.
inline constexpr TarnHostEventType TarnHostEvent_HostViewPerformLayout = TarnMakeCode("wplo");
inline constexpr TarnHostEventType TarnHostEvent_ObjectDestruct = TarnMakeCode("dlet");
inline constexpr TarnHostEventType TarnHostEvent_PaletteClosed = TarnMakeCode("pldc");
inline constexpr TarnHostEventType TarnHostEvent_WidgetClosed = TarnMakeCode("wedi");
inline constexpr TarnHostEventType TarnHostEvent_PaletteMinimizedChanged = TarnMakeCode("plmc");
inline constexpr TarnHostEventType TarnHostEvent_PaletteSwitchLayout = TarnMakeCode("plsl");
inline constexpr TarnHostEventType TarnHostEvent_PaletteGetNormalizedSize = TarnMakeCode("pgns");
inline constexpr TarnHostEventType TarnHostEvent_PaletteGetNextNormalizedSize = TarnMakeCode("pgnn");
/// The size, in pixels, that a palette's content asks for, answered in the size parameter: a palette dragged out of
/// its dock floats at that height rather than at the dock's.
inline constexpr TarnHostEventType TarnHostEvent_PaletteGetWantedSize = TarnMakeCode("pgws");
inline constexpr TarnHostEventType TarnHostEvent_PaletteShowFlyoutMenu = TarnMakeCode("psfm");
inline constexpr TarnHostEventType TarnHostEvent_WidgetShowMenu = TarnMakeCode("wshm");
inline constexpr TarnHostEventType TarnHostEvent_PaletteWouldAcceptDrop = TarnMakeCode("pwad");
/// A palette is about to be seen: its content must exist now if its making was put off.
inline constexpr TarnHostEventType TarnHostEvent_PaletteDelayedShowIfNeeded = TarnMakeCode("pdsi");
inline constexpr TarnHostEventType TarnHostEvent_PaletteWillBeShown = TarnMakeCode("pwbs");
inline constexpr TarnHostEventType TarnHostEvent_PaletteOpened = TarnMakeCode("pl-o");
/// Whether a palette or bar may become a container of another kind ("kind": 0 palette, 1 control bar, 2 toolbar).
inline constexpr TarnHostEventType TarnHostEvent_WidgetCanTransformInto = TarnMakeCode("Wcti");
/// Turns a palette or bar into a container of another kind; "rslt" is the leaf control that now hosts it.
inline constexpr TarnHostEventType TarnHostEvent_WidgetTransformInto = TarnMakeCode("Wtto");
inline constexpr TarnHostEventType TarnHostEvent_ToolbarSizeVariantChanged = TarnMakeCode("tbsv");
inline constexpr TarnHostEventType TarnHostEvent_DocumentTargetChanged = TarnMakeCode("dctg");
inline constexpr TarnHostEventType TarnHostEvent_DocumentClose = TarnMakeCode("ddcl");
/// A document went full screen without the interface or left it ("izfs"), as asked or because another document
/// became the target.
inline constexpr TarnHostEventType TarnHostEvent_FullScreenChanged = TarnMakeCode("fsch");

/// Copies the value named `name` into `buffer`, which holds `bufferSize` bytes; `actualSize`, when given, gets the
/// value's size. A value of another type than `type` is not given out.
TARNResult TarnDictionaryGetValue(TarnDictionary dictionary, TarnFourCharCode name, TarnFourCharCode type,
                                  std::uint32_t bufferSize, std::uint32_t* actualSize, void* buffer);
/// Stores `size` bytes at `value` under `name`, replacing what was there.
TARNResult TarnDictionaryPutValue(TarnDictionary dictionary, TarnFourCharCode name, TarnFourCharCode type,
                                  std::uint32_t size, const void* value);
TARNResult TarnDictionaryCreate(TarnDictionary* dictionary);
TARNResult TarnDictionaryDestroy(TarnDictionary dictionary);

TARNResult TarnWidgetGetHostEventTarget(TarnControlRef widget, TarnHostEventTarget* target);
/// Calls `handler` for each of the `count` event kinds listed.
TARNResult TarnHostEventInstallHandler(TarnHostEventTarget target, const TarnHostEventHandler* handler,
                                       std::uint16_t count, const TarnHostEventType* kinds);
/// The event target of a widget or of one of the frame's host views (`TARNApplicationContainerGetHostView`).
TARNResult TARNWidgetGetHostEventTarget(void* widget, TarnHostEventTarget* target);
inline TARNResult TARNHostEventInstallHandler(TarnHostEventTarget target, const TarnHostEventHandler* handler,
                                              std::uint16_t count, const TarnHostEventType* kinds)
{
    return TarnHostEventInstallHandler(target, handler, count, kinds);
}
inline TARNResult TARNDictionaryGetValue(TarnDictionary dictionary, TarnFourCharCode name, TarnFourCharCode type,
                                         std::uint32_t bufferSize, std::uint32_t* actualSize, void* buffer)
{
    return TarnDictionaryGetValue(dictionary, name, type, bufferSize, actualSize, buffer);
}
TARNResult TarnHostEventRemoveHandler(TarnHostEventTarget target, const TarnHostEventHandler* handler);
TARNResult TarnHostEventTargetRetain(TarnHostEventTarget target);
/// Ends one retain; a target outlives its widget while it is retained.
TARNResult TarnHostEventTargetRelease(TarnHostEventTarget target);
/// Sends an event to a target's handlers, most recently installed first, until one handles it; `status` gets the
/// last answer, `kTarnEventNotHandled` when none took it.
TARNResult TarnHostEventSend(TarnHostEventTarget target, TarnHostEventType kind, TarnDictionary arguments,
                             std::int32_t* status);
