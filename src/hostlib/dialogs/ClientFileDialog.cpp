/*
 * Runs a file dialog on behalf of a dialog object created from its class. The caller's preparation
 * fills the object first; then its client, if it has one, sets the filters, adds controls and is
 * wired to the dialog's callbacks. After a confirmed choice the client reads its controls back,
 * and the result carries both the choice and the object. Without a client the request runs as the
 * caller made it. A second job moves the PDF and artwork filters to the front of a filter list
 * while keeping track of the chosen one.
 */
#include "hostlib/dialogs/ClientFileDialog.h"

#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/FileDialogCustomize.h"
#include "hostlib/dialogs/IFileDialogClient.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "platform/lumo/controls/text/TextField.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

constexpr ImplementationOf<IOpenDialogData> kOpenDialogDataImpl{"OpenDialogData"};
constexpr ImplementationOf<IPlaceDialogData> kPlaceDialogDataImpl{"PlaceDialogData"};

const BossClass kOpenDocDialog{kOpenDocDialogBoss, {kOpenDialogDataImpl}};
const BossClass kPlaceFileDialog{kPlaceFileDialogBoss, {kPlaceDialogDataImpl}};
const BossClass kSaveDocDialog{kSaveDocDialogBoss, {kBooleanValueImpl}};

/// The drawings that the host reads as artwork.
constexpr std::string_view kArtworkExtensions[] = {".svg"};

std::string Lower(std::string text)
{
    // Taking each character as unsigned char matters: tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool TakesOnlyPdf(const FileDialog::Filter& filter)
{
    return filter.extensions.size() == 1 && Lower(filter.extensions.front()) == ".pdf";
}

bool TakesOnlyArtwork(const FileDialog::Filter& filter)
{
    // The test for emptiness is needed because all_of is true for an empty list, which would make
    // a filter without extensions count as artwork.
    return !filter.extensions.empty() && std::ranges::all_of(filter.extensions, [](const std::string& extension) {
        return std::ranges::find(kArtworkExtensions, Lower(extension)) != std::end(kArtworkExtensions);
    });
}

/// Moves the first filter that `takes` chooses, after the first `place` ones, to `place`; the chosen one follows.
void MoveFilterTo(std::vector<FileDialog::Filter>& filters, std::optional<std::size_t>& first, std::size_t place,
                  bool (*takes)(const FileDialog::Filter&))
{
    if (place >= filters.size())
        return;
    const auto found = std::find_if(filters.begin() + static_cast<std::ptrdiff_t>(place), filters.end(), takes);
    if (found == filters.end())
        return;
    const auto from = static_cast<std::size_t>(found - filters.begin());
    // Rotating keeps the other filters in order. With A, B, C, D, place 1 and D found at 3, the
    // list becomes A, D, B, C.
    std::rotate(filters.begin() + static_cast<std::ptrdiff_t>(place), found, found + 1);
    if (!first)
        return;
    // The chosen index follows its filter. In that example 3 becomes 1, 1 becomes 2 and 2 becomes
    // 3, while 0 stays, as it lies before the place.
    if (*first == from)
        first = place;
    else if (*first >= place && *first < from)
        ++*first;
}

} // namespace

REGISTER_IMPLEMENTATION(DataHolder<IOpenDialogData>, kOpenDialogDataImpl);
REGISTER_IMPLEMENTATION(DataHolder<IPlaceDialogData>, kPlaceDialogDataImpl);

void ClientFileDialog::PushPDFAndArtworkFilterToPositions(std::vector<FileDialog::Filter>& filters,
                                                          std::optional<std::size_t>& first)
{
    // PDF goes first, since the place for artwork depends on whether a PDF filter ended up at
    // index 1.
    MoveFilterTo(filters, first, 1, TakesOnlyPdf);
    // After the PDF filter where there is one, else right after the first.
    const bool pdf = filters.size() > 1 && TakesOnlyPdf(filters[1]);
    MoveFilterTo(filters, first, pdf ? 2 : 1, TakesOnlyArtwork);
}

ClientFileDialog::Result ClientFileDialog::Run(HWND owner, ClassID dialogClass, FileDialog::Request request,
                                               const std::function<void(IZqUnknown& object)>& prepare)
{
    // The object is prepared before its client is asked for anything, so the client can already
    // build on the data.
    Result result{.object = CreateObject<IZqUnknown>(dialogClass)};
    if (result.object && prepare)
        prepare(*result.object);
    const InterfacePtr<IFileDialogClient> client(result.object.get());
    if (client) {
        client->SetUpFilters(request.filters, request.extensions, request.firstFilter);
        // An empty answer leaves the caller's default extension in force.
        if (std::string extension = client->GetDefaultExtension(); !extension.empty())
            request.defaultExtension = std::move(extension);
    }
    FileDialogCustomize customize;
    if (client && client->WantsCustomControls()) {
        // A client that fails part way keeps what it added; the dialog itself still works.
        (void)client->AddAndInitializeCustomControls(customize);
        request.extra = customize.GetControls();
    }
    // S_FALSE alone refuses the file; any other result, an error code included, accepts it. This
    // and the callbacks below hold locals by reference, so they must not be called after this
    // function returns.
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
    // Null until the dialog is up; a button handled before then can't close anything.
    DialogWindow* shown = nullptr;
    customize.SetOnButtonClicked([&](DWORD id) {
        // Here S_FALSE from the client means that the dialog is to close.
        if (client && client->HandleCustomButtonClicked(customize, id) == S_FALSE && shown)
            shown->EndModal(0);
    });
    result.choice = FileDialog::Choose(owner, request, [&](DialogWindow& dialog) {
        shown = &dialog;
        // Lets the client's controls read the file name as typed so far. A dialog without a text
        // field of that name gets no reader.
        if (auto* name = dynamic_cast<lumoui::controls::TextField*>(dialog.GetRoot().FindNode("name")))
            customize.SetNameReader([name] { return name->GetText(); });
    });
    // The reader holds a bare pointer to the dialog's name field, so it is dropped as soon as the
    // dialog has run.
    customize.SetNameReader({});
    if (result.choice && client && request.extra)
        (void)client->ReadCustomControls(customize);
    // Detached after the reading above, on cancelling too, so the controls don't stay in the
    // dialog's tree.
    if (request.extra)
        request.extra->RemoveFromParent();
    return result;
}
