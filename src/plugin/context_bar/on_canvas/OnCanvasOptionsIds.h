#pragma once

#include "hostlib/object_model/Ids.h"

// The widgets and icons of the options on the canvas. Icons are our own SVG files in resources/on_canvas, each named
// by its resource number.
namespace OnCanvasOptions {

/// The nudge: one icon button, which opens into the tray.
inline constexpr WidgetID kNudgeWidget{137264};
inline constexpr WidgetID kCollapsedWidget{137265};
inline constexpr WidgetID kTrayWidget{137268};
inline constexpr WidgetID kPasteWithFormattingWidget{137269};
inline constexpr WidgetID kPasteTextOnlyWidget{137270};
inline constexpr WidgetID kAutoStyleWidget{137271};
inline constexpr WidgetID kCloseWidget{137272};

inline constexpr ResourceID kPasteWithFormattingIcon{7013};
inline constexpr ResourceID kPasteWithFormattingHighlightedIcon{7011};
inline constexpr ResourceID kPasteTextOnlyIcon{7014};
inline constexpr ResourceID kPasteTextOnlyHighlightedIcon{7012};
inline constexpr ResourceID kAutoStyleIcon{7015};
inline constexpr ResourceID kCloseIcon{7017};

/// Where the icons and the strings are.
inline constexpr const char* kResourceFolder = "on_canvas";

} // namespace OnCanvasOptions
