/*
 * Collects tool records in one ToolLists, which AddTool fills, Setup sorts and ReadWrite saves or
 * restores. Setup also chooses active tools: one fixed layout tool or a tool looked up by type,
 * depending on the locale's feature set.
 */
#include "plugin/tools/manager/TouchToolCollector.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/tools/IToolManager.h"
#include "hostlib/tools/ToolIds.h"

namespace {

constexpr ClassID kProductDefaultTool{119555};

bool IsProductFeatureSet()
{
    // Only the high byte counts: 0x0203 gives 0x02 and matches, while 0x0302 gives 0x03 and does
    // not.
    const std::uint8_t set = WLocaleSetting::GetLocale().featureSet >> 8;
    return set == 0xFF || set == 0x02;
}

} // namespace

void TouchToolCollector::AddTool(ITool* tool, std::int32_t toolNum, std::int32_t groupNum, ClassID parentTool,
                                 std::int32_t extra, std::uint32_t iconID, PluginID iconPluginID)
{
    PreDirty();
    lists_.AddTool(tool, toolNum, groupNum, parentTool, extra, iconID, iconPluginID);
}

void TouchToolCollector::Setup()
{
    // A later call leaves the sorted lists alone, so only the first one marks the object as
    // changed.
    if (!lists_.IsSetUp())
        PreDirty();
    const bool wasSetUp = lists_.SetUp();
    const Utils<IToolBoxUtils> toolBox;
    if (!toolBox)
        return;
    if (IsProductFeatureSet()) {
        if (const auto tool = toolBox->QueryToolByClass(kProductDefaultTool))
            toolBox->SetActiveToolAndNotify(tool, tool_ids::kLayoutToolType);
        return;
    }
    const auto manager = FromApplication<IToolManager>();
    if (!manager)
        return;
    // The toolbox looks among the tool manager's tools: a type whose default is a touch tool alone gets none.
    for (const ClassID type : std::vector<ClassID>(lists_.GetToolTypes())) {
        if (wasSetUp && type != tool_ids::kLayoutToolType)
            continue;
        const auto tool = toolBox->QueryToolByClass(type);
        manager->SetActiveTool(tool.get(), type);
    }
}

void TouchToolCollector::ReadWrite(IZqStream& stream)
{
    // The order of these three calls is the stored layout, so changing it would misread sessions
    // already saved.
    lists_.XferSetUpFlag(stream);
    lists_.XferRecords(stream, ::GetDataBase(this));
    lists_.XferToolTypes(stream);
}
