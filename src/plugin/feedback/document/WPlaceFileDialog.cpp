#include "plugin/feedback/document/WPlaceFileDialog.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/widgets/CAlert.h"
#include "plugin/feedback/document/DocDialogControls.h"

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

} // namespace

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
    }
    if (OffersGridFormat())
        result = AddCheckBoxButton(customize, kApplyGridFormat, u"Tavrine:Apply Grid Format", options.applyGridFormat,
                                   IsSuppressed("PlaceFileApplyGridFormatCheckbox"));
    return result;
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
