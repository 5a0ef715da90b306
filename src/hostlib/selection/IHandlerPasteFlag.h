#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the handler of what a paste brings in: the paste's form, which says where the items land. A paste puts them
/// where the user is looking; a paste in place, where they were copied from.
class IHandlerPasteFlag : public IZqUnknown {
public:
    static constexpr ZqIID kIID{3843};

    /// Whether what it holds has a place of its own that the paste's form does not change. Page items have none.
    [[nodiscard]] virtual bool KeepsItsOwnPlace() const = 0;
    /// True for where the user is looking, false for where the items were copied from.
    virtual void SetPastesInView(bool inView) = 0;
    [[nodiscard]] virtual bool PastesInView() const = 0;
};
