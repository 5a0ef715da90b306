#include "hostlib/session/services/CServiceProvider.h"
#include "plugin/utilities/tips/api/TipRegisterService.h"

namespace {

/// Makes its boss known to the host's tip-registration service, as the panel and tool register providers do for theirs.
class TipRegisterProvider final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    [[nodiscard]] ServiceID GetServiceID() const override { return kTipRegisterService; }
};

constexpr ImplementationOf<IQ7ServiceProvider> kTipRegisterProviderImpl{283};

} // namespace

REGISTER_IMPLEMENTATION(TipRegisterProvider, kTipRegisterProviderImpl);

const BossClass kTipRegisterProvider{kTipRegisterProviderBoss, {kTipRegisterProviderImpl}};
