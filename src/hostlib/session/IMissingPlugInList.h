#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// The plug-ins that a document or the workspace found missing; on the session workspace, those that the user asked
/// not to be warned about again.
class IMissingPlugInList : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90430};

    [[nodiscard]] virtual int32_t GetCount() const = 0;
    virtual void Clear() = 0;
};
