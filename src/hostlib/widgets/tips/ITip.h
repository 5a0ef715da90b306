#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

/// The tool tip of a widget.
class ITip : public IZqUnknown {
public:
    static constexpr ZqIID kIID{25601};

    /// At a point in the widget's own coordinates; empty for none.
    [[nodiscard]] virtual ZqString GetTipText(ZqPoint where) const = 0;
};
