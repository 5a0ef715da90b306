#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// The unit of a measure field, as the class of the unit's boss: what its number is read and shown in.
class IMeasureClassControlData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1572};

    virtual void SetMeasureClass(ClassID unit) = 0;
    [[nodiscard]] virtual ClassID GetMeasureClass() const = 0;
};
