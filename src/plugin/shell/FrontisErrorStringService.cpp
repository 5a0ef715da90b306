/*
 * Gives the module an error string service that reads table 11000 under the plug-in's own id. The
 * constants below run while the globals are built, so the service is registered before the host
 * loads the plug-in.
 */
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/services/CErrorStringService.h"
#include "hostlib/session/services/CServiceProvider.h"

namespace {

/// The texts that the user sees for this module's error codes.
class FrontisErrorStringService final : public CErrorStringService {
public:
    static constexpr ResourceID kTable{11000};

    explicit FrontisErrorStringService(IZqUnknown* boss)
        : CErrorStringService(boss, kFrontisPluginID, kTable)
    {
    }
};

constexpr ImplementationOf<IErrorStringService> kFrontisErrorStringServiceImpl{91262};
REGISTER_IMPLEMENTATION(FrontisErrorStringService, kFrontisErrorStringServiceImpl);

// Names the implementation through the constant registered above, so that the boss and the
// registration cannot differ in number.
const BossClass kErrorStrings{IdFromName<ClassID>("FrontisErrorStringsBoss"),
                              {Provides<kErrorStringService>(), kFrontisErrorStringServiceImpl}};

} // namespace
