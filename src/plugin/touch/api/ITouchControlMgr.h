#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "plugin/touch/api/TouchIds.h"

/// On the panel manager's boss: the touch controls of the touch workspace, made when it is first built and let go
/// when it is taken down.
class ITouchControlMgr : public IZqUnknown {
public:
    static constexpr ZqIID kIID = kTouchControlMgrIID;

    virtual void InstantiateControls() = 0;
    virtual void ReleaseControls() = 0;
};
