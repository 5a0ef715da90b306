#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On a page item: whether it is locked, so that it is neither moved, resized nor given another fill.
class IPageItemLock : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPageItemLock");

    [[nodiscard]] virtual bool IsLocked() const = 0;
    virtual void SetLocked(bool locked) = 0;
};
