// The maker's Learn panel, tutorials, online publishing and HTML5 export, as stand-ins that keep what they are asked.
#include "host/services/LocalPanelServices.h"

#include "hostlib/extensions/ILearnServices.h"
#include "hostlib/extensions/IPanelDialogServices.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"

namespace {

class LocalLearnPanel final : public CZqUnknown<ILearnPanelService> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsLearnPanelAvailable() const override
    {
        // The classes in this file hold no state of their own. Each getter reads the shared object
        // when it is called, so a value set there between two calls shows in the second.
        return LocalPanelServices::Instance().learnPanelAvailable;
    }
    void ShowLearnPanel(const std::string& name, const std::string& data) override
    {
        LocalPanelServices::Instance().learnPanelsShown.emplace_back(name, data);
    }
};

class LocalTutorials final : public CZqUnknown<ITutorialService> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] std::string GetCurrentTutorial() const override
    {
        return LocalPanelServices::Instance().currentTutorial;
    }
    void OpenTutorial(const std::string& current, const std::string& id, const std::string& options) override
    {
        auto& services = LocalPanelServices::Instance();
        // The record is joined from the arguments before currentTutorial changes:
        // OpenTutorial("a", "b", "c") adds "a|b|c" and leaves "b" as the current tutorial. The
        // texts are not escaped, so a "|" inside one reads like a separator.
        services.tutorialsOpened.push_back(current + "|" + id + "|" + options);
        services.currentTutorial = id;
    }
};

// The space is added even when the type is empty, so an unload is kept as "dialog-unloaded " and a
// start as "start ", each with a trailing space that a comparison must include.
void Note(const std::string& what, const std::string& type)
{
    LocalPanelServices::Instance().dialogEvents.push_back(what + " " + type);
}

class LocalPublishing final : public CZqUnknown<IOnlinePublishingService> {
public:
    using CZqUnknown::CZqUnknown;

    void HandleDialogEvent(const ZekEvent& event) override { Note("dialog", event.type); }
    void DialogUnloaded() override { Note("dialog-unloaded", ""); }
    void HandlePanelEvent(const ZekEvent& event) override { Note("panel", event.type); }
    void PanelUnloaded(const std::string& panelEvent) override { Note("panel-unloaded", panelEvent); }
    // The publishing dialog is a page of the maker's publishing site, which this machine cannot reach: the start is
    // noted as the dialog's events are.
    void StartPublishing() override { Note("start", ""); }
    // The three getters report the fields as they were set. StartPublishing and the event handlers
    // add to dialogEvents alone, so starting does not make the service busy or move its state.
    [[nodiscard]] int32_t GetAvailability() const override
    {
        return LocalPanelServices::Instance().publishAvailability;
    }
    [[nodiscard]] int32_t GetPublishState() const override { return LocalPanelServices::Instance().publishState; }
    [[nodiscard]] bool IsBusy() const override { return LocalPanelServices::Instance().publishBusy; }
};

class LocalHtmlExport final : public CZqUnknown<IHtmlExportService> {
public:
    using CZqUnknown::CZqUnknown;

    // These events share one list with those of publishing, which keeps the order between the two;
    // the "html5" prefix tells them apart.
    void HandleDialogEvent(const ZekEvent& event) override { Note("html5", event.type); }
};

const AddIn kOnSession{kSessionBoss,
                       {Implementation<LocalLearnPanel>(), Implementation<LocalTutorials>(),
                        Implementation<LocalPublishing>(), Implementation<LocalHtmlExport>()}};

} // namespace

LocalPanelServices& LocalPanelServices::Instance()
{
    // Built on the first call and the same object ever after. Reset assigns over it, so a
    // reference taken earlier stays valid.
    static LocalPanelServices services;
    return services;
}
