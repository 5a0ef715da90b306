#include "plugin/panels/manager/DelayedPanelCreator.h"

#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/api/IPrivatePanelMgr.h"

#include <utility>

namespace {

InterfacePtr<IDelayedPanelCreationData> QueryRecords()
{
    return FromSingleton<IDelayedPanelCreationData>(kPanelMgrBoss);
}

bool IsLayoutSuspended()
{
    bool suspended = false;
    TARN_CHECKRESULT(::TarnWorkspaceIsLayoutSuspended(&suspended));
    return suspended;
}

/// Suspends the library's layout for a scope unless it already was, and lays out once the scope ends.
class LayoutSuspension {
public:
    LayoutSuspension() = default;
    ~LayoutSuspension() { End(); }
    LayoutSuspension(const LayoutSuspension&) = delete;
    LayoutSuspension& operator=(const LayoutSuspension&) = delete;

    void Begin()
    {
        if (suspended_ || IsLayoutSuspended())
            return;
        TARN_CHECKRESULT(::TarnWorkspaceSuspendResumeLayout(true, false));
        suspended_ = true;
    }
    void End()
    {
        if (std::exchange(suspended_, false))
            TARN_CHECKRESULT(::TarnWorkspaceSuspendResumeLayout(false, true));
    }

private:
    bool suspended_ = false;
};

} // namespace

bool DelayedPanelCreator::CreateDelayedPanelInternal(WidgetID widget, const DelayedPanelEntryData& record)
{
    if (widget == creating_)
        return true;
    if (creating_ != kInvalidWidgetID)
        ASSERT_FAIL("PrivatePanelMgrUtilsImpl::CreateDelayedPanelInternal - creating another panel while creating one");
    creating_ = widget;

    LayoutSuspension layout;
    layout.Begin();
    if (!record.fPaletteTarnLeafControlRef)
        ASSERT_FAIL("delayedPanelEntryData.fPaletteTarnLeafControlRef != nil");

    const auto panels = FromSingleton<IPrivatePanelMgr>(kPanelMgrBoss);
    if (panels)
        panels->RestorePanelByWidgetID(widget);
    if (record.restoration)
        record.restoration->HandlePaletteRestore(record.paletteType);
    layout.End();

    // The record goes either way: a panel that cannot be made now will not be made by trying again.
    if (const auto records = QueryRecords())
        records->RemoveDelayedPanel(widget);
    creating_ = kInvalidWidgetID;
    return panels && panels->IsPanelInstantiated(widget);
}

bool DelayedPanelCreator::CreateDelayedPanel(WidgetID widget)
{
    const auto records = QueryRecords();
    if (!records)
        return false;
    DelayedPanelEntryData record;
    if (records->GetDelayedPanel(widget, record)) {
        if (CreateDelayedPanelInternal(widget, record))
            return true;
        ASSERT_FAIL("can't create the panel in the delayed mode");
        return false;
    }
    const auto panels = FromSingleton<IPrivatePanelMgr>(kPanelMgrBoss);
    return panels && panels->RestorePanelByWidgetID(widget);
}

bool DelayedPanelCreator::CreateDelayedPanelForLeafControl(void* leaf)
{
    const auto records = QueryRecords();
    if (!records || !records->IsDelayedLeafControl(leaf))
        return false;
    WidgetID widget{};
    if (!records->GetDelayedPanelForLeafControl(leaf, widget)) {
        ASSERT_FAIL("can't find the panel widget ID corresponding to Tarn palette widget, check in PaletteWorkspace "
                    "where its getting added");
        return false;
    }
    return CreateDelayedPanel(widget);
}

std::int32_t DelayedPanelCreator::CreateDelayedPanels(const IdleInterruption& shouldStop)
{
    const auto records = QueryRecords();
    if (!records || records->GetDelayedPanelCount() == 0)
        return 0;

    LayoutSuspension layout;
    std::int32_t left = records->GetDelayedPanelCount();
    WidgetID widget{};
    DelayedPanelEntryData record;
    while (records->GetFirstDelayedPanel(widget, record)) {
        layout.Begin();
        const bool created = CreateDelayedPanelInternal(widget, record);
        left = records->GetDelayedPanelCount();
        if (!created || left == 0 || (shouldStop && shouldStop()))
            break;
    }
    return left;
}
