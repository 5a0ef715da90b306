/*
 * Gives each panel query a fixed empty answer and makes each command a no-op, so code that needs a
 * panel manager can run with no panels behind it. The answers agree with one another: lookups give
 * null, yes-or-no questions give false and the count is 0. Nothing is stored, so a ShowPanel call
 * leaves no trace for a later IsPanelShown to report. Overriding one member doesn't change the
 * others, so a test that supplies a panel must override each related query its caller uses.
 */
#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/panels/IPanelMgr.h"

#include <span>
#include <vector>

/// A panel manager that knows no panel and does nothing it is asked: a test overrides only what its panels answer.
class StubPanelMgr : public CZqUnknown<IPanelMgr> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override { }
    void Shutdown() override { }
    void SetPanelIcon(WidgetID, PluginID, ResourceID) override { }
    InterfacePtr<IControlView> CreateControlView(std::uint32_t, ResourceID, PluginID) override { return {}; }
    // The view pointer is neither kept nor released, so its ownership stays as it was before the
    // call, and later lookups still give null.
    void AdoptPanel(PaletteRefType, IControlView*, bool, const ZqString&, ActionID, const ZqString&, double,
                    std::uint32_t, PluginID, ResourceID) override
    {
    }
    void MovePanel(const PaletteRef&, IControlView*) override { }
    void DestroyPanel(UID) override { }
    IControlView* GetPanelFromWidgetID(WidgetID) override { return nullptr; }
    IControlView* GetPanelFromActionID(ActionID) override { return nullptr; }
    IControlView* GetVisiblePanelFromWidgetID(WidgetID) override { return nullptr; }
    IControlView* GetVisiblePanelFromActionID(ActionID) override { return nullptr; }
    bool HasPanelWithWidgetID(WidgetID) override { return false; }
    bool HasPanelWithActionID(ActionID) override { return false; }
    void ShowPanel(ActionID, bool) override { }
    void ShowPanelByWidgetID(WidgetID, bool) override { }
    void HidePanelByActionID(ActionID) override { }
    void HidePanelByWidgetID(WidgetID) override { }
    bool IsPanelShown(ActionID) override { return false; }
    bool IsPanelWithWidgetIDShown(WidgetID) override { return false; }
    // Leaves the vector as the caller passed it, neither cleared nor sized to the span: an empty
    // vector passed with three action IDs comes back empty.
    void ArePanelsWithMenuIDMostlyVisible(std::span<const ActionID>, std::vector<bool>&) override { }
    bool IsPanelWithMenuIDMostlyVisible(ActionID) override { return false; }
    ZqString GetPanelNameByActionID(ActionID) override { return {}; }
    ZqString GetPanelName(ActionID) override { return {}; }
    void SetPanelName(ActionID, const ZqString&) override { }
    IControlView* GetPanelFromPaletteContainer(const PaletteRef&) override { return nullptr; }
    PaletteRef GetPaletteRefContainingPanel(const IControlView*) override { return {}; }
    std::int32_t GetPanelCount() override { return 0; }
    // Agrees with the count of 0, so no index is valid; the UID is left unwritten and must not be
    // read after false.
    bool GetNthPanelInfo(std::int32_t, UID&, const PanelInfoRequest&) override { return false; }
    void SetPanelResizabilityByWidgetID(WidgetID, bool) override { }
    bool IsPanelResizable(WidgetID) override { return false; }
    void FitPaletteToPanel(IControlView*) override { }
    void FixupPanelOrigin(IControlView*, const PaletteRef&) override { }
    void SetPanelPopupMenuName(IControlView*, const ZqString&) override { }
    ZqString GetPanelPopupMenuName(IControlView*) override { return {}; }
    IControlView* GetPanelFromName(const ZqString&) override { return nullptr; }
    void RecordPanelClosed(const PaletteRef&) override { }
    void ReportPanelUsage() override { }
    void Internal_ShowPanelByExtensionId(const ZqString&, const ZqString&, bool) override { }
};
