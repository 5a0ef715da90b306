#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/selection/ICSBSelection.h"

class IDataBase;
class UIDRef;

/// On a provider of `kCSBProviderService`: makes one kind of concrete selection for a new abstract selection.
class ICSBProvider : public IZqUnknown {
public:
    static constexpr ZqIID kIID{510};

    /// `owner` is the view or workspace that owns the abstract selection, of class `asbClass`. Empty when this kind
    /// of selection has no place there.
    [[nodiscard]] virtual InterfacePtr<ICSBSelection> CreateCSB(IDataBase* store, const UIDRef& owner,
                                                                ClassID asbClass) = 0;
};
