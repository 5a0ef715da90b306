#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// The yes/no answers of a pop-up menu's window about how the menu's parts are to be put in order: whether the two
/// parts that stand one above the other are to be stacked again from the top, and whether the two that stand side by
/// side are to be set again from the left. The window that opens the menu sets them.
class IMenuVerticalOrder : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1755};

    [[nodiscard]] virtual bool Get() const = 0;
    virtual void Set(bool wanted) = 0;
};

class IMenuSideOrder : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1758};

    [[nodiscard]] virtual bool Get() const = 0;
    virtual void Set(bool wanted) = 0;
};
