#pragma once

#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/object_model/Registration.h"
#include "platform/lumo/core/Assertions.h"

/// The base of an implementation of `Interface`: queries and references go to its boss.
///
/// An implementation that has a public `void ReadWrite(IZqStream&)` is persistent, and calls `PreDirty` before each
/// change to what that streams.
template <class Interface>
class CZqUnknown : public Interface {
public:
    explicit CZqUnknown(IZqUnknown* boss)
        : boss_(boss)
    {
    }

    [[nodiscard]] IZqUnknown* QueryInterface(ZqIID iid) const override { return boss_->QueryInterface(iid); }
    void AddRef() const override { boss_->AddRef(); }
    void Release() const override { boss_->Release(); }

protected:
    void PreDirty(bool allowModification = true) const { ::PreDirty(this, allowModification); }

private:
    IZqUnknown* boss_;
};
