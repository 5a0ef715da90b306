#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On a document: whether it is made for the screen, in red, green and blue, or for print, in process inks.
class IColourModeQuery : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1301};

    [[nodiscard]] virtual bool IsRGBMode() const = 0;
    /// Call inside a command, so that it is undone with it.
    virtual void SetRGBMode(bool rgb) = 0;
};
