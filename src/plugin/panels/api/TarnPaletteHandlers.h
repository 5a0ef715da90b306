#pragma once

// The handlers that keep a panel in step with the palette-library container that holds it: visibility and size,
// minimizing, size negotiation from the panel's constraints, its menus, drops, delayed creation, toolbar shapes,
// closing, and turning palettes into bars. Each answers as the library's handlers do; `kTarnEventNotHandled` leaves
// the library's default.

#include "platform/tarn/api/TarnTypes.h"

class IControlView;

std::int32_t TarnPalette_Common_HandlerProc(TarnHostEventType kind, void* callRef, void* userData,
                                            TarnDictionary arguments);
std::int32_t TarnTabPalette_HandlerProc(TarnHostEventType kind, void* callRef, void* userData,
                                        TarnDictionary arguments);
std::int32_t TarnToolbar_HandlerProc(TarnHostEventType kind, void* callRef, void* userData, TarnDictionary arguments);
std::int32_t TarnWidgetClosed_HandlerProc(TarnHostEventType kind, void* callRef, void* userData,
                                          TarnDictionary arguments);
std::int32_t TarnWidget_TransformInto_HandlerProc(TarnHostEventType kind, void* callRef, void* userData,
                                                  TarnDictionary arguments);
/// Keeps a document window in step with its document of the library; a close box's request answers 2 when the
/// window's closing goes on after the event.
std::int32_t TarnDocument_HandlerProc(TarnHostEventType kind, void* callRef, void* userData, TarnDictionary arguments);

/// Hears what happens to the application frame: a close goes through the host's close path and answers 2, as the
/// close goes on there; drags that other programs drop on it go to the frame's drop target; and the application's
/// frame-bounds data follows the frame, announced on the application's protocol.
std::int32_t TarnApplicationContainer_HandlerProc(TarnHostEventType kind, void* callRef, void* userData,
                                                  TarnDictionary arguments);

/// Opens the panel's menu for a menu event's "mous" origin and "rect" exclusion rectangle, on the screen.
void ShowPanelFlyoutMenu(IControlView* panelView, TarnDictionary arguments);

/// Installs on a palette, control bar or toolbar the handlers of its kind, as the workspace does for one it is told
/// of; the transformation handler only where the product offers it.
void InstallTarnPaletteHandlers(TarnControlRef widget);
/// Installs on the application frame the handler of the library's application container.
void InstallTarnApplicationContainerHandler(TarnControlRef container);
/// Installs on a document that the workspace reports the handler of its document window.
void InstallTarnDocumentHandler(TarnLeafControlRef document);
/// Whether the product's feature set lets palettes turn into bars.
[[nodiscard]] bool CanTransformPalettes();
