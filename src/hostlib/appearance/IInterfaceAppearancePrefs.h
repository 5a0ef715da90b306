#pragma once

#include "hostlib/base/ZqReal.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// The session's interface brightness and pasteboard colour, for the host's own views: read here, and changed as
/// undoable preference changes. On the session.
class IInterfaceAppearancePrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{8717};

    /// 0.0 (dark) to 1.0 (light). Always answers true.
    virtual bool GetUIBrightness(ZqReal& level) = 0;
    /// The result of the preference change, 0 when it was made.
    virtual int16_t SetUIBrightness(ZqReal level) = 0;
    /// 0 white, 1 coloured like the interface. Always answers true.
    virtual bool GetPasteboardColor(int32_t& color) = 0;
    virtual int16_t SetPasteboardColor(int32_t color) = 0;
};
