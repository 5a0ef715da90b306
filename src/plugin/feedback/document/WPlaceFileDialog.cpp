#include "plugin/feedback/document/WPlaceFileDialog.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "plugin/feedback/document/DocDialogControls.h"

#include "platform/lumo/core/Assertions.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace {

/// Captions are not offered in one locale of the layout products.
bool OffersCaptions()
{
    const ZqLocaleId locale = WLocaleSetting::GetLocale();
    const std::uint8_t variant = std::uint8_t(locale.featureSet & 0xFF);
    return !((variant == 0xFE || variant == 0x03) && std::uint16_t(locale.language) == 14);
}

bool OffersGridFormat()
{
    return (WLocaleSetting::GetLocale().featureSet & 0xFF) == 1;
}

HRESULT ReadCheck(IFileDialogCustomize& customize, DWORD id, bool& into)
{
    BOOL checked = FALSE;
    const HRESULT result = customize.GetCheckButtonState(id, &checked);
    if (SUCCEEDED(result))
        into = checked != FALSE;
    return result;
}

std::string Lowered(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

/// The popular extensions, as the translated list names them: with their dots, apart by ";".
std::vector<std::string> PopularExtensions()
{
    const std::string list = Lowered(ZqString::Key(u"Popular File Extensions").Translated().GetUTF8String());
    std::vector<std::string> popular;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        if (end > start)
            popular.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return popular;
}

} // namespace

void WPlaceFileDialog::SetUpFilters(std::vector<FileDialog::Filter>& filters, const std::vector<std::string>&,
                                    std::optional<std::size_t>& first)
{
    if (filters.empty()) {
        ASSERT_FAIL("!newFilterArray.empty()");
        return;
    }
    const auto popular = PopularExtensions();
    FileDialog::Filter popularFiles{ZqString::Key(u"Popular files").Translated().GetWideString(), {}};
    for (const auto& filter : filters)
        for (const auto& extension : filter.extensions)
            if (const std::string lowered = Lowered(extension);
                std::ranges::find(popular, lowered) != popular.end()
                && std::ranges::find(popularFiles.extensions, lowered) == popularFiles.extensions.end())
                popularFiles.extensions.push_back(lowered);
    if (popularFiles.extensions.empty()) {
        ASSERT_FAIL("!filterExtensions.empty()");
        return;
    }
    // The filter of every file stays first when the caller put it there.
    const std::size_t place = filters.front().extensions.empty() ? 1 : 0;
    filters.insert(filters.begin() + static_cast<std::ptrdiff_t>(place), std::move(popularFiles));
    first = place;
    if (std::ranges::none_of(filters, [](const FileDialog::Filter& filter) { return filter.extensions.empty(); }))
        filters.push_back({ZqString::Key(u"All Files").Translated().GetWideString(), {}});
}

bool WPlaceFileDialog::WantsCustomControls()
{
    const InterfacePtr<IPlaceDialogData> data(this);
    if (data && !data->Get().customControlsWanted)
        return false;
    return !DocDialogControls::IsSuppressed("AllPlaceFileDialogCustomControls");
}

HRESULT WPlaceFileDialog::AddAndInitializeCustomControls(IFileDialogCustomize& customize)
{
    if (!WantsCustomControls())
        return S_FALSE;
    const InterfacePtr<IPlaceDialogData> data(this);
    const PlaceDialogOptions options = data ? data->Get() : PlaceDialogOptions{};
    using DocDialogControls::AddCheckBoxButton;
    using DocDialogControls::IsSuppressed;

    HRESULT result = AddCheckBoxButton(customize, kShowImportOptions, u"&Show Import Options",
                                       options.showImportOptions, IsSuppressed("PlaceFileImportOptionsCheckbox"));
    if (FAILED(result))
        return result;
    if (DocDialogLocale::IsGroupA()) {
        replaceAllowed_ = options.replaceAllowed;
        // The dialog chooses one file at a time, so only a replace that is not allowed takes the box away.
        result = AddCheckBoxButton(customize, kReplaceSelected, u"&Replace Selected Item", options.replaceSelected,
                                   !replaceAllowed_ || IsSuppressed("PlaceFileReplaceSelectedCheckbox"));
        if (FAILED(result))
            return result;
        if (OffersCaptions()) {
            result = AddCheckBoxButton(customize, kGenerateCaptions, u"#PlaceDialogGenerateCaptions",
                                       options.generateCaptions, IsSuppressed("PlaceFileGenerateCaptionsCheckbox"));
            if (FAILED(result))
                return result;
        }
        if (DocDialogControls::CloudDocumentsOffered()) {
            result = customize.AddPushButton(
                kCloudButton, ZqString::Key(u"kPlaceCloudDocument").Translated().GetWideString().c_str());
            if (FAILED(result))
                return result;
        }
    }
    if (OffersGridFormat())
        result = AddCheckBoxButton(customize, kApplyGridFormat, u"Tavrine:Apply Grid Format", options.applyGridFormat,
                                   IsSuppressed("PlaceFileApplyGridFormatCheckbox"));
    return result;
}

HRESULT WPlaceFileDialog::HandleCustomButtonClicked(IFileDialogCustomize&, DWORD id)
{
    if (id != kCloudButton)
        return S_OK;
    // The picker is modal over this dialog; what it places goes into the front document when it closes.
    if (const Utils<ExtensionPanelUtils> cloud; cloud)
        cloud->ShowSurface(ZqString::Literal("placeLinkOrEmbedPicker"), true);
    return S_FALSE;
}

HRESULT WPlaceFileDialog::ReadCustomControls(IFileDialogCustomize& customize)
{
    if (!WantsCustomControls())
        return S_FALSE;
    const InterfacePtr<IPlaceDialogData> data(this);
    if (!data)
        return E_FAIL;
    PlaceDialogOptions options = data->Get();
    HRESULT result = ReadCheck(customize, kShowImportOptions, options.showImportOptions);
    if (SUCCEEDED(result) && DocDialogLocale::IsGroupA()) {
        result = ReadCheck(customize, kReplaceSelected, options.replaceSelected);
        if (SUCCEEDED(result) && OffersCaptions())
            result = ReadCheck(customize, kGenerateCaptions, options.generateCaptions);
    }
    // What was read before a failure is kept; the grid choice only when everything before it was read.
    if (SUCCEEDED(result)) {
        options.applyGridFormat = false;
        if (OffersGridFormat())
            result = ReadCheck(customize, kApplyGridFormat, options.applyGridFormat);
    }
    data->Set(options);
    return result;
}

HRESULT WPlaceFileDialog::CheckFileExistenceOnFileOK(const std::filesystem::path& file)
{
    if (std::ifstream(file, std::ios::binary).is_open())
        return S_OK;
    ZqString message = ZqString::Key(u"#File ^1 alreadyInUse").Translated();
    message.ReplaceAll(ZqString::Literal("^1"), ZqString::Literal(file.filename().u16string()));
    message.SetTranslatable(false);
    (void)CAlert::WarningAlert(message);
    return S_FALSE;
}
