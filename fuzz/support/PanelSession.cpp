/*
 * Builds a working panel manager on a database of its own and hands it panels made from one small
 * boss class. The constructor starts the palette library and its theme, then installs the
 * singleton source, and only then asks for the manager. AdoptPanel relies on the database and
 * manager set up there.
 */
#include "fuzz/support/PanelSession.h"

#include "hostlib/database/DBUtils.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/tarn/api/Tarn.h"
#include "plugin/panels/hosting/PanelIconProvider.h"

#include <cstdint>
#include <cstdlib>

namespace fuzz {
namespace {

const auto kFuzzPanelBoss = IdFromName<ClassID>("FuzzPanelBoss");
const BossClass kFuzzPanel{
    kFuzzPanelBoss,
    {kControlViewImpl, kHostedWidgetNodeImpl, kWidgetParentImpl, kPanelControlDataImpl, kPanelIconProviderImpl}};

} // namespace

PanelSession::PanelSession()
    : dataBase_(DBUtils::CreateDataBase({"FUZZPANL"}))
{
    const TarnInitParameters parameters;
    TarnInitialize(&parameters);
    TarnThemeInstallVorelleTheme();
    // The source captures this, so the session must stay at one address while the context can
    // still call it.
    context_.SetSingletonSource(
        [this](ClassID bossClass) { return dataBase_->Instantiate(dataBase_->NewUID(bossClass)); });
    const auto found = FromSingleton<IPrivatePanelMgr>(kPanelMgrBoss);
    manager_ = dynamic_cast<PanelMgr*>(found.get());
    // The cast gives null if the singleton is of another class, and Manager() would then
    // dereference null.
    if (manager_ == nullptr)
        std::abort();
}

InterfacePtr<IControlView> PanelSession::AdoptPanel(PaletteRefType kind, WidgetID widget)
{
    InterfacePtr<IControlView> panel(dataBase_->Instantiate(dataBase_->NewUID(kFuzzPanelBoss)).get());
    panel->SetWidgetID(widget);
    lumoui::IntrusivePtr<lumoui::ui::UI_Node> node(new lumoui::ui::UI_Node);
    node->SetBounds({0, 0, 200, 300});
    InterfacePtr<IHostedWidgetNode>(panel)->SetNode(node);
    // The action ID is derived from the widget, so widget 101 gets action 1101 and distinct
    // widgets get distinct actions.
    manager_->AdoptPanel(kind, panel, false, ZqString::Literal("Panel"),
                         ActionID{static_cast<std::uint32_t>(widget) + 1000}, {}, 0, 0, {}, {});
    return panel;
}

} // namespace fuzz
