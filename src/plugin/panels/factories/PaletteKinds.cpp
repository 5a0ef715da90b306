/*
 * Ties each palette kind's boss to two implementations, its own factory and one service provider
 * that all four kinds share.
 */
#include "hostlib/session/services/CServiceProvider.h"
#include "plugin/panels/factories/PaletteFactoryIDs.h"

namespace {

/// Makes each palette kind a provider of the palette-factory service, so that the host can find all of them.
class PaletteFactoryService final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    // The answer is the same for every kind, so this ID alone does not tell the kinds apart; the
    // factory beside it on the boss does.
    [[nodiscard]] ServiceID GetServiceID() const override { return kPaletteFactoryService; }
};

constexpr ImplementationOf<IQ7ServiceProvider> kPaletteFactoryServiceImpl{505};
REGISTER_IMPLEMENTATION(PaletteFactoryService, kPaletteFactoryServiceImpl);

} // namespace

// A further kind needs both entries: the factory does the work, and the provider announces it
// under the service.
const BossClass kDockPaletteKind{kDockPaletteBoss, {kDockPaletteFactoryImpl, kPaletteFactoryServiceImpl}};
const BossClass kTablessPaletteKind{kTablessPaletteBoss, {kTablessPaletteFactoryImpl, kPaletteFactoryServiceImpl}};
const BossClass kFloatingTabPaletteKind{kFloatingTabPaletteBoss,
                                        {kFloatingTabPaletteFactoryImpl, kPaletteFactoryServiceImpl}};
const BossClass kPaletteLeafPaletteKind{kPaletteLeafPaletteBoss,
                                        {kPaletteLeafPaletteFactoryImpl, kPaletteFactoryServiceImpl}};
