#pragma once

// Starting the palette library on the application frame, and the event handlers that the plug-in installs on the
// library's widgets, kept so that each can be removed when its widget dies or the panel manager shuts down.

#include "platform/tarn/api/TarnTypes.h"

#include <cstdint>

/// Starts the library once, on the frame window, with the theme values the application imposes.
void InitializeTarn(HWND frameWindow);
void InitializeTarnLibrary(const TarnInitParameters& parameters);
[[nodiscard]] bool IsTarnInitialized();
/// Applies the tab heights of large or small panel tabs.
void UpdateTarnTabHeights(bool largeTabs);
/// Applies the tab heights that the interface preferences ask for; small tabs while no preferences can be read.
void UpdateTarnTabHeights();

/// Installs `procedure` for `count` event kinds on `widget` and records it.
void TarnWorkspace_InstallEventHandler(TarnControlRef widget, TarnHostEventHandlerProc procedure, std::int32_t count,
                                       const TarnHostEventType* kinds);
/// The two workspace-level handlers, as far as they are registered with `SetTarnWorkspaceHandlerProcs`.
void InstallTarnWorkspaceEventHandlers();
/// Names the workspace handlers that `InstallTarnWorkspaceEventHandlers` installs, the plug-in's own unless named;
/// null leaves one out.
void SetTarnWorkspaceHandlerProcs(TarnHostEventHandlerProc hostEvents, TarnHostEventHandlerProc persistence);
void InstallTarnApplicationContainerEventHandler(TarnControlRef container, TarnHostEventHandlerProc procedure);
void RemoveTarnEventHandlers(TarnControlRef widget);
void RemoveAllTarnEventHandlers();
/// How many handlers are recorded for `widget`, or for every widget when it is null.
[[nodiscard]] std::size_t CountTarnEventHandlers(TarnControlRef widget = nullptr);

inline constexpr float kTarnPanelTabHeightLarge = 27;
inline constexpr float kTarnDocumentTabHeightLarge = 28;
inline constexpr float kTarnPanelTabHeightSmall = 20;
inline constexpr float kTarnDocumentTabHeightSmall = 19;

/// Marks that a layout notification of the library is being handled; fitting palettes waits while any is open.
class TarnLayoutEngineHint {
public:
    TarnLayoutEngineHint();
    ~TarnLayoutEngineHint();
    TarnLayoutEngineHint(const TarnLayoutEngineHint&) = delete;
    TarnLayoutEngineHint& operator=(const TarnLayoutEngineHint&) = delete;

    /// How many hints are open.
    [[nodiscard]] static std::int32_t Depth();
};
