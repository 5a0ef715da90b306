#pragma once

#include "platform/lumo/ui/UI_Node.h"

namespace lumoui::ui {

/// A view that exists to hold other nodes. Every node can hold children, so this is a node by another name, kept for
/// the views that are declared as containers.
using UI_SubView = UI_Node;

} // namespace lumoui::ui
