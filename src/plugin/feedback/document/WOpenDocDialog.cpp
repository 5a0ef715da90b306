#include "plugin/feedback/document/WOpenDocDialog.h"

#include "hostlib/base/FileTypeRegistry.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/dialogs/ClientFileDialog.h"
#include "hostlib/document/IPdfOpenAvailability.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/feedback/document/DocDialogControls.h"

#include <algorithm>
#include <optional>

namespace {

/// Set by this dialog when its cloud button asked for a cloud document instead.
constexpr TessarySessionDataStoreKeyType kOpenDialogKey{104};
constexpr std::int16_t kOpenedThroughCloudButton = 3;

struct OpenAsItem {
    DWORD item;
    int16_t mode;
    const char16_t* label;
    const char* suppressionKey;
};

constexpr OpenAsItem kOpenAsItems[] = {
    {WOpenDocDialog::kNormalItem, kOpenNormal, u"&Normal", "OpenDocNormalRadioButton"},
    {WOpenDocDialog::kOriginalItem, kOpenOriginal, u"&Original", "OpenDocOriginalRadioButton"},
    {WOpenDocDialog::kCopyItem, kOpenCopy, u"&Clone", "OpenDocCopyRadioButton"},
};

std::optional<DWORD> ItemOfMode(int16_t mode)
{
    for (const auto& entry : kOpenAsItems)
        if (entry.mode == mode)
            return entry.item;
    return std::nullopt;
}

std::optional<int16_t> ModeOfItem(DWORD item)
{
    for (const auto& entry : kOpenAsItems)
        if (entry.item == item)
            return entry.mode;
    return std::nullopt;
}

HRESULT AddOpenAsList(IFileDialogCustomize& customize, int16_t mode)
{
    if (const HRESULT result = customize.AddRadioButtonList(WOpenDocDialog::kOpenAsList); FAILED(result))
        return result;
    for (const auto& entry : kOpenAsItems) {
        const HRESULT result = DocDialogControls::AddRadioButtonToRadioList(
            customize, WOpenDocDialog::kOpenAsList, entry.item, entry.label,
            DocDialogControls::IsSuppressed(entry.suppressionKey));
        if (FAILED(result))
            return result;
    }
    // A mode without an item, or whose item is suppressed, leaves the list without a choice.
    if (const auto item = ItemOfMode(mode))
        (void)customize.SetSelectedControlItem(WOpenDocDialog::kOpenAsList, *item);
    return S_OK;
}

bool IsAllFiles(const FileDialog::Filter& filter)
{
    return filter.extensions.empty();
}

/// The filter of every file, at the end, unless the caller has one.
void AppendAllFilesToFilterList(std::vector<FileDialog::Filter>& filters)
{
    if (std::ranges::none_of(filters, IsAllFiles))
        filters.push_back({ZqString::Key(u"All Files").Translated().GetWideString(), {}});
}

/// The filter of every type that any other filter takes, or of the caller's extensions when no filter names types.
void AddAllSupportedFilesFilter(std::vector<FileDialog::Filter>& filters, const std::vector<std::string>& extensions)
{
    FileDialog::Filter readable{ZqString::Key(u"All Readable Files").Translated().GetWideString(), {}};
    for (const auto& filter : filters)
        for (const auto& extension : filter.extensions)
            if (std::ranges::find(readable.extensions, extension) == readable.extensions.end())
                readable.extensions.push_back(extension);
    if (std::ranges::all_of(filters, IsAllFiles))
        readable.extensions = extensions;
    if (!readable.extensions.empty())
        filters.insert(filters.begin(), std::move(readable));
}

} // namespace

void WOpenDocDialog::SetUpFilters(std::vector<FileDialog::Filter>& filters, const std::vector<std::string>& extensions,
                                  std::optional<std::size_t>& first)
{
    AppendAllFilesToFilterList(filters);
    const std::size_t before = filters.size();
    AddAllSupportedFilesFilter(filters, extensions);
    const bool readableAdded = filters.size() > before;
    if (!first) {
        if (readableAdded)
            first = 0;
    } else if (readableAdded) {
        // The caller's choice stays the filter it named, now one further down.
        ++*first;
    }
    if (const auto pdf = FromSession<IPdfOpenAvailability>(); pdf && pdf->IsPdfOpenAvailable())
        ClientFileDialog::PushPDFAndArtworkFilterToPositions(filters, first);
}

std::string WOpenDocDialog::GetDefaultExtension()
{
    return FileTypeRegistry::GetCurrentFileExtension(DocDialogLocale::IsGroupB()
                                                         ? FileTypeRegistry::kEditorialDocumentFileType
                                                         : FileTypeRegistry::kDocumentFileType);
}

WOpenDocDialog::WOpenDocDialog(IZqUnknown* boss)
    : CZqUnknown(boss)
    , wantsCustomControls_(DocDialogLocale::IsGroupB()
                           || !DocDialogControls::IsSuppressed("AllOpenDocDialogCustomControls"))
{
}

HRESULT WOpenDocDialog::AddAndInitializeCustomControls(IFileDialogCustomize& customize)
{
    const InterfacePtr<IOpenDialogData> data(this);
    const int16_t mode = data ? data->Get() : kOpenNormal;
    HRESULT result =
        customize.StartVisualGroup(kOpenAsGroup, ZqString::Key(u"Open As").Translated().GetWideString().c_str());
    if (SUCCEEDED(result))
        result = AddOpenAsList(customize, mode);
    // The cloud button is added whatever became of the group.
    if (DocDialogLocale::IsGroupA() && DocDialogControls::CloudDocumentsOffered(true)) {
        const HRESULT cloud = customize.AddPushButton(
            kCloudButton, ZqString::Key(u"kOpenCloudDocument").Translated().GetWideString().c_str());
        if (FAILED(cloud))
            ASSERT_FAIL("WOpenFileDialogBase::AddAndInitializeCustomControls client failed to provide custom view");
        result = cloud;
    }
    (void)customize.EndVisualGroup();
    return result;
}

HRESULT WOpenDocDialog::HandleSelectionChange(IFileDialogCustomize& customize,
                                              const std::vector<std::filesystem::path>& selected)
{
    const auto pdf = FromSession<IPdfOpenAvailability>();
    if (!pdf || !pdf->IsPdfOpenAvailable())
        return S_OK;
    const bool anyOther = std::ranges::any_of(selected, [](const std::filesystem::path& item) {
        return FileUtils::GetExtension(TyFile(item)).GetUTF8String() != "pdf";
    });
    const CDCONTROLSTATEF state = anyOther ? CDCS_ENABLEDVISIBLE : CDCS_VISIBLE;
    (void)customize.SetControlState(kOpenAsList, state);
    if (DocDialogLocale::IsGroupA())
        if (const Utils<ExtensionPanelUtils> cloud; cloud && cloud->IsCloudFeatureAvailable())
            (void)customize.SetControlState(kCloudButton, state);
    return S_OK;
}

HRESULT WOpenDocDialog::HandleCustomButtonClicked(IFileDialogCustomize&, DWORD id)
{
    if (id != kCloudButton)
        return S_OK;
    TessarySessionDataManager::GetInstance().Insert(kOpenDialogKey, kOpenedThroughCloudButton);
    return S_FALSE;
}

HRESULT WOpenDocDialog::ReadCustomControls(IFileDialogCustomize& customize)
{
    DWORD item = 0;
    if (const HRESULT result = customize.GetSelectedControlItem(kOpenAsList, &item); FAILED(result))
        return result;
    const auto mode = ModeOfItem(item);
    if (const InterfacePtr<IOpenDialogData> data{this}; data && mode)
        data->Set(*mode);
    return S_OK;
}
