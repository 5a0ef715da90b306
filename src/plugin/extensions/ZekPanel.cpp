/*
 * Gives each extension panel its ids and answers questions about its state. One boss carries both
 * ZekPanel, which knows the panel's number, and ZekExtensionPanel, which asks it for the action id
 * and then turns to the panel manager. Make creates the boss and fills in the number and names;
 * until then the panel has number 0 and empty names.
 */
#include "plugin/extensions/ZekPanel.h"

#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/extensions/ExtensionHost.h"

namespace {

/// What the Learn panel's usage events, and others about extension panels, carry.
class ZekExtensionPanel final : public CZqUnknown<IExtensionPanel> {
public:
    using CZqUnknown::CZqUnknown;

    Ids GetPanelIds() const override
    {
        // Asks the same boss for its other interface; kPanelClass below puts both implementations
        // on it.
        const InterfacePtr<IZekPanel> panel(this);
        if (!panel)
            return {};
        return {panel->GetActionID(), static_cast<std::int32_t>(ToNumber(panel->GetActionID()))};
    }

    State GetPanelState() const override
    {
        const InterfacePtr<IZekPanel> panel(this);
        const ExtensionHost* host = ExtensionHost::Current();
        const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
        // A missing panel manager or host counts as not running, so kClosed is given only while
        // the host is started.
        if (!panel || !panels || !host || !host->IsStarted())
            return kNotRunning;
        return panels->IsPanelShown(panel->GetActionID()) ? kShown : kClosed;
    }

    void HidePanel() override
    {
        const InterfacePtr<IZekPanel> panel(this);
        if (const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss); panel && panels)
            panels->HidePanelByActionID(panel->GetActionID());
    }
};

const BossClass kPanelClass{kZekPanelBoss, {Implementation<ZekPanel>(), Implementation<ZekExtensionPanel>()}};

} // namespace

void ZekPanel::Init(std::uint32_t number, std::string extension, std::string panel)
{
    number_ = number;
    extension_ = std::move(extension);
    panel_ = std::move(panel);
}

ActionID ZekPanel::GetActionID() const
{
    // The number is an offset: number 3 gives the first action id plus 3. The largest number that
    // fits is the last id minus the first. The assertion only reports a larger one; the id is
    // returned either way.
    const std::uint32_t action = ToNumber(kFirstZekPanelActionID) + number_;
    if (action > ToNumber(kLastZekPanelActionID))
        ASSERT_FAIL("kFirstZekPanelActionID + fPanelID <= kLastZekPanelActionID");
    return ActionID{action};
}

WidgetID ZekPanel::GetWidgetID() const
{
    // The same number is an offset into a range of its own, so it has to fit both ranges.
    const std::uint32_t widget = ToNumber(kFirstZekPanelWidgetID) + number_;
    if (widget > ToNumber(kLastZekPanelWidgetID))
        ASSERT_FAIL("kFirstZekPanelWidgetID + fPanelID <= kLastZekPanelWidgetID");
    return WidgetID{widget};
}

InterfacePtr<IZekPanel> ZekPanel::Make(std::uint32_t number, std::string extension, std::string panel)
{
    auto made = CreateObject<IZekPanel>(kZekPanelBoss);
    // The cast reaches Init, which ZekPanel declares itself. If nothing was created, the cast
    // gives null and the null pointer is returned.
    if (auto* own = dynamic_cast<ZekPanel*>(made.get()))
        own->Init(number, std::move(extension), std::move(panel));
    return made;
}
