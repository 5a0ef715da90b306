#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

/// The name and version of one library that the application is built on. Each is a provider of the component
/// version service, so that any module can add its own entry to the component information.
class IComponentVersion : public IZqUnknown {
public:
    static constexpr ZqIID kIID{40704};

    /// Both texts are shown as they are, never translated.
    [[nodiscard]] virtual ZqString GetComponentName() const = 0;
    [[nodiscard]] virtual ZqString GetComponentVersion() const = 0;
};

/// The service whose providers carry an `IComponentVersion`.
inline constexpr ServiceID kComponentVersionService{40704};
