/*
 * Keeps the records of registered tools and divides them, once, into top-level tools and
 * sub-tools. Tools are first gathered in a single list; setup then moves those with a known parent
 * to the second list and sorts both. Lookups by index answer from whatever order the lists have at
 * that moment, so an index taken before setup may mean another tool afterwards. The stream methods
 * serve for both reading and writing, so the two directions share one format.
 */
#include "plugin/tools/manager/ToolLists.h"

#include "hostlib/selection/ITool.h"
#include "hostlib/streams/IZqStream.h"
#include "platform/lumo/core/Assertions.h"

#include <algorithm>

namespace {

/// A top-level tool whose parent could not be found goes to this group.
constexpr std::int32_t kOrphanGroup = 25;

// The pointer leads into the vector and holds only until the vector changes, so the callers copy
// the record at once.
const ToolRecord* FindByClass(const std::vector<ToolRecord>& records, ClassID toolClass)
{
    const auto found = std::find_if(records.begin(), records.end(), [toolClass](const ToolRecord& record) {
        return record.GetToolClass() == toolClass;
    });
    return found == records.end() ? nullptr : &*found;
}

} // namespace

void ToolLists::AddTool(ITool* tool, std::int32_t toolNum, std::int32_t groupNum, ClassID parentTool,
                        std::int32_t extra, std::uint32_t iconID, PluginID iconPluginID)
{
    if (isSetUp_)
        ASSERT_FAIL("can't add tools after calling setup!");
    if (!tool) {
        ASSERT_FAIL("Can't add nil tool to toolmgr!");
        return;
    }
    tools_.emplace_back(tool, toolNum, groupNum, parentTool, extra, iconID, iconPluginID);
    // Each type is listed once, in the order of first arrival: tools of types A, B, A leave A, B.
    if (const ClassID type = tool->GetToolType();
        std::find(toolTypes_.begin(), toolTypes_.end(), type) == toolTypes_.end())
        toolTypes_.push_back(type);
}

bool ToolLists::SetUp()
{
    if (isSetUp_)
        return true;
    isSetUp_ = true;
    // Moving comes before sorting, since it changes which records each list holds and can give an
    // orphan a new group number.
    MoveSubTools();
    if (!subTools_.empty())
        std::sort(subTools_.begin(), subTools_.end(), SubToolRecordCompare);
    std::sort(tools_.begin(), tools_.end(), ToolRecordCompare);
    return false;
}

void ToolLists::MoveSubTools()
{
    // Runs from the back, so that erasing a record shifts only those already visited.
    for (auto index = static_cast<std::ptrdiff_t>(tools_.size()) - 1; index >= 0; --index) {
        ToolRecord& record = tools_[index];
        const ClassID parent = record.GetParentTool();
        if (parent == kInvalidClass)
            continue;
        if (parent == record.GetToolClass())
            ASSERT_FAIL("Tool can't be it's own parent!");
        ToolRecord found;
        if (GetParentToolRecord(parent, found)) {
            // The record is a reference into tools_, so it must be copied before the erase makes
            // it stale.
            subTools_.push_back(record);
            tools_.erase(tools_.begin() + index);
        } else if (record.GetGroupNum() == 0) {
            ASSERT_FAIL("Parent of this subtool could not be found - putting tool in corvane group 6: OK if starting "
                        "up with the Required Set");
            record.SetGroupNum(kOrphanGroup);
        }
    }
}

ClassID ToolLists::GetNthToolType(std::int32_t n) const
{
    if (n < 0 || n >= GetNumToolTypes()) {
        ASSERT_FAIL("asking for tooltype out of bounds");
        return kInvalidClass;
    }
    return toolTypes_[n];
}

ToolRecord ToolLists::GetNthToolRecord(std::int32_t n) const
{
    // An index out of range gives an empty record without an assertion, unlike GetNthToolType.
    return n >= 0 && n < GetNumTools() ? tools_[n] : ToolRecord{};
}

ToolRecord ToolLists::GetNthSubToolRecord(std::int32_t n) const
{
    return n >= 0 && n < GetNumSubTools() ? subTools_[n] : ToolRecord{};
}

// On failure the caller's record is left untouched.
bool ToolLists::GetParentToolRecord(ClassID toolClass, ToolRecord& record) const
{
    const ToolRecord* found = FindByClass(tools_, toolClass);
    if (!found) {
        ASSERT_FAIL("parent tool not found!: OK if starting up with the Required Set");
        return false;
    }
    record = *found;
    return true;
}

bool ToolLists::GetToolRecordByClass(ClassID toolClass, ToolRecord& record) const
{
    const ToolRecord* found = FindByClass(tools_, toolClass);
    if (!found)
        found = FindByClass(subTools_, toolClass);
    if (!found) {
        ASSERT_FAIL("tool not found!");
        return false;
    }
    record = *found;
    return true;
}

void ToolLists::XferSetUpFlag(IZqStream& stream)
{
    stream.Xfer(isSetUp_);
}

void ToolLists::XferRecords(IZqStream& stream, IDataBase* dataBase)
{
    for (auto* records : {&tools_, &subTools_}) {
        // Old records go before reading, so that each one is filled from a fresh state; when
        // writing, the list keeps its records.
        if (stream.IsReading())
            records->clear();
        records->resize(stream.XferCount(records->size()));
        for (ToolRecord& record : *records)
            record.ReadWrite(stream, dataBase);
    }
}

void ToolLists::XferToolTypes(IZqStream& stream)
{
    if (stream.IsReading())
        toolTypes_.clear();
    toolTypes_.resize(stream.XferCount(toolTypes_.size()));
    for (ClassID& type : toolTypes_)
        stream.Xfer(type);
}
