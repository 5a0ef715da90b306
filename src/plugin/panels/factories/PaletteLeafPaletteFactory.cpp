#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/panels/factories/PaletteFactoryIDs.h"

namespace {

/// The kind of the containers that hold panels directly (toolbars, control bars, tab panel containers), which the
/// library or the other kinds make; it claims them and makes nothing.
class PaletteLeafPaletteFactory final : public CZqUnknown<IPaletteFactory> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool CanCreate(PaletteRefType) const override { return false; }
    [[nodiscard]] std::int32_t SelectKit(std::span<const std::int32_t>, PaletteRefType&) const override { return 0; }
    [[nodiscard]] PaletteRef Create(PaletteRefType, const PaletteRef&, const CreationParameters*) override
    {
        return {};
    }
    [[nodiscard]] bool HandlesType(PaletteRefType type) const override
    {
        return type == PaletteRefType::kToolbar || type == PaletteRefType::kControlBar
               || type == PaletteRefType::kTabPanelContainer;
    }
};

} // namespace

REGISTER_IMPLEMENTATION(PaletteLeafPaletteFactory, kPaletteLeafPaletteFactoryImpl);
