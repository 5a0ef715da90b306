// The host tools' trackers, installed against the layout view when the tracker registry is first filled.
#include "host/tools/ToolClassIds.h"
#include "host/trackers/LayoutTrackers.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/trackers/ITrackerRegister.h"
#include "hostlib/trackers/TrackerIds.h"

namespace {

constexpr auto kSelectionTrackerBoss = IdFromName<ClassID>("SelectionTrackerBoss");
constexpr auto kFrameTrackerBoss = IdFromName<ClassID>("FrameTrackerBoss");
constexpr auto kTextFrameTrackerBoss = IdFromName<ClassID>("TextFrameTrackerBoss");
constexpr auto kHandTrackerBoss = IdFromName<ClassID>("HandTrackerBoss");
constexpr auto kZoomTrackerBoss = IdFromName<ClassID>("ZoomTrackerBoss");

struct TrackerOfTool {
    ClassID tool;
    ClassID tracker;
};
constexpr TrackerOfTool kLayoutTrackers[] = {
    {host_tools::kSelectionTool, kSelectionTrackerBoss}, {host_tools::kFrameTool, kFrameTrackerBoss},
    {host_tools::kTypeTool, kTextFrameTrackerBoss},      {host_tools::kHandTool, kHandTrackerBoss},
    {host_tools::kZoomTool, kZoomTrackerBoss},           {host_tools::kTouchSelectionTool, kSelectionTrackerBoss},
};

class LayoutTrackerRegister final : public CZqUnknown<ITrackerRegister> {
public:
    using CZqUnknown::CZqUnknown;

    void Register(ITrackerFactory& factory) override
    {
        for (const auto& [tool, tracker] : kLayoutTrackers)
            factory.InstallTracker(kLayoutViewBoss, tool, tracker);
    }
};

} // namespace

const BossClass kSelectionTracker{kSelectionTrackerBoss, {Implementation<SelectionTracker>(), kMouseTrackerImpl}};
const BossClass kFrameTracker{kFrameTrackerBoss, {Implementation<FrameTracker<false>>(), kMouseTrackerImpl}};
const BossClass kTextFrameTracker{kTextFrameTrackerBoss, {Implementation<FrameTracker<true>>(), kMouseTrackerImpl}};
const BossClass kHandTracker{kHandTrackerBoss, {Implementation<HandTracker>(), kMouseTrackerImpl}};
const BossClass kZoomTracker{kZoomTrackerBoss, {Implementation<ZoomTracker>(), kMouseTrackerImpl}};

const BossClass kLayoutTrackerProvider{IdFromName<ClassID>("LayoutTrackerRegisterBoss"),
                                       {Provides<kTrackerRegisterService>(), Implementation<LayoutTrackerRegister>()}};
