#pragma once

#include "hostlib/object_model/Ids.h"

class IControlView;

/// The bar panel's third observer: the font menu and the size box show the style of the selected text frames, and
/// change it, each change one step to undo. It answers under this id.
inline constexpr auto kCBTextStyleObserverIID = IdFromName<ZqIID>("ICBTextStyleObserver");

/// The size typed into the bar's size box of `panel` becomes the selected text frames' size, when it is one; Enter
/// in the box calls it.
void ApplyTypedFontSize(const IControlView& panel);
