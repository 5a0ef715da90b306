#include "plugin/feedback/document/WOpenDocDialog.h"

#include "hostlib/base/ZqString.h"
#include "plugin/feedback/document/DocDialogControls.h"

#include <optional>

namespace {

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

} // namespace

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
    (void)customize.EndVisualGroup();
    return result;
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
