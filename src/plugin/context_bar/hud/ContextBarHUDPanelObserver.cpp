// The bar's panel observer: the next-step buttons of an empty selection, and the bar kept over the selection while the
// front view scrolls or zooms.
#include "hostlib/document/LayoutActionIds.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IBooleanControlData.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPanelMgr.h"

#include "platform/lumo/core/Assertions.h"

namespace {

namespace Widgets = ContextBarWidgets;

/// The buttons that this observer answers, and the host action that each performs; Add Frame takes up the frame
/// tool instead, so that the frame is drawn where the user wants it.
struct NextStep {
    WidgetID widget;
    ActionID action;
};
constexpr NextStep kNextSteps[] = {
    {Widgets::kAddFrame, kInvalidActionID},
    {Widgets::kAddPage, kAddPageAction},
};
constexpr ClassID kLayoutToolType{118800};
constexpr ClassID kFrameTool{2309};
constexpr int kWholeTree = 9999;

class ContextBarHUDPanelObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void AutoAttach() override
    {
        ForEachButton([this](const IControlView& button) { AttachTo(&button, IBooleanControlData::kIID); });
        if (!attachedToSession_) {
            AttachTo(GetExecutionContextSession(), IActiveContext::kContextViewProtocol);
            attachedToSession_ = true;
        }
    }

    void AutoDetach() override
    {
        ForEachButton([this](const IControlView& button) { DetachFrom(&button, IBooleanControlData::kIID); });
        if (attachedToSession_) {
            DetachFrom(GetExecutionContextSession(), IActiveContext::kContextViewProtocol);
            attachedToSession_ = false;
        }
    }

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void*) override
    {
        if (protocol == IActiveContext::kContextViewProtocol) {
            // What a drag moves is drawn in the view, below the bar's window: the bar makes way until it ends, also
            // while the view scrolls under the drag.
            if (change == IActiveContext::kContextViewDragShown || change == IActiveContext::kContextViewDragEnded)
                makingWay_ = change == IActiveContext::kContextViewDragShown;
            if (makingWay_)
                MakeWay();
            else
                Replace();
            return;
        }
        if (protocol != IBooleanControlData::kIID || change != kTrueStateMessage)
            return;
        const InterfacePtr<IControlView> button(subject);
        if (!button)
            return;
        if (button->GetWidgetID() == Widgets::kAddFrame)
            return TakeUpFrameTool();
        for (const NextStep& step : kNextSteps) {
            if (step.widget == button->GetWidgetID())
                Perform(step.action);
        }
    }

private:
    template <class Visit>
    void ForEachButton(const Visit& visit) const
    {
        const InterfacePtr<IPanelControlData> panel(this);
        for (const NextStep& step : kNextSteps) {
            if (const auto button = panel ? panel->FindWidget(step.widget, kWholeTree) : nullptr)
                visit(*button);
        }
    }

    /// The frame tool becomes the layout's tool, unless it is already.
    static void TakeUpFrameTool()
    {
        const Utils<IToolBoxUtils> tools;
        if (!tools)
            return;
        const InterfacePtr<ITool> active = tools->QueryCurrentTool(IToolBoxUtils::kLayoutToolType);
        const InterfacePtr<ITool> frameTool = tools->QueryToolByClass(kFrameTool);
        if (active && active.get() == frameTool.get())
            return;
        if (!frameTool) {
            ASSERT_FAIL("tool != nil");
            return;
        }
        tools->SetActiveToolAndNotify(frameTool.get(), kLayoutToolType);
    }

    static void Perform(ActionID action)
    {
        if (auto* application = ApplicationMenus::Current())
            application->actions.PerformAction(action);
    }

    /// A drag in the view shows where what it moves goes: the bar is out of its way until it ends.
    static void MakeWay()
    {
        if (const Utils<IContextBarHUDPanelMgr> manager; manager && manager->HasWindow())
            manager->HideContextBar();
    }

    /// The selection's place on the screen moved with the view.
    static void Replace()
    {
        const Utils<IContextBarHUDPanelMgr> manager;
        if (!manager || !manager->IsContextBarEnabled() || !manager->HasWindow())
            return;
        manager->UpdateContextBar();
    }

    bool attachedToSession_ = false;
    bool makingWay_ = false;
};

constexpr ImplementationOf<IObserver> kContextBarHUDPanelObserverImpl{137397};

} // namespace

REGISTER_IMPLEMENTATION(ContextBarHUDPanelObserver, kContextBarHUDPanelObserverImpl);
/// The boss of the bar's main panel (widget 148993), named by its view resource.
const BossClass kContextBarHUDPanelBoss{
    IdFromName<ClassID>("ContextBarHUDPanelBoss"), kPanelWidgetBoss, {kContextBarHUDPanelObserverImpl}};
