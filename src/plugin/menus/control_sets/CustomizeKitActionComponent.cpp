#include "hostlib/actions/CActionComponent.h"
#include "hostlib/actions/ComponentAction.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/panels/IControlSet.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/ui/UI_Node.h"
#include "plugin/menus/control_sets/CControlSet.h"
#include "plugin/menus/control_sets/CustomizeKitDialog.h"

namespace {

constexpr ImplementationOf<IActionComponent> kCustomizeKitActionComponentImpl{91181};
constexpr auto kCustomizeKitActionComponentBoss = IdFromName<ClassID>("CustomizeKitActionComponentBoss");

/// Whether a kit's view is on screen: it and every view above it are shown.
bool IsShowing(const IControlSet& kit)
{
    const InterfacePtr<IHostedWidgetNode> hosted(&kit);
    for (const auto* node = hosted ? hosted->GetNode() : nullptr; node; node = node->GetParent()) {
        if (!node->IsVisible())
            return false;
    }
    return hosted && hosted->GetNode();
}

/// The kit of the widget that invoked the action, or that widget's nearest kit above it. A menu item names no
/// widget: its action then customizes the kit on screen that may be customized, or else the first kit on screen.
InterfacePtr<IControlSet> FindKit(IZqUnknown* widget)
{
    if (InterfacePtr<IControlSet> own{widget})
        return own;
    if (const InterfacePtr<IWidgetParent> parent{widget})
        return parent->QueryParent<IControlSet>();
    IControlSet* showing = nullptr;
    for (IControlSet* kit : CControlSet::AllKits()) {
        if (!IsShowing(*kit))
            continue;
        if (kit->IsCustomizable())
            return InterfacePtr<IControlSet>(kit);
        showing = showing ? showing : kit;
    }
    return InterfacePtr<IControlSet>(showing);
}

/// The customize item of a kit's panel menu.
class CustomizeKitActionComponent final : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    void DoAction(IActiveContext*, ActionID action, POINT, IZqUnknown* widget) override
    {
        if (action != kCustomizeKitAction) {
            ASSERT_FAIL("Unknown Action ID in CustomizeKitActionComponent");
            return;
        }
        const auto kit = FindKit(widget);
        if (!kit) {
            ASSERT_FAIL("CustomizeKitActionComponent - failed to get IKit - don't know which panel to customize");
            return;
        }
        CustomizeKitDialog::Open(*kit);
    }
};

/// Registers the customize action and the dialog's view once the interface is up; kits put the item into their
/// panel menus as they are laid out.
class CustomizeKitStartup final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        if (const auto dialogs = FromApplication<IDialogManager>())
            dialogs->AddResourceFolder(kFrontisPluginID, "control_sets");
        auto* application = ApplicationMenus::Current();
        component_ = CreateObject<IActionComponent>(kCustomizeKitActionComponentBoss);
        if (!application || !component_)
            return;
        const auto title = ZqString::Key("$$$/ControlSets/CustomizeKit").Translated().GetWideString();
        application->actions.AddAction(ComponentAction(*component_, kCustomizeKitAction, title, "Panel Menus"));
    }

    void Shutdown() override
    {
        if (auto* application = ApplicationMenus::Current()) {
            application->menus.RemoveMenuItems(kCustomizeKitAction);
            application->actions.RemoveAction(kCustomizeKitAction);
        }
        component_ = {};
    }

private:
    InterfacePtr<IActionComponent> component_;
};

constexpr ImplementationOf<IStartupShutdownService> kCustomizeKitStartupImpl{"CustomizeKitStartup"};

} // namespace

REGISTER_IMPLEMENTATION(CustomizeKitActionComponent, kCustomizeKitActionComponentImpl);
const BossClass kCustomizeKitActionComponentClass{kCustomizeKitActionComponentBoss, {kCustomizeKitActionComponentImpl}};
REGISTER_IMPLEMENTATION(CustomizeKitStartup, kCustomizeKitStartupImpl);
const BossClass kCustomizeKitStartupBoss{IdFromName<ClassID>("CustomizeKitStartupBoss"),
                                         {kCustomizeKitStartupImpl, Provides<kLazyStartupShutdownService>()}};
