#pragma once

// The boss that carries a panel inside a palette, and its implementations.

#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/IActiveChildWidget.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/panels/IPaletteNeverShownFlag.h"
#include "hostlib/window/IWindow.h"
#include "plugin/panels/api/IPalettePresentation.h"
#include "plugin/panels/api/IPanelWrapperView.h"
#include "plugin/panels/api/ITarnPaletteSizer.h"

inline constexpr ImplementationOf<IPanelWrapperView> kPalettePanelWrapperViewImpl{91341};
inline constexpr ImplementationOf<IWindow> kPanelWrapperWindowImpl{91174};
inline constexpr ImplementationOf<IDeferredFitCounter> kDeferredFitCounterImpl{"DeferredFitCounter"};
inline constexpr ImplementationOf<ITarnPaletteSizer> kTarnPaletteSizerImpl{91331};
inline constexpr ImplementationOf<IPalettePresentation> kTarnHostedPalettePresentationImpl{91365};
inline constexpr ImplementationOf<IPanelControlData> kTarnHostedPanelControlDataImpl{91339};
inline constexpr ImplementationOf<IActiveChildWidget> kPanelWrapperActiveChildImpl{"PanelWrapperActiveChild"};
inline constexpr ImplementationOf<IPaletteNeverShownFlag> kPaletteNeverShownFlagImpl{"PaletteNeverShownFlag"};

// The wrapper's boss is the panel manager's `kPanelWrapperBoss`: its view (which is its control view too), the panel
// as its only child, its window object, the palette sizes, the palette's presentation, the widget that the keyboard
// goes to and whether the palette has never been shown. Document windows need no wrapper of this kind: the host's
// document window is a view tree of its own, which the palette library's document widget holds, not a panel of widgets.

/// Pixels to the layout unit of the display that the palettes are on.
[[nodiscard]] double GetViewScaleFactorReal();
