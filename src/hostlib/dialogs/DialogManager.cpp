#include "hostlib/base/Resources.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/ViewResource.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/alerts/CAlert.h"

#include "platform/windows/window/Windows.h"

#include <map>

namespace {

REGISTER_IMPLEMENTATION(CDialogController, kDialogControllerImpl);
REGISTER_IMPLEMENTATION(CDialogObserver, kDialogObserverImpl);

const BossClass kDialog{kDialogBoss,
                        kPanelWidgetBoss,
                        {kDialogImpl, kDialogControllerImpl, kDialogObserverImpl, kIntegerValueImpl, kStringValueImpl,
                         kBooleanValueImpl, kObjectReferenceValueImpl}};

void TellBroken(const std::string& message)
{
    ZqString text;
    text.SetUTF8String(message);
    (void)CAlert::WarningAlert(text);
}

/// A class that the resource names must be of the control's kind, or of a dialog at the top.
std::optional<std::string> CheckClasses(const ViewResource::Widgets& widgets, const std::string& file)
{
    const auto* model = GetObjectModelInstance();
    for (const auto& [node, bossClass] : widgets.classes) {
        const ClassID kind = node == widgets.top.get() ? kDialogBoss : WidgetFactory::KindOf(*node);
        if (!model || !model->IsKindOf(bossClass, kind))
            return file + ": class " + std::to_string(ToNumber(bossClass)) + " is not a boss of its control's kind";
    }
    return std::nullopt;
}

/// Makes dialogs from the views of each plug-in's folder of resources, and knows which are open.
class DialogManager final : public CZqUnknown<IDialogManager> {
public:
    using CZqUnknown::CZqUnknown;

    void AddResourceFolder(PluginID plugIn, std::string folder) override
    {
        folders_.emplace(plugIn, std::move(folder));
    }
    void SetOwnerWindow(HWND owner) override { owner_ = owner; }

    [[nodiscard]] InterfacePtr<IDialog> CreateNewDialog(PluginID plugIn, ResourceID view, IDialog::Kind kind) override
    {
        const std::string name = std::to_string(ToNumber(view)) + ".view";
        const auto [first, end] = folders_.equal_range(plugIn);
        for (auto folder = first; folder != end; ++folder) {
            if (const auto file = Resources::Find(folder->second, name))
                return CreateNewDialogFromFile(*file, kind);
        }
        TellBroken("no view " + name + " for plug-in " + std::to_string(ToNumber(plugIn)));
        return {};
    }

    [[nodiscard]] InterfacePtr<IDialog> CreateNewDialogFromFile(const TyFile& view, IDialog::Kind kind) override
    {
        auto parsed = ViewResource::LoadWidgets(view);
        if (const auto* broken = std::get_if<std::string>(&parsed)) {
            TellBroken(*broken);
            return {};
        }
        auto& widgets = std::get<ViewResource::Widgets>(parsed);
        if (const auto wrong = CheckClasses(widgets, view.GetPath().string())) {
            TellBroken(*wrong);
            return {};
        }
        const auto top = widgets.top.get();
        const auto made = WidgetFactory::MakeWidgetTree(widgets.top, [&](const lumoui::ui::UI_Node& node) {
            const auto found = widgets.classes.find(&node);
            if (found != widgets.classes.end())
                return found->second;
            return &node == top ? kDialogBoss : kInvalidClass;
        });
        InterfacePtr<IDialog> dialog(made.get());
        if (dialog)
            dialog->Prepare(kind, owner_ ? owner_ : GetActiveWindow(), widgets.title);
        return dialog;
    }

    [[nodiscard]] InterfacePtr<IDialog> GetFrontDialog() const override
    {
        const auto& open = OpenDialogs();
        return open.empty() ? InterfacePtr<IDialog>{} : InterfacePtr<IDialog>::Retain(open.back());
    }

    [[nodiscard]] bool IsModalDialogUp() const override
    {
        // Alerts and the other dialogs that run a window of their own block the application as well.
        if (DialogWindow::IsModalRunning())
            return true;
        for (const IDialog* dialog : OpenDialogs()) {
            if (dialog->GetKind() == IDialog::Kind::kModal)
                return true;
        }
        return false;
    }

private:
    std::multimap<PluginID, std::string> folders_{{kHostPluginID, "hostlib"}};
    HWND owner_ = nullptr;
};

REGISTER_IMPLEMENTATION(DialogManager, kDialogManagerImpl);

const BossClass kDialogManagerClass{kDialogManagerBoss, {kDialogManagerImpl}};
// The running application's dialogs.
const AddIn kOnApplication{kApplicationBoss, {kDialogManagerImpl}};

} // namespace
