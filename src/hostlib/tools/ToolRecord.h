#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/selection/ITool.h"

#include <cstdint>

class IDataBase;
class IZqStream;

/// One registered tool: the tool with where it goes in the toolbox (its group, and its number within the group), the
/// tool it lives behind (none for a top-level tool), a further number and its icon.
class ToolRecord {
public:
    ToolRecord() = default;
    ToolRecord(ITool* tool, std::int32_t toolNum, std::int32_t groupNum, ClassID parentTool, std::int32_t extra,
               std::uint32_t iconID, PluginID iconPluginID);

    /// The tool, with a reference for the caller; empty when it is gone.
    [[nodiscard]] InterfacePtr<ITool> QueryTool() const { return tool_; }
    [[nodiscard]] ClassID GetToolClass() const;
    [[nodiscard]] std::int32_t GetToolNum() const { return toolNum_; }
    [[nodiscard]] std::int32_t GetGroupNum() const { return groupNum_; }
    void SetGroupNum(std::int32_t group) { groupNum_ = group; }
    [[nodiscard]] ClassID GetParentTool() const { return parentTool_; }
    [[nodiscard]] std::int32_t GetExtra() const { return extra_; }
    [[nodiscard]] std::uint32_t GetIconID() const { return iconID_; }
    [[nodiscard]] PluginID GetIconPluginID() const { return iconPluginID_; }

    /// The same tool, registered in the same place.
    friend bool operator==(const ToolRecord& a, const ToolRecord& b)
    {
        return a.tool_.get() == b.tool_.get() && a.toolNum_ == b.toolNum_ && a.groupNum_ == b.groupNum_
               && a.parentTool_ == b.parentTool_ && a.extra_ == b.extra_ && a.iconID_ == b.iconID_
               && a.iconPluginID_ == b.iconPluginID_;
    }

    /// The tool goes by its UID, and is found again in `dataBase` when read.
    void ReadWrite(IZqStream& stream, IDataBase* dataBase);

private:
    InterfacePtr<ITool> tool_;
    std::int32_t toolNum_ = 0;
    std::int32_t groupNum_ = 0;
    ClassID parentTool_{};
    std::int32_t extra_ = 0;
    std::uint32_t iconID_ = 0;
    PluginID iconPluginID_{};
};

/// The toolbox's order of top-level tools: by group, then by number within it.
[[nodiscard]] bool ToolRecordCompare(const ToolRecord& a, const ToolRecord& b);
/// The order of sub-tools: by parent, then as the top-level tools.
[[nodiscard]] bool SubToolRecordCompare(const ToolRecord& a, const ToolRecord& b);
