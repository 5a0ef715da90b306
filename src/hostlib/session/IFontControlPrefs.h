#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the session workspace, kept with it: whether the font controls of a text's formatting are fields into which the
/// user types a font's name and style, rather than menus from which they are chosen.
class IFontControlPrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{695};

    [[nodiscard]] virtual bool GetTypesFontNames() const = 0;
    virtual void SetTypesFontNames(bool types) = 0;
};
