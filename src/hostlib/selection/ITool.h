#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <cstdint>

class ICursorProvider;

/// A tool of the toolbox: what kind of tool it is, what it does as it becomes the active tool and stops being it, and
/// the cursor it shows. A tool that needs none of these keeps the defaults.
class ITool : public IZqUnknown {
public:
    static constexpr ZqIID kIID{299};
    /// A pointer tool, which selects.
    static constexpr uint32_t kPointerFlag = 0x1;
    /// A tool that works on the view's current object.
    static constexpr uint32_t kCurrentObjectFlag = 0x1000;

    /// Whether the tool has an option: one of the masks above or another of the thirteen single-bit masks.
    [[nodiscard]] virtual bool HasFlag(uint32_t flag) const = 0;

    virtual void Activate() { }
    virtual void Deactivate() { }
    /// Without a reference for the caller; null for none.
    [[nodiscard]] virtual ICursorProvider* GetCursorProvider() { return nullptr; }
    /// The layout tool type unless the tool says otherwise.
    [[nodiscard]] virtual ClassID GetToolType() const { return ClassID{118800}; }
    /// What the tool is called, as a string key; empty for a tool that has no name of its own.
    [[nodiscard]] virtual ZqString GetName() const { return {}; }
    /// Two kinds of tool that the tool manager remembers the last of.
    [[nodiscard]] virtual bool IsKindA() const { return false; }
    [[nodiscard]] virtual bool IsKindB() const { return false; }

    // Set from the tool's definition when it is registered.
    virtual void SetIcon(std::int32_t /*iconID*/, PluginID /*iconPluginID*/) { }
    virtual void SetDefinitionValue7(std::int32_t /*value*/) { }
    virtual void SetDefinitionValue2(std::int32_t /*value*/) { }
};

/// A utility: the tool box's current tools, and the way the rest of the system switches and looks up tools.
class IToolBoxUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{411};
    /// The kind of tool that edits the layout.
    static constexpr ZqIID kLayoutToolType{118800};

    /// The current tool of that kind; empty when there is none.
    [[nodiscard]] virtual InterfacePtr<ITool> QueryCurrentTool(ZqIID toolType) = 0;

    // What a tool box that only knows its current tools leaves as it is: it switches nothing and finds nothing.

    /// Switches, and tells the tool manager's observers; false when an error is set.
    virtual bool SetActiveToolAndNotify(ITool* /*tool*/, ClassID /*toolType*/) { return false; }
    [[nodiscard]] virtual InterfacePtr<ITool> QueryPreviousActiveTool(ClassID /*toolType*/) { return {}; }
    [[nodiscard]] virtual InterfacePtr<ITool> QueryRememberedToolA() { return {}; }
    [[nodiscard]] virtual InterfacePtr<ITool> QueryRememberedToolB() { return {}; }
    /// Among the top-level tools first, then the sub-tools.
    [[nodiscard]] virtual InterfacePtr<ITool> QueryToolByClass(ClassID /*toolClass*/) { return {}; }
    /// Top-level tools and sub-tools together.
    [[nodiscard]] virtual std::int32_t GetNumTools() { return 0; }
    /// Over the top-level tools followed by the sub-tools.
    [[nodiscard]] virtual InterfacePtr<ITool> QueryNthTool(std::int32_t /*n*/) { return {}; }
    /// Enables the toolbox's buttons for the tools that suit the kind of view in front.
    virtual void EnableToolsForViewClass(std::int32_t /*viewClass*/) { }
    [[nodiscard]] virtual bool IsToolEnabled(ITool* /*tool*/) { return true; }
};
