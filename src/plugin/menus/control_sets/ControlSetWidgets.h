#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/control_data/ITextControlData.h"

/// The widgets that kits are made of: control sets, which carry a name; the separators between the visible
/// children; and the customize button, which opens the menu that its text names.
/// A text that is kept, not shown: the name of a control set or a kit, or the menu that a customize button opens.
inline constexpr ImplementationOf<ITextControlData> kKeptTextControlDataImpl{"KeptTextControlData"};

namespace ControlSetWidgets {

/// How thick a separator is across the kit.
inline constexpr ZqReal kSeparatorWidth = 1;

[[nodiscard]] InterfacePtr<IControlView> MakeSeparator();
/// `menu` is the path of the menu that the button opens; it is the button's text, which is not shown.
[[nodiscard]] InterfacePtr<IControlView> MakeCustomizeButton(const ZqString& menu);

} // namespace ControlSetWidgets
