#pragma once

#include "hostlib/selection/ITool.h"

/// What the set-tool command switches to. It holds no reference: whoever fills it keeps the tool alive.
class IToolCmdData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{4115};

    virtual void Set(ITool* tool, ClassID toolType) = 0;
    [[nodiscard]] virtual ITool* GetTool() const = 0;
    [[nodiscard]] virtual ClassID GetToolType() const = 0;
};
