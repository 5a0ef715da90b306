/*
 * Holds a tool with its toolbox placement, streams both through one routine for reading and
 * writing, and gives the orderings for top-level tools and sub-tools.
 */
#include "hostlib/tools/ToolRecord.h"

#include "hostlib/database/IDataBase.h"
#include "hostlib/streams/IZqStream.h"

#include <tuple>

ToolRecord::ToolRecord(ITool* tool, std::int32_t toolNum, std::int32_t groupNum, ClassID parentTool, std::int32_t extra,
                       std::uint32_t iconID, PluginID iconPluginID)
    : tool_(InterfacePtr<ITool>::Retain(tool))
    , toolNum_(toolNum)
    , groupNum_(groupNum)
    , parentTool_(parentTool)
    , extra_(extra)
    , iconID_(iconID)
    , iconPluginID_(iconPluginID)
{
}

ClassID ToolRecord::GetToolClass() const
{
    return ::GetClass(tool_.get());
}

void ToolRecord::ReadWrite(IZqStream& stream, IDataBase* dataBase)
{
    UID uid = GetUID(tool_.get());
    // The one call serves both directions, so the order of its arguments is the stored layout;
    // changing it would misread records already written.
    stream.Xfer(uid, toolNum_, groupNum_, parentTool_, extra_, iconID_, iconPluginID_);
    // Without a database or a valid UID the tool ends up empty, though the other fields have been
    // read.
    if (stream.IsReading())
        tool_ = dataBase && uid != kInvalidUID ? InterfacePtr<ITool>(UIDRef(dataBase, uid)) : nullptr;
}

bool ToolRecordCompare(const ToolRecord& a, const ToolRecord& b)
{
    // Group 1, number 9 comes before group 2, number 1; records equal in both are equivalent here
    // even if `==` tells them apart.
    return std::tuple(a.GetGroupNum(), a.GetToolNum()) < std::tuple(b.GetGroupNum(), b.GetToolNum());
}

bool SubToolRecordCompare(const ToolRecord& a, const ToolRecord& b)
{
    return std::tuple(a.GetParentTool(), a.GetGroupNum(), a.GetToolNum())
           < std::tuple(b.GetParentTool(), b.GetGroupNum(), b.GetToolNum());
}
