#pragma once

#include "hostlib/object_model/Ids.h"

/// The bar panel's second observer, beside its panel observer: it keeps the prompt, the Generate button and the
/// generated variations' counter and arrows in step with the kind and the selection, and turns the user's clicks on
/// them into generative requests. It answers under this id, the panel's default observer slot being the other's.
inline constexpr auto kCBNavigationObserverIID = IdFromName<ZqIID>("ICBNavigationSelectionObserver");

namespace NavigationWidgets {
inline constexpr WidgetID kPrompt{148996};
inline constexpr WidgetID kGenerate{148997};
inline constexpr WidgetID kPrevious{149001};
inline constexpr WidgetID kCounter{149002};
inline constexpr WidgetID kNext{149003};
inline constexpr WidgetID kOptions{149019};
inline constexpr WidgetID kOpenPanel{149024};
} // namespace NavigationWidgets

/// The document tells of new variations lazily under this protocol.
inline constexpr ZqIID kVariationChangeProtocol{148739};
