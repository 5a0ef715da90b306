#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// Whether a button is pressed in. Its protocol tells of clicks, with the change `kTrueStateMessage`.
class IBooleanControlData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1538};

    virtual void Select(bool invalidate = true, bool notify = true) = 0;
    virtual void Deselect(bool invalidate = true, bool notify = true) = 0;
    [[nodiscard]] virtual bool IsSelected() const = 0;
};
