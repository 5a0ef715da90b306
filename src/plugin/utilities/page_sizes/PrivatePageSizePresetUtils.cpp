/*
 * Gathers page sizes from the registered providers into drop-down rows and the presets dialog, and
 * saves the user's own sizes to a file in the roaming data folder. GetPageSizeProviders splits the
 * providers by a caller's order, and both the list filling and the dialog build on that split.
 * EditCustomPageSizes runs the whole edit: collect the presets, fill the dialog, wait for it to
 * close, store the result, then refresh the owner's list and announce the change. No results are
 * kept between calls, so each call asks the service registry or the file again.
 */
#include "plugin/utilities/page_sizes/PrivatePageSizePresetUtils.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/menus/MenuManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "hostlib/widgets/control_data/IDropDownStrings.h"
#include "hostlib/widgets/control_data/IMeasureClassControlData.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/utilities/page_sizes/PageSizeIDs.h"
#include "plugin/utilities/page_sizes/PageSizeListBuilder.h"
#include "plugin/utilities/page_sizes/PageSizePresetDialogIDs.h"
#include "plugin/utilities/page_sizes/PageSizePresetFile.h"

#include <algorithm>

namespace {

constexpr uint32_t kAllIntents = IPageSizeProviderList::kAllIntents;

// The value kAllIntents on either side matches as a whole; otherwise one shared bit is enough.
// With neither side equal to it, intent 2 suits mask 3 (2 & 3 is 2), while intent 4 does not (4 &
// 3 is 0).
bool Suits(uint32_t intent, uint32_t intentMask)
{
    return intentMask == kAllIntents || intent == kAllIntents || (intent & intentMask) != 0;
}

// Gives the index of the provider's class in the order, or the order's length when it is not
// named. With three classes in the order, the second gives 1 and an unnamed one gives 3, so a
// result below the length means "named".
ptrdiff_t PlaceIn(std::span<const ClassID> order, const IPageSizeProviderList* provider)
{
    return std::ranges::find(order, GetClass(provider)) - order.begin();
}

} // namespace

void PrivatePageSizePresetUtils::ReadOnePageSizePresetFile(const TyFile& file, std::vector<ZqString>& names,
                                                           std::vector<PageSizeListEntry>& entries)
{
    // A damaged file lists what could be read of it, and is set aside, not overwritten, when the presets are next
    // saved.
    const auto contents = PageSizePresetFile::Read(file);
    const ClassID ownClass = GetClass(this);
    const auto& [fileNames, sizes] = contents.presets;
    // The index runs over the names and is used for the sizes too, so the two vectors must be
    // equally long.
    for (size_t i = 0; i < fileNames.size(); ++i) {
        // Skipping a nameless preset drops its size as well, which keeps names and entries in
        // step: three presets with the second unnamed append two of each.
        if (fileNames[i].IsEmpty())
            continue;
        names.push_back(fileNames[i]);
        // The user typed this name, so it is shown as it stands even if it happens to match a
        // string key.
        names.back().SetTranslatable(false);
        entries.push_back({sizes[i], ownClass});
    }
}

void PrivatePageSizePresetUtils::FillPageSizeList(std::vector<ZqString>& rows, uint32_t intentMask,
                                                  std::vector<PageSizeListEntry>& entries,
                                                  std::span<const ClassID> order)
{
    // Rows and entries are matched by index, so both are emptied together before the builder
    // appends to them.
    rows.clear();
    entries.clear();
    Providers ordered;
    Providers others;
    GetPageSizeProviders(ordered, others, order);

    // The user's own presets come from a provider that the order does not name, and so come first.
    PageSizeListBuilder builder(rows, entries, intentMask);
    builder.AppendProviderRows(others);
    builder.AppendProviderRows(ordered);
    // These rows go after the provider rows because EnsureCustomEntry looks for the Custom row
    // only in last place.
    builder.AppendCommandRows();
}

void PrivatePageSizePresetUtils::GetPageSizeProviders(Providers& ordered, Providers& others,
                                                      std::span<const ClassID> order)
{
    // Sorted apart from `ordered`, so that providers the caller already had there keep their
    // places.
    Providers named;
    for (auto& provider : QueryServices<IPageSizeProviderList>(kPageSizeService)) {
        // Worked out before the move below, which leaves `provider` empty.
        const bool inOrder = PlaceIn(order, provider.get()) < std::ssize(order);
        (inOrder ? named : others).push_back(std::move(provider));
    }
    // With order A, B, C and a registry holding C, X, A, `named` is C, A with places 2 and 0 and
    // becomes A, C, while X went to `others` and the absent B leaves no gap. The stable sort keeps
    // providers of the same class in registry order.
    std::ranges::stable_sort(named, {}, [order](const auto& provider) { return PlaceIn(order, provider.get()); });
    std::ranges::move(named, std::back_inserter(ordered));
}

void PrivatePageSizePresetUtils::EnsureCustomEntry(IZqUnknown* dropDown)
{
    const InterfacePtr<IDropDownStrings> rows(dropDown);
    if (!rows)
        return;
    const ZqString custom(kCustomRowKey);
    // The row is recognised by its translated text. The count is tested first, so an empty list
    // gets the row without being asked for row -1.
    if (const int32_t count = rows->Length();
        count == 0 || rows->GetString(count - 1).GetWideString() != custom.Translated().GetWideString())
        rows->AddString(custom);

    const InterfacePtr<IDropDownSelection> selection(dropDown);
    // A negative index means that no row is chosen; an existing choice is left alone.
    if (!selection || selection->GetSelected() >= 0)
        return;
    // The low eight bits are dropped before the comparison: 0x0210 gives 0x02 and takes the
    // alternate default row, 0x0110 gives 0x01 and takes the usual one.
    const auto product = static_cast<uint16_t>(WLocaleSetting::GetLocale().featureSet >> 8);
    const ZqIID defaultRow = product == 0x02 || product == 0xFF ? kAlternateDefaultRowIndexIID : kDefaultRowIndexIID;
    // The drop-down itself carries its default row index under one of the two interface ids;
    // without that interface, nothing is selected.
    if (const InterfacePtr<IIntegerValue> row{dropDown, defaultRow})
        selection->Select(row->Get());
}

// When a damaged file cannot be set aside, this fails before writing anything, so the old file
// stays where it is.
ErrorCode PrivatePageSizePresetUtils::WritePageSizePresetFile(const TyFile& file, const std::vector<ZqString>& names,
                                                              const std::vector<ZqPageSize>& sizes)
{
    // The presets that a damaged file may still hold are the user's: keep them beside the new file.
    if (PageSizePresetFile::Read(file).damaged && !FileUtils::SetAside(file))
        return kFailure;
    return PageSizePresetFile::Write(file, names, sizes);
}

IPrivatePageSizePresetUtils::DialogPresets
PrivatePageSizePresetUtils::CollectDialogPresets(uint32_t intentMask, std::span<const ClassID> order)
{
    Providers ordered;
    Providers others;
    GetPageSizeProviders(ordered, others, order);

    DialogPresets presets;
    for (const auto& provider : others) {
        for (int32_t i = 0, count = provider->GetNumItems(); i < count; ++i) {
            // Skipping an item skips both its name and its size, which keeps the two custom
            // vectors parallel.
            if (intentMask != kAllIntents && !Suits(provider->GetNthItemIntent(i), intentMask))
                continue;
            presets.custom.names.push_back(provider->GetNthItemName(i));
            presets.custom.sizes.push_back(provider->GetNthItemSize(i));
        }
    }
    // Built-in names are taken whatever their intent, so a new preset cannot take the name of a
    // size that the current intent hides.
    for (const auto& provider : ordered)
        for (int32_t i = 0, count = provider->GetNumItems(); i < count; ++i)
            presets.builtInNames.push_back(provider->GetNthItemName(i));
    return presets;
}

int32_t PrivatePageSizePresetUtils::StoreEditedPresets(const PageSizePresets& presets, ZqReal width, ZqReal height,
                                                       bool presetEdited, ZqPageSize& pageSize)
{
    const TyFile file = GetPresetFile();
    // The folder may not exist before the first save, so it is created first; if that fails, no
    // write is tried and the user gets the same warning.
    const bool saved = FileUtils::CreateFolderIfNeeded(FileUtils::GetParentDirectory(file))
                       && WritePageSizePresetFile(file, presets.names, presets.sizes) == kSuccess;
    // The size chosen still holds for the document being set up; only the presets are not kept.
    if (!saved)
        CAlert::WarningAlert(kPresetsNotSavedKey);

    pageSize = {width, height, {72, 72}};
    // These are the values of kEditConfirmedWithPresetEdits and kEditConfirmed, which
    // EditCustomPageSizes passes on unchanged. A failed save does not alter them.
    return presetEdited ? 2 : 1;
}

namespace {

/// Fills the dialog's data lists and fields, before it opens.
void PrepareDialog(IDialog& dialog, IPanelControlData& panel, const IPrivatePageSizePresetUtils::DialogPresets& presets,
                   uint32_t intentMask, const ZqPageSize& pageSize, ClassID unit, bool forceUnit)
{
    // The lists that the dialog edits and checks its names against lie on its panel, whose controller reads them.
    SetData<IStringVectorData>(&panel, presets.custom.names);
    SetData<IPageSizeVectorData>(&panel, presets.custom.sizes);
    // This second string list needs an interface id of its own, since the default one already
    // holds the custom names.
    SetData<IStringVectorData>(&panel, presets.builtInNames, kBuiltInPresetNamesIID);
    SetData<IIntegerValue>(&panel, int32_t(intentMask), kIntentMaskIID);
    // Until it is confirmed, the dialog counts as cancelled.
    SetData<IBooleanValue>(&panel, false);

    // No measurement preferences are kept here, so without a unit given or forced the fields keep their own, points.
    for (const WidgetID field : {kPresetWidthWidget, kPresetHeightWidget}) {
        const InterfacePtr<IMeasureClassControlData> measure(panel.FindWidget(field, kSearchAllLevels).get());
        ASSERT_MSG(measure, "Couldn't get IID_IMEASURECLASSCONTROLDATA from widget!");
        // A zero unit is applied only when forced; a nonzero unit is applied either way.
        if (measure && (unit != ClassID{} || forceUnit))
            measure->SetMeasureClass(unit);
    }
    const InterfacePtr<IDialogController> controller(&dialog);
    if (!controller)
        return;
    controller->SetTextValue(kPresetWidthWidget, pageSize.width, nullptr, true, false);
    controller->SetTextValue(kPresetHeightWidget, pageSize.height, nullptr, true, false);
}

} // namespace

// Each return of kEditCancelled comes before anything is stored, so `pageSize`, the file and the
// owner's list are then as they were.
int32_t PrivatePageSizePresetUtils::EditCustomPageSizes(ZqPageSize& pageSize, uint32_t intentMask,
                                                        IPageSizeListOwner* listOwner, WidgetID listWidget,
                                                        std::span<const ClassID> order, ClassID unit, bool forceUnit)
{
    const auto presets = CollectDialogPresets(intentMask, order);
    const auto manager = FromApplication<IDialogManager>();
    const auto dialog = manager ? manager->CreateNewDialog(kFrontisPluginID, kPageSizePresetView, IDialog::Kind::kModal)
                                : InterfacePtr<IDialog>{};
    ASSERT_MSG(dialog, "dialog");
    if (!dialog)
        return kEditCancelled;
    const auto panel = dialog->GetDialogPanel();
    ASSERT_MSG(panel, "dlgData");
    if (!panel)
        return kEditCancelled;
    PrepareDialog(*dialog, *panel, presets, intentMask, pageSize, unit, forceUnit);
    // The dialog is modal, so the lines below run after it has closed and read what it left on the
    // panel. `dialog` and `panel` must be held until then.
    dialog->Open();

    const InterfacePtr<IBooleanValue> confirmed(panel.get());
    ASSERT_MSG(confirmed, "boolData");
    // PrepareDialog set this flag to false, so closing the dialog in a way that does not set it
    // counts as a cancel.
    if (!confirmed || !confirmed->Get())
        return kEditCancelled;
    const PageSizePresets edited{GetData<IStringVectorData>(panel.get()), GetData<IPageSizeVectorData>(panel.get())};
    const bool presetEdited = GetData<IBooleanValue>(panel.get(), kPresetEditFlagIID);
    const InterfacePtr<IDialogController> controller(dialog.get());
    // Without a controller the incoming size is kept, rather than a size of zero.
    const ZqReal width = controller ? controller->GetTextValue(kPresetWidthWidget) : pageSize.width;
    const ZqReal height = controller ? controller->GetTextValue(kPresetHeightWidget) : pageSize.height;

    // Storing comes before the rebuild and the announcement, so that lists filled again because of
    // them can find the new presets. It also puts the typed size into `pageSize`, which is
    // selected below.
    const int32_t result = StoreEditedPresets(edited, width, height, presetEdited, pageSize);
    if (listOwner) {
        listOwner->RebuildPageSizeList(listWidget, intentMask);
        // The list is redrawn, but its observers are not told of the selection.
        listOwner->SelectPageSize(listWidget, pageSize, intentMask, true, false);
    }
    // The menus have no boss of their own here: the application that owns them announces on their protocol.
    if (const auto application = FromApplication<ISubject>())
        application->Change(kPageSizePresetsChanged, kMenuManagerProtocol);
    return result;
}

TyFile PrivatePageSizePresetUtils::GetPresetFile() const
{
    // Both the folder name and the file name are translated string keys, so the path follows the
    // translations in use.
    TyFile file = FileUtils::GetAppRoamingDataFolder(ZqString(kPageSizesFolderNameKey).Translated());
    FileUtils::AppendPath(&file, ZqString(kCustomPageSizesFilenameKey).Translated());
    return file;
}

REGISTER_IMPLEMENTATION(PrivatePageSizePresetUtils, kPrivatePageSizePresetUtilsImpl);

const AddIn kUtilsPageSizePresets{kUtilsBoss, {kPrivatePageSizePresetUtilsImpl}};
