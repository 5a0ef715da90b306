#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

/// Checks the text of the field it sits on, before its dialog applies it.
class IFieldTextValidator : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1592};

    [[nodiscard]] virtual bool Validate() = 0;
    /// Why the last check failed, translated; empty when it passed.
    [[nodiscard]] virtual ZqString GetErrorText() const = 0;
};
