#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/WidgetImplementations.h"

namespace {

/// The name of the menu that the panel's palette opens from its menu button; a panel names none until it is told one.
class PanelMenuData final : public CZqUnknown<IPanelMenuData> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const ZqString& GetMenuName() const override { return name_; }
    void SetMenuName(const ZqString& name) override { name_ = name; }

private:
    ZqString name_;
};

REGISTER_IMPLEMENTATION(PanelMenuData, kPanelMenuDataImpl);

} // namespace
