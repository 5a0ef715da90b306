#pragma once

#include "hostlib/selection/ITool.h"
#include "hostlib/tools/ToolRecord.h"

/// A registry of tools kept apart from the tool manager's own lists, on the tool manager's object: the touch
/// workspace's tools, which its tool bar reads. It sorts its tools as the tool manager does, and at setup makes the
/// default tools active through the tool manager.
class IToolCollector : public IZqUnknown {
public:
    static constexpr ZqIID kIID{491};

    [[nodiscard]] virtual std::int32_t GetNumToolTypes() const = 0;
    [[nodiscard]] virtual ClassID GetNthToolType(std::int32_t n) const = 0;
    virtual void Setup() = 0;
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
    /// Which entries of the touch tool bar's edit box exist: bit 1 Undo, 2 Redo, 4 Delete.
    [[nodiscard]] virtual std::uint32_t GetEditMask() const = 0;
    /// Which collector this is, for the host.
    [[nodiscard]] virtual std::int32_t GetCollectorNumber() const = 0;
};
