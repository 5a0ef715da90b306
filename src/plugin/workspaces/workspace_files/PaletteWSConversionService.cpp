#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "plugin/workspaces/workspace_files/api/IPaletteWorkspaceConversion.h"

namespace {

/// Makes the conversion boss a provider of the conversion service; what converts is the host's, added to the boss.
class PaletteWSConversionService final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    void GetName(ZqString& name) const override { name = ZqString::Literal("PaletteWorkspaceConversionService"); }
    [[nodiscard]] ServiceID GetServiceID() const override { return kPaletteWorkspaceConversionService; }
};

constexpr ImplementationOf<IQ7ServiceProvider> kPaletteWSConversionServiceImpl{137289};

} // namespace

REGISTER_IMPLEMENTATION(PaletteWSConversionService, kPaletteWSConversionServiceImpl);

const BossClass kPaletteWSConversionServiceClass{kPaletteWSConversionServiceBoss, {kPaletteWSConversionServiceImpl}};
