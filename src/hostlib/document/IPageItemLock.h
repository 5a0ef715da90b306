#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On a page item: whether its position is locked, so that it is neither moved nor resized.
class IPageItemLock : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPageItemLock");

    [[nodiscard]] virtual bool IsLocked() const = 0;
    virtual void SetLocked(bool locked) = 0;
};
