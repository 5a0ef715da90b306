/*
 * Keeps a widget id and a name as plain values in memory, each in its own registered
 * implementation, so that a boss can list either one without the other.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/panels/IPaletteLeafData.h"

namespace {

class PaletteLeafWidgetID final : public CZqUnknown<IPaletteLeafWidgetID> {
public:
    using CZqUnknown::CZqUnknown;

    void Set(WidgetID widget) override { widget_ = widget; }
    [[nodiscard]] WidgetID Get() const override { return widget_; }

private:
    WidgetID widget_{};
};

class PaletteLeafName final : public CZqUnknown<IPaletteLeafName> {
public:
    using CZqUnknown::CZqUnknown;

    void Set(const ZqString& name) override { name_ = name; }
    // Refers to the member itself, so a later Set changes what an earlier caller still holds.
    [[nodiscard]] const ZqString& Get() const override { return name_; }

private:
    ZqString name_;
};

REGISTER_IMPLEMENTATION(PaletteLeafWidgetID, kPaletteLeafWidgetIDImpl);
REGISTER_IMPLEMENTATION(PaletteLeafName, kPaletteLeafNameImpl);

} // namespace
