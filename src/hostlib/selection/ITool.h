#pragma once

#include "hostlib/object_model/InterfacePtr.h"

#include <cstdint>

/// A tool of the tool box, as the selection sees it: what kind of tool it is.
class ITool : public IZqUnknown {
public:
    static constexpr ZqIID kIID{299};
    /// A pointer tool, which selects.
    static constexpr uint32_t kPointerFlag = 0x1;
    /// A tool that works on the view's current object.
    static constexpr uint32_t kCurrentObjectFlag = 0x1000;

    [[nodiscard]] virtual bool HasFlag(uint32_t flag) const = 0;
};

/// A utility: the tool box's current tools.
class IToolBoxUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{411};
    /// The kind of tool that edits the layout.
    static constexpr ZqIID kLayoutToolType{118800};

    /// The current tool of that kind; empty when there is none.
    [[nodiscard]] virtual InterfacePtr<ITool> QueryCurrentTool(ZqIID toolType) = 0;
};
