/*
 * Keeps a widget's link to its holder and answers searches up the chain of such links.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/WidgetImplementations.h"

namespace {

/// The panel that holds a widget, which outlives it.
class WidgetParent final : public CZqUnknown<IWidgetParent> {
public:
    using CZqUnknown::CZqUnknown;

    void SetParent(IZqUnknown* parent) override { parent_ = parent; }
    [[nodiscard]] IZqUnknown* GetParent() const override { return parent_; }

    [[nodiscard]] IZqUnknown* QueryParentFor(ZqIID iid) const override
    {
        // Starts at the parent, not at the widget itself, and asks each ancestor before moving on,
        // so the nearest one with the interface wins.
        for (const IZqUnknown* ancestor = parent_; ancestor;) {
            if (IZqUnknown* found = ancestor->QueryInterface(iid))
                return found;
            // An ancestor without a parent link of its own ends the search.
            const InterfacePtr<IWidgetParent> next(ancestor);
            ancestor = next ? next->GetParent() : nullptr;
        }
        return nullptr;
    }

private:
    IZqUnknown* parent_ = nullptr;
};

REGISTER_IMPLEMENTATION(WidgetParent, kWidgetParentImpl);

} // namespace
