#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"

/// Widgets for a view resource that is not a dialog: a panel, a row of a list, the content of a bar. Each control
/// gets the boss that its `class` names, or else its kind's.
namespace ResourceView {

/// The view in `file`, at the size its content asks for and at least `minimumWidth` wide. Empty, after an assertion
/// with the resource's own message, when the file is broken.
[[nodiscard]] InterfacePtr<IControlView> Make(const TyFile& file, float minimumWidth = 0);

} // namespace ResourceView
