#pragma once

#include "hostlib/object_model/InterfacePtr.h"

/// The one boss that carries every utility interface; a folder adds its own with an `AddIn`.
inline constexpr auto kUtilsBoss = IdFromName<ClassID>("UtilsBoss");

class UtilsBoss {
public:
    /// Answers as `QueryInterface` does.
    [[nodiscard]] static IZqUnknown* QueryUtils(ZqIID iid);
};

/// A utility interface: `Utils<IPaletteUtils>()->HideAll()`. Empty when nobody provides it.
template <class Interface>
class Utils : public InterfacePtr<Interface> {
public:
    explicit Utils(ZqIID iid = Interface::kIID)
        : InterfacePtr<Interface>(InterfacePtr<Interface>::Adopt(static_cast<Interface*>(UtilsBoss::QueryUtils(iid))))
    {
    }
};
