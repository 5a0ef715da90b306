/*
 * Adds check boxes and radio items with translated labels to a file dialog, and answers whether a
 * control should be offered. The add functions take suppression as a flag, which IsSuppressed can
 * supply. The answers come from session services, host utilities and the interface locale at the
 * time of the call; nothing is kept here between calls.
 */
#include "plugin/feedback/document/DocDialogControls.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/clouddocs/FeatureGateUtils.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/ISuppressedUI.h"

namespace DocDialogControls {

namespace {

std::u16string Translated(std::u16string_view label)
{
    return ZqString::Key(label).Translated().GetWideString();
}

} // namespace

bool IsSuppressed(std::string_view key)
{
    const auto suppressed = FromSession<ISuppressedUI>();
    return suppressed && suppressed->IsPlatformDialogControlSuppressed(ZqString::Literal(std::string(key)));
}

bool CloudDocumentsOffered(bool withFeature)
{
    // This check can only turn the answer to no; a yes still has to pass the gate below. A missing
    // utility counts as no.
    if (withFeature) {
        const Utils<ExtensionPanelUtils> cloud;
        if (!cloud || !cloud->IsCloudFeatureAvailable())
            return false;
    }
    const Utils<FeatureGateUtils> gate;
    return gate && gate->IsCloudDocumentsAvailable();
}

HRESULT AddCheckBoxButton(IFileDialogCustomize& customize, DWORD id, std::u16string_view label, bool checked,
                          bool suppressed)
{
    if (const HRESULT result = customize.AddCheckButton(id, Translated(label).c_str(), checked ? TRUE : FALSE);
        FAILED(result))
        return result;
    // CDCS_INACTIVE carries neither the visible nor the enabled flag, so the box exists under its
    // id but is not seen.
    return suppressed ? customize.SetControlState(id, CDCS_INACTIVE) : S_OK;
}

HRESULT AddRadioButtonToRadioList(IFileDialogCustomize& customize, DWORD list, DWORD item, std::u16string_view label,
                                  bool suppressed)
{
    // A list's items have no state of their own: a suppressed item is left out of the list.
    if (suppressed)
        return S_OK;
    return customize.AddControlItem(list, item, Translated(label).c_str());
}

} // namespace DocDialogControls

namespace DocDialogLocale {

namespace {

std::uint8_t ProductByte()
{
    // Only the second-lowest byte counts: 0x0201 gives 0x02, so IsGroupB holds and IsGroupA does
    // not.
    return std::uint8_t(WLocaleSetting::GetLocale().featureSet >> 8);
}

} // namespace

bool IsGroupA()
{
    return ProductByte() == 0x01 || ProductByte() == 0xFF;
}

bool IsGroupB()
{
    return ProductByte() == 0xFF || ProductByte() == 0x02;
}

} // namespace DocDialogLocale
