#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On an abstract selection: the concrete selection that Select All goes to when nothing is selected.
class IPrimaryCSB : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91138};

    /// Invalid when there is none.
    [[nodiscard]] virtual ClassID GetPrimaryCSBClass() const = 0;
};
