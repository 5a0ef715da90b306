#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"
#include "platform/lumo/ui/UI_Node.h"

#include <functional>

/// Makes widget bosses for nodes of the framework: each kind of control gets the boss with its data, and its input is
/// announced on that boss's subject. Rows and columns become panels.
namespace WidgetFactory {

/// The boss for one node; `bossClass`, when given, is a class that descends from the one the node's kind would get.
[[nodiscard]] InterfacePtr<IControlView> MakeWidget(lumoui::IntrusivePtr<lumoui::ui::UI_Node> node, WidgetID widget,
                                                    ClassID bossClass = kInvalidClass);

/// The class that a node's kind of control gets.
[[nodiscard]] ClassID KindOf(const lumoui::ui::UI_Node& node);

/// The class that a node asks for, or `kInvalidClass` for its kind's.
using ClassOf = std::function<ClassID(const lumoui::ui::UI_Node& node)>;

/// Bosses for a whole tree of nodes, whose node ids name their widget ids (see `WidgetIdFromName`).
[[nodiscard]] InterfacePtr<IControlView> MakeWidgetTree(const lumoui::IntrusivePtr<lumoui::ui::UI_Node>& top,
                                                        const ClassOf& classOf = {});

} // namespace WidgetFactory
