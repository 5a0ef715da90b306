#include "hostlib/base/StringUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/widgets/IControlView.h"
#include "plugin/feedback/aboutbox/AboutBoxIds.h"
#include "plugin/feedback/aboutbox/ComponentInfo.h"
#include "plugin/shell/application/api/ProductSettings.h"

namespace {

/// Keeps numbers and names left to right inside a right-to-left interface.
constexpr char16_t kLeftToRightMark[] = u"\u200E";

/// Fills the component information: the application's name and version, and the libraries it is built on.
class AppInfoDialogController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override
    {
        const bool rightToLeft = WLocaleSetting::GetLocale().IsRightToLeftUI();
        const std::u16string mark = rightToLeft ? kLeftToRightMark : u"";
        // The heading is the title's again, so only a right-to-left interface, which reads it first, shows it.
        if (const auto heading = FindField(AppInfo::kHeading, nullptr))
            heading->Show(rightToLeft);
        if (rightToLeft)
            SetTextControlData(AppInfo::kHeading,
                               Plain(ZqString("PRODUCTNAME COMPONENT INFORMATION").Translated(), mark), nullptr, true,
                               true);

        ZqString versionLabel("^1 Version:");
        StringUtils::ReplaceStringParameters(&versionLabel, ZqString::Literal(ProductSettings::kShortName));
        versionLabel.SetTranslatable(false);
        SetTextControlData(AppInfo::kVersionLabel, versionLabel, nullptr, true, true);
        SetTextControlData(AppInfo::kVersion, Plain(ApplicationVersionText(), mark), nullptr, true, true);
        SetTextControlData(AppInfo::kComponents, ComponentListOfServices(), nullptr, true, true);
    }

private:
    static ZqString Plain(const ZqString& text, const std::u16string& suffix)
    {
        return ZqString::Literal(text.GetWideString() + suffix);
    }
};

} // namespace

REGISTER_IMPLEMENTATION(AppInfoDialogController, kAppInfoDialogControllerImpl);
