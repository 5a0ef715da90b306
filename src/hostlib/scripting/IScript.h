#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/scripting/ScriptTypes.h"

/// A script object: what scripts hold of an object of the application, typed, below the object it belongs to.
class IScript : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IScript");

    [[nodiscard]] virtual ScriptID GetObjectType() const = 0;
    [[nodiscard]] virtual bool IsObjectType(ScriptID type, const ScriptRequestContext& context) const = 0;
    /// The object above this one; empty at the top.
    [[nodiscard]] virtual InterfacePtr<IScript> GetParent() const = 0;
    /// Made once, as the object is created.
    virtual void Initialize(ScriptID type, IScript* parent) = 0;
};
