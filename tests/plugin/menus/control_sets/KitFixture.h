#pragma once

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/panels/IControlSet.h"
#include "platform/lumo/ui/UI_RootNode.h"

#include <optional>
#include <string>
#include <vector>

namespace control_set_tests {

/// One child of a test kit: a control set unless it says otherwise, with its size and name.
struct Child {
    double width = 100;
    double height = 24;
    std::string name = "Set";
    bool controlSet = true;
};

enum class Form { kRow, kColumn, kTabPanel };

/// A kit view of one form in a root 600 by 200, with its children in order, and optionally a panel above it that
/// names a panel menu. The product runs as the one whose kits may be customized only while `customizable` is set.
class KitFixture {
public:
    KitFixture(Form form, std::vector<Child> children, std::string panelMenu = {}, bool customizable = false);
    /// The panel above the kit is of the class given.
    KitFixture(Form form, std::vector<Child> children, ClassID holder);
    ~KitFixture();

    KitFixture(const KitFixture&) = delete;
    KitFixture& operator=(const KitFixture&) = delete;

    [[nodiscard]] IControlSet& Kit() const { return *kit_; }
    [[nodiscard]] IControlView& KitView() const { return *InterfacePtr<IControlView>(kit_.get()); }
    [[nodiscard]] IControlView& Holder() const { return *holder_; }
    /// The kit's n-th child widget, of whatever kind.
    [[nodiscard]] InterfacePtr<IControlView> ChildAt(int n) const;
    /// The left (rows) or top (columns) of each control set, -1 for one that is hidden.
    [[nodiscard]] std::vector<double> Places() const;
    /// The frames of the separators that show.
    [[nodiscard]] std::vector<ZqRect> Separators() const;

    /// The object model, unless another fixture's already runs.
    std::optional<ExecutionContext> context;
    lumoui::IntrusivePtr<lumoui::ui::UI_RootNode> root = lumoui::MakeRef<lumoui::ui::UI_RootNode>();

private:
    KitFixture(Form form, std::vector<Child> children, std::string panelMenu, bool customizable, ClassID holder);

    ZqLocaleId locale_;
    Form form_;
    InterfacePtr<IControlView> holder_;
    InterfacePtr<IControlSet> kit_;
};

} // namespace control_set_tests
