#pragma once

#include "hostlib/base/ZqReal.h"
#include "hostlib/object_model/IZqUnknown.h"

/// The value of a slider and the top of its range. Its protocol tells of the user's changes, and of a program's that
/// asked to notify, with the change `kRealValueChangedMessage`.
class IRealValueData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1598};

    /// Held to the range and to the slider's steps; a value that is no number changes nothing.
    virtual void SetValue(ZqReal value, bool invalidate = true, bool notify = true) = 0;
    [[nodiscard]] virtual ZqReal GetValue() const = 0;

    /// The value is held to the new range and, when that changes it, notified as `notify` says.
    virtual void SetMaximum(ZqReal maximum, bool invalidate = true, bool notify = true) = 0;
    [[nodiscard]] virtual ZqReal GetMaximum() const = 0;
};
