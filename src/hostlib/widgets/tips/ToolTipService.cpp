#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/tips/IToolTipService.h"
#include "platform/lumo/controls/popups/ToolTip.h"

#include <unordered_map>

namespace {

using lumoui::controls::ToolTip;

/// Keeps the tip texts registered for widget ids, and turns the framework's tool tips on and off.
class ToolTipService final : public CZqUnknown<IToolTipService> {
public:
    using CZqUnknown::CZqUnknown;
    // The next session starts as the framework does, with tool tips on, whatever this one left.
    ~ToolTipService() override
    {
        ToolTip::SetTextSource({});
        ToolTip::SetEnabled(true);
    }
    ToolTipService(const ToolTipService&) = delete;
    ToolTipService& operator=(const ToolTipService&) = delete;

    void RegisterTip(WidgetID widget, const ZqString& text) override;
    [[nodiscard]] ZqString GetRegisteredTip(WidgetID widget) const override;
    void EnableToolTips() override { ToolTip::SetEnabled(true); }
    void DisableToolTips() override { ToolTip::SetEnabled(false); }
    [[nodiscard]] bool AreToolTipsEnabled() const override { return ToolTip::IsEnabled(); }
    void Shutdown() override;

private:
    std::unordered_map<WidgetID, ZqString> tips_;
};

const AddIn kOnSession{kSessionBoss, {Implementation<ToolTipService>()}};

void ToolTipService::RegisterTip(WidgetID widget, const ZqString& text)
{
    if (text.IsEmpty()) {
        tips_.erase(widget);
        return;
    }
    tips_[widget] = text;
    // A widget's node carries its id as its node id, so the framework can find the text when the mouse rests on it.
    ToolTip::SetTextSource([this](const lumoui::controls::Control& control) {
        return std::u16string(GetRegisteredTip(WidgetIdFromName(control.GetNodeId())).Translated().GetWideString());
    });
}

ZqString ToolTipService::GetRegisteredTip(WidgetID widget) const
{
    const auto found = tips_.find(widget);
    return found == tips_.end() ? ZqString{} : found->second;
}

void ToolTipService::Shutdown()
{
    ToolTip::HideAll();
    ToolTip::SetTextSource({});
    tips_.clear();
}

} // namespace
