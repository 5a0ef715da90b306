#include "plugin/feedback/document/PrivateDocumentUIUtils.h"

#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"

#include <algorithm>
#include <array>
#include <cctype>

ZqString PrivateDocumentUIUtils::MakeRecoveredDocumentName(const ZqString& name)
{
    std::string text = name.GetUTF8String();
    const auto dot = text.rfind('.');
    // A leading dot names a hidden file, not an extension.
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
        return ZqString::Literal(text + "_recovered");
    std::string extension = text.substr(dot + 1);
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ZqString::Literal(text.substr(0, dot) + "_recovered." + extension);
}

bool PrivateDocumentUIUtils::IsCorruptionAlertError(int32_t error)
{
    constexpr std::array<int32_t, 10> kCorruptionErrors{3585, 3587, 3588, 3589, 3590, 3591, 3594, 3595, 3605, 3607};
    return std::ranges::find(kCorruptionErrors, error) != kCorruptionErrors.end();
}

constexpr ImplementationOf<IPrivateDocumentUIUtils> kPrivateDocumentUIUtilsImpl{137353};
REGISTER_IMPLEMENTATION(PrivateDocumentUIUtils, kPrivateDocumentUIUtilsImpl);
const AddIn kUtilsPrivateDocumentUI{kUtilsBoss, {kPrivateDocumentUIUtilsImpl}};
