#include "plugin/touch/TouchStatusBarObserver.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/document/LayoutActionIds.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "plugin/touch/TouchHostActions.h"

#include <array>

REGISTER_IMPLEMENTATION(TouchStatusBarObserver, kTouchStatusBarObserverImpl);
const BossClass kTouchStatusBarPanelBossClass{
    kTouchStatusBarPanelBoss, kPanelWidgetBoss, {kTouchStatusBarObserverImpl}};

namespace {

/// Any depth of the panel's widgets.
constexpr int kAnyDepth = 9999;

struct BarButton {
    WidgetID widget;
    ActionID action;
    const char* usageName;
};

constexpr std::array<BarButton, 3> kButtons{{
    {TouchStatusBarObserver::kNewPageButton, kAddPageAction, "NewPage"},
    {TouchStatusBarObserver::kFitWindowButton, kFitWindowAction, "FitWindow"},
    {TouchStatusBarObserver::kActualSizeButton, kActualSizeAction, "ActualSize"},
}};

} // namespace

bool IsTouchStatusBarGated()
{
    const auto product = WLocaleSetting::GetLocale().featureSet & 0xFF00;
    return product == 0xFF00 || product == 0x0400;
}

InterfacePtr<IControlView> TouchStatusBarObserver::Widget(WidgetID widget) const
{
    const InterfacePtr<IPanelControlData> panel(this);
    return panel ? panel->FindWidget(widget, kAnyDepth) : InterfacePtr<IControlView>{};
}

void TouchStatusBarObserver::AutoAttach()
{
    if (IsTouchStatusBarGated())
        return;
    CObserver::AutoAttach();
    for (const BarButton& button : kButtons) {
        const auto widget = Widget(button.widget);
        const InterfacePtr<ISubject> subject(widget.get());
        if (subject && !subject->IsAttached(this, ITriStateControlData::kIID))
            subject->AttachObserver(this, ITriStateControlData::kIID);
    }
}

void TouchStatusBarObserver::AutoDetach()
{
    if (IsTouchStatusBarGated())
        return;
    for (const BarButton& button : kButtons) {
        const auto widget = Widget(button.widget);
        const InterfacePtr<ISubject> subject(widget.get());
        if (subject && subject->IsAttached(this, ITriStateControlData::kIID))
            subject->DetachObserver(this, ITriStateControlData::kIID);
    }
    CObserver::AutoDetach();
}

void TouchStatusBarObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void*)
{
    if (IsTouchStatusBarGated() || change != kTrueStateMessage || protocol != ITriStateControlData::kIID)
        return;
    const InterfacePtr<IControlView> sender(subject);
    if (!sender)
        return;
    for (const BarButton& button : kButtons) {
        if (sender->GetWidgetID() != button.widget)
            continue;
        touch_host::PerformAction(button.action);
        LogTouchButtonEvent(button.usageName);
        return;
    }
}

void TouchStatusBarObserver::LogTouchButtonEvent(const char* name) const
{
    touch_host::LogUsage("TWS", "Button", name);
}
