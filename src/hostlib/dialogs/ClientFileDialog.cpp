#include "hostlib/dialogs/ClientFileDialog.h"

#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/FileDialogCustomize.h"
#include "hostlib/dialogs/IFileDialogClient.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "platform/lumo/controls/text/TextField.h"

namespace {

constexpr ImplementationOf<IOpenDialogData> kOpenDialogDataImpl{"OpenDialogData"};
constexpr ImplementationOf<IPlaceDialogData> kPlaceDialogDataImpl{"PlaceDialogData"};

const BossClass kOpenDocDialog{kOpenDocDialogBoss, {kOpenDialogDataImpl}};
const BossClass kPlaceFileDialog{kPlaceFileDialogBoss, {kPlaceDialogDataImpl}};
const BossClass kSaveDocDialog{kSaveDocDialogBoss, {kBooleanValueImpl}};

} // namespace

REGISTER_IMPLEMENTATION(DataHolder<IOpenDialogData>, kOpenDialogDataImpl);
REGISTER_IMPLEMENTATION(DataHolder<IPlaceDialogData>, kPlaceDialogDataImpl);

ClientFileDialog::Result ClientFileDialog::Run(HWND owner, ClassID dialogClass, FileDialog::Request request,
                                               const std::function<void(IZqUnknown& object)>& prepare)
{
    Result result{.object = CreateObject<IZqUnknown>(dialogClass)};
    if (result.object && prepare)
        prepare(*result.object);
    const InterfacePtr<IFileDialogClient> client(result.object.get());
    if (client)
        client->SetUpFilters(request.filters, request.extensions, request.firstFilter);
    FileDialogCustomize customize;
    if (client && client->WantsCustomControls()) {
        // A client that fails part way keeps what it added; the dialog itself still works.
        (void)client->AddAndInitializeCustomControls(customize);
        request.extra = customize.GetControls();
    }
    if (client)
        request.accepts = [&client](const std::filesystem::path& file) {
            return client->CheckFileExistenceOnFileOK(file) != S_FALSE;
        };
    if (client) {
        request.onFilterChange = [&](std::size_t filter) { (void)client->HandleTypeChange(customize, filter); };
        request.onSelectionChange = [&](const std::vector<std::filesystem::path>& selected) {
            (void)client->HandleSelectionChange(customize, selected);
        };
    }
    DialogWindow* shown = nullptr;
    customize.SetOnButtonClicked([&](DWORD id) {
        if (client && client->HandleCustomButtonClicked(customize, id) == S_FALSE && shown)
            shown->EndModal(0);
    });
    result.choice = FileDialog::Choose(owner, request, [&](DialogWindow& dialog) {
        shown = &dialog;
        if (auto* name = dynamic_cast<lumoui::controls::TextField*>(dialog.GetRoot().FindNode("name")))
            customize.SetNameReader([name] { return name->GetText(); });
    });
    customize.SetNameReader({});
    if (result.choice && client && request.extra)
        (void)client->ReadCustomControls(customize);
    if (request.extra)
        request.extra->RemoveFromParent();
    return result;
}
