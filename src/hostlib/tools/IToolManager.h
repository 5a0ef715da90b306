#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/tools/ToolRecord.h"

class IEvent;

/// The application's registry of tools and the keeper of the active tool of each tool type. Every switch goes
/// through it: it deactivates the outgoing tool, activates the incoming one and hands its cursor provider to the
/// cursor manager. A switch may be temporary (spring-loaded): the tool to return to is saved, and the next key release
/// decides whether it comes back. Main thread only.
class IToolManager : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IToolManager");

    virtual void SetActiveTool(ITool* tool, ClassID toolType) = 0;
    [[nodiscard]] virtual InterfacePtr<ITool> QueryActiveTool(ClassID toolType) = 0;
    /// The tool that was active before the current one of that type.
    [[nodiscard]] virtual InterfacePtr<ITool> QueryPreviousActiveTool(ClassID toolType) = 0;
    [[nodiscard]] virtual InterfacePtr<ITool> QueryRememberedToolA() = 0;
    [[nodiscard]] virtual InterfacePtr<ITool> QueryRememberedToolB() = 0;
    [[nodiscard]] virtual std::int32_t GetNumToolTypes() const = 0;
    [[nodiscard]] virtual ClassID GetNthToolType(std::int32_t n) const = 0;

    /// Sorts the registered tools into top-level tools and sub-tools, once, and chooses the default tools.
    virtual void Setup() = 0;
    /// Lets go of the tools it holds for the active ones, keeping which they are.
    virtual void ReleaseToolInterfaces() = 0;
    virtual void AddTool(ITool* tool, std::int32_t toolNum, std::int32_t groupNum, ClassID parentTool,
                         std::int32_t extra, std::uint32_t iconID, PluginID iconPluginID) = 0;
    [[nodiscard]] virtual ToolRecord GetNthToolRecord(std::int32_t n) const = 0;
    [[nodiscard]] virtual ToolRecord GetNthSubToolRecord(std::int32_t n) const = 0;
    [[nodiscard]] virtual std::int32_t GetNumTools() const = 0;
    [[nodiscard]] virtual std::int32_t GetNumSubTools() const = 0;
    /// Among the top-level tools only.
    virtual bool GetParentToolRecord(ClassID toolClass, ToolRecord& record) const = 0;
    /// Among the top-level tools, then the sub-tools.
    virtual bool GetToolRecordByClass(ClassID toolClass, ToolRecord& record) const = 0;
    virtual void RememberToolA(ITool* tool) = 0;

    /// Begins a temporary switch that returns to `toolToReturnTo`, or with null ends it, keeping the new tool.
    virtual void SetSpringLoadedTool(ITool* toolToReturnTo) = 0;
    virtual void RestoreSpringLoadedTool() = 0;
    /// True when the event ended the temporary switch by switching back.
    virtual bool HandleSpringLoadedEvent(IEvent* event) = 0;
    /// True for the Escape key, after switching back.
    virtual bool HandleEscapeKey(IEvent* event) = 0;
    [[nodiscard]] virtual bool IsSpringLoaded() const = 0;
};
