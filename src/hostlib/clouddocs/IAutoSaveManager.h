#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the session: whether open documents are saved by themselves now and then. A save to the cloud turns it on.
class IAutoSaveManager : public IZqUnknown {
public:
    static constexpr ZqIID kIID{147724};

    virtual void EnableAutoSave(bool enable) = 0;
    [[nodiscard]] virtual bool IsAutoSaveEnabled() const = 0;
};
