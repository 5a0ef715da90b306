#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/InterfacePtr.h"

/// On the session: the view port that questions of geometry are asked on outside a drawing pass. Whatever is drawn
/// on it shows nowhere.
class IViewPortHolder : public IZqUnknown {
public:
    static constexpr ZqIID kIID{5841};

    /// The boss of the default view port, which answers IViewPort; made on first use and the same one after.
    [[nodiscard]] virtual InterfacePtr<IZqUnknown> QueryDefaultViewPort() = 0;
};
