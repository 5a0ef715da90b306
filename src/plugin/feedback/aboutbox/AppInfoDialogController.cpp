#include "hostlib/base/StringUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugInList.h"
#include "hostlib/widgets/IControlView.h"
#include "plugin/feedback/aboutbox/AboutBoxIds.h"
#include "plugin/feedback/aboutbox/ComponentInfo.h"
#include "plugin/feedback/aboutbox/DocumentInfo.h"
#include "plugin/shell/application/api/ProductSettings.h"

namespace {

/// Keeps numbers and names left to right inside a right-to-left interface.
constexpr char16_t kLeftToRightMark[] = u"\u200E";

/// The objects of the database that holds `object`; empty without one.
std::string ObjectCountOf(const IZqUnknown* object)
{
    const IDataBase* dataBase = object ? GetDataBase(object) : nullptr;
    return dataBase ? std::to_string(dataBase->GetObjectCount()) : "";
}

IDocument* FrontDocument()
{
    const Utils<FrontDocumentUtils> front;
    const IZqUnknown* document = front ? front->GetFrontDocument() : nullptr;
    return InterfacePtr<IDocument>(const_cast<IZqUnknown*>(document)).get();
}

/// Fills the component information: the application's name and version, the libraries and plug-ins it is built on,
/// and what the front document is made of, with its log.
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

        SetText(AppInfo::kSessionObjects, ObjectCountOf(FromWorkspace<IPreferenceWorkspace>().get()));
        SetText(AppInfo::kApplicationObjects, ObjectCountOf(FromApplication<IHostApplication>().get()));
        const auto plugIns = FromSession<IPlugInList>();
        SetText(AppInfo::kPlugInCount, plugIns ? std::to_string(plugIns->GetPlugIns().size()) : "0");
        SetText(AppInfo::kPlugIns, plugIns ? LoadedPlugInListText(*plugIns) : "");

        InitializeDocumentFields();
    }

private:
    void InitializeDocumentFields()
    {
        IDocument* document = FrontDocument();
        const IDataBase* dataBase = document ? GetDataBase(document) : nullptr;
        // The observer writes the log beside the document's file, which one never saved does not have.
        if (const auto button = FindField(AppInfo::kWriteLogButton, nullptr))
            button->Enable(dataBase && !dataBase->GetSysFile().IsEmpty());
        for (const auto& [widget, text] : DocumentInfoFields(document))
            SetText(widget, text);
    }

    void SetText(WidgetID widget, const std::string& text) { SetTextControlData(widget, ZqString::Literal(text)); }

    static ZqString Plain(const ZqString& text, const std::u16string& suffix)
    {
        return ZqString::Literal(text.GetWideString() + suffix);
    }
};

} // namespace

REGISTER_IMPLEMENTATION(AppInfoDialogController, kAppInfoDialogControllerImpl);
