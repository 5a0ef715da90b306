#pragma once

#include "hostlib/tools/ToolRecord.h"

#include <vector>

class IDataBase;
class IZqStream;

/// The lists of a tool registry: the tools as registered, sorted once at setup into top-level tools and the sub-tools
/// of each, and the tool types in the order in which their first tools came. The tool manager and the touch tool
/// collector each keep one.
class ToolLists {
public:
    /// A tool added after setup is reported, and added all the same.
    void AddTool(ITool* tool, std::int32_t toolNum, std::int32_t groupNum, ClassID parentTool, std::int32_t extra,
                 std::uint32_t iconID, PluginID iconPluginID);
    /// The first time only: moves each tool whose parent is registered under it, sends orphans of group 0 to a group
    /// of their own, and sorts both lists. Answers whether the lists had been set up before.
    bool SetUp();
    [[nodiscard]] bool IsSetUp() const { return isSetUp_; }

    [[nodiscard]] std::int32_t GetNumToolTypes() const { return static_cast<std::int32_t>(toolTypes_.size()); }
    [[nodiscard]] ClassID GetNthToolType(std::int32_t n) const;
    [[nodiscard]] const std::vector<ClassID>& GetToolTypes() const { return toolTypes_; }
    [[nodiscard]] ToolRecord GetNthToolRecord(std::int32_t n) const;
    [[nodiscard]] ToolRecord GetNthSubToolRecord(std::int32_t n) const;
    [[nodiscard]] std::int32_t GetNumTools() const { return static_cast<std::int32_t>(tools_.size()); }
    [[nodiscard]] std::int32_t GetNumSubTools() const { return static_cast<std::int32_t>(subTools_.size()); }
    /// Among the top-level tools only.
    bool GetParentToolRecord(ClassID toolClass, ToolRecord& record) const;
    /// Among the top-level tools, then the sub-tools.
    bool GetToolRecordByClass(ClassID toolClass, ToolRecord& record) const;

    // Each part of a registry's stored state, which a registry writes in an order of its own.
    void XferSetUpFlag(IZqStream& stream);
    void XferRecords(IZqStream& stream, IDataBase* dataBase);
    void XferToolTypes(IZqStream& stream);

private:
    void MoveSubTools();

    std::vector<ToolRecord> tools_;
    std::vector<ToolRecord> subTools_;
    bool isSetUp_ = false;
    std::vector<ClassID> toolTypes_;
};
