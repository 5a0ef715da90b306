#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/tools/IToolCollector.h"
#include "plugin/tools/manager/ToolLists.h"

/// The touch workspace's tools, on the tool manager's object, saved with the session as the tool manager is.
class TouchToolCollector final : public CZqUnknown<IToolCollector> {
public:
    static constexpr std::int32_t kCollectorNumber = 7;

    using CZqUnknown::CZqUnknown;

    [[nodiscard]] std::int32_t GetNumToolTypes() const override { return lists_.GetNumToolTypes(); }
    [[nodiscard]] ClassID GetNthToolType(std::int32_t n) const override { return lists_.GetNthToolType(n); }
    /// Sorts the lists the first time; each time, makes the default tools active through the tool manager, which
    /// looks them up among its own tools. Once set up, only the layout tool type is chosen again.
    void Setup() override;
    void AddTool(ITool* tool, std::int32_t toolNum, std::int32_t groupNum, ClassID parentTool, std::int32_t extra,
                 std::uint32_t iconID, PluginID iconPluginID) override;
    [[nodiscard]] ToolRecord GetNthToolRecord(std::int32_t n) const override { return lists_.GetNthToolRecord(n); }
    [[nodiscard]] ToolRecord GetNthSubToolRecord(std::int32_t n) const override
    {
        return lists_.GetNthSubToolRecord(n);
    }
    [[nodiscard]] std::int32_t GetNumTools() const override { return lists_.GetNumTools(); }
    [[nodiscard]] std::int32_t GetNumSubTools() const override { return lists_.GetNumSubTools(); }
    bool GetParentToolRecord(ClassID toolClass, ToolRecord& record) const override
    {
        return lists_.GetParentToolRecord(toolClass, record);
    }
    bool GetToolRecordByClass(ClassID toolClass, ToolRecord& record) const override
    {
        return lists_.GetToolRecordByClass(toolClass, record);
    }
    [[nodiscard]] std::uint32_t GetEditMask() const override { return editMask_; }
    [[nodiscard]] std::int32_t GetCollectorNumber() const override { return kCollectorNumber; }

    void ReadWrite(IZqStream& stream);

private:
    ToolLists lists_;
    /// Undo, Redo and Delete, from the start.
    std::uint32_t editMask_ = 7;
};
