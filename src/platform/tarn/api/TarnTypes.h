#pragma once

// The palette library's plain types: handles, results, geometry and the four-character codes that name events, their
// parameters and the types of those parameters.

#include "platform/tarn/app/ApplicationContainer.h"

#include <cstdint>

/// A widget of the library: a dock, pane, tab group, palette, bar or document. A leaf control names a palette,
/// control bar, toolbar or document; both are the same handle here.
using TarnControlRef = void*;
using TarnLeafControlRef = void*;
/// Where events of a widget are delivered; reference-counted.
using TarnHostEventTarget = struct TarnHostEventTargetOpaque*;
/// The arguments of one event, keyed by four-character codes.
using TarnDictionary = struct TarnDictionaryOpaque*;
using TarnBookmark = struct TarnBookmarkOpaque*;
/// A document window's or the current target's presentation state.
using TarnActivationContext = struct TarnActivationContextOpaque*;
using TarnDragDataRef = void*;

using TarnFourCharCode = std::uint32_t;
using TarnHostEventType = TarnFourCharCode;

/// The bytes of `code`, most significant first.
constexpr TarnFourCharCode TarnMakeCode(const char (&code)[5])
{
    return static_cast<TarnFourCharCode>(static_cast<unsigned char>(code[0])) << 24
           | static_cast<TarnFourCharCode>(static_cast<unsigned char>(code[1])) << 16
           | static_cast<TarnFourCharCode>(static_cast<unsigned char>(code[2])) << 8
           | static_cast<TarnFourCharCode>(static_cast<unsigned char>(code[3]));
}

inline constexpr TARNResult kTarnNoError = kTARNNoError;
inline constexpr TARNResult kTarnBadParameter = kTARNBadParameter;
inline constexpr TARNResult kTarnCannotCreate = kTARNCannotCreate;
/// A dictionary has no value under the name asked for, or not of the type asked for.
inline constexpr TARNResult kTarnNoSuchValue = 4;
/// A buffer too small for the value.
inline constexpr TARNResult kTarnBufferTooSmall = 5;
/// A bookmark's text could not be read; nothing was restored.
inline constexpr TARNResult kTarnDamagedBookmark = 6;

/// What a handler answers when it leaves an event to the library's own default.
inline constexpr std::int32_t kTarnEventNotHandled = -9874;
inline constexpr std::int32_t kTarnEventHandled = 0;

struct TarnSize {
    float width = 0;
    float height = 0;
};

struct TarnPoint {
    float x = 0;
    float y = 0;
};

/// Bounds as floats: left, top, width, height.
struct TarnRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

/// Bounds on the screen in whole pixels, as the widget queries give them.
struct TarnIntRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

enum TarnDockLocation : std::int32_t {
    TarnDockLocation_Left = 0,
    TarnDockLocation_Top = 1,
    TarnDockLocation_Right = 2,
    TarnDockLocation_Bottom = 3,
    TarnDockLocation_Floating = 4,
};

/// A dock's anchor: a floating dock is anchored to no edge.
enum TarnDockAnchor : std::int32_t { TarnDockAnchor_None = TarnDockLocation_Floating };

/// What a dock holds, as its creator declares it.
enum TarnDockContent : std::int32_t { TarnDockContent_Document = 16 };

enum TarnTabPaneMode : std::int32_t {
    TarnTabPaneMode_Expanded = 1,
    TarnTabPaneMode_Iconic = 2,
};

/// How a tab pane places its tab groups: flowing by itself, or where the user put them.
enum TarnTabPaneLayoutMode : std::int32_t {
    TarnTabPaneLayoutMode_AutoFlow = 0,
    TarnTabPaneLayoutMode_Manual = 1,
};

enum TarnToolbarSizeVariant : std::int32_t {
    TarnToolbarSizeVariant_VerticalNarrow = 0,
    TarnToolbarSizeVariant_VerticalWide = 1,
    TarnToolbarSizeVariant_Horizontal = 2,
};

/// The labels a palette has.
enum : std::int32_t { TarnPaletteLabel_Title = 0 };

enum TarnPaletteIconType : std::int32_t {
    TarnPaletteIconType_Normal = 0,
    TarnPaletteIconType_Rollover = 1,
};

enum TarnDocumentWindowArrangement : std::int32_t {
    TarnDocumentWindowArrangement_Cascade = 1,
    TarnDocumentWindowArrangement_Tile = 2,
    TarnDocumentWindowArrangement_FloatAll = 3,
    TarnDocumentWindowArrangement_ConsolidateAll = 4,
};

enum TarnScreenMode : std::int32_t {
    TARNScreenMode_Normal = 0,
    TARNScreenMode_FullScreen = 1,
    TARNScreenMode_FullScreenWithoutUI = 2,
};

/// What `TarnInitialize` is given.
struct TarnInitParameters {
    std::intptr_t version = 5;
    HWND applicationFrame = nullptr;
    std::intptr_t reserved[3] = {};
};

using TarnHostEventHandlerProc = std::int32_t (*)(TarnHostEventType kind, void* callRef, void* userData,
                                                  TarnDictionary arguments);

/// An installed handler is known by this pair.
struct TarnHostEventHandler {
    void* userData = nullptr;
    TarnHostEventHandlerProc procedure = nullptr;
};
