#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"

#include <optional>

/// The bar's views from their resources, `resources/context_bar/ID.view`, each at the size its content asks for.
namespace ContextBarHUDViews {

/// Empty, after an assertion with the resource's own message, when it is missing or broken.
[[nodiscard]] InterfacePtr<IControlView> Load(ResourceID resource);

} // namespace ContextBarHUDViews
