#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Registration.h"

/// On the application: the host side of the cloud-document library and of the runtime's cloud-document family.
/// `RegisterHostApi` hands both its four callbacks; destroying it takes them back.
class IZekCdoClientHelper : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IZekCdoClientHelper");

    virtual void RegisterHostApi() = 0;
    /// Has no effect.
    virtual void Idle() = 0;
};

inline constexpr ImplementationOf<IZekCdoClientHelper> kZekCdoClientHelperImpl{137351};
