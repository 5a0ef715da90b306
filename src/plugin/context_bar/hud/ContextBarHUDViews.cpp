/*
 * Turns a resource number into a widget view: 7021 is looked up as `7021.view`, and a file not
 * found gives an empty pointer.
 */
#include "plugin/context_bar/hud/ContextBarHUDViews.h"

#include "hostlib/base/Resources.h"
#include "hostlib/dialogs/ResourceView.h"

#include <string>

namespace ContextBarHUDViews {

InterfacePtr<IControlView> Load(ResourceID resource)
{
    const auto file = Resources::Find("context_bar", std::to_string(ToNumber(resource)) + ".view");
    return file ? ResourceView::Make(*file) : InterfacePtr<IControlView>{};
}

} // namespace ContextBarHUDViews
