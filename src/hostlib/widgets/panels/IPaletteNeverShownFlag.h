#pragma once

// Whether a panel has never been shown to the user: such a panel's palette is put in the middle of the screen when it
// first appears, wherever the saved arrangement had it.

#include "hostlib/object_model/IZqUnknown.h"

class IPaletteNeverShownFlag : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91162};

    virtual void SetNeverShown(bool neverShown) = 0;
    [[nodiscard]] virtual bool IsNeverShown() const = 0;
};
