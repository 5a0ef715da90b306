#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPanelMgr.h"

#include <vector>

class IPanelControlData;

class IContextBarActiveContext;
class IContextBarWindowOpener;
struct ContextKindFacts;

/// The conductor of the context bar (see IContextBarHUDPanelMgr). The ribbon is rebuilt only when the kind, the widget
/// state, the first selected item or the window changed, and the window is moved only when its anchor moved or a
/// placement is pending.
class ContextBarHUDPanelMgr final : public CZqUnknown<IContextBarHUDPanelMgr> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsContextBarEnabled() const override;
    void HideContextBar() override;
    void ForgetWindow() override;
    void PlaceContextBar(ZqRect& anchor) override;
    void BuildContextBarWidgets(ContextKind kind) override;
    [[nodiscard]] ZqRect GetAnchorRect(const UIDList& items) const override;
    void UpdateOptionsMenu(bool full) override;
    bool GetLayoutSelection(UIDList& items) const override;
    [[nodiscard]] bool HasWindow() const override { return window_ != nullptr; }
    void UpdateContextBar() override;
    void SetWidgetState(WidgetState state) override { widgetState_ = state; }
    [[nodiscard]] WidgetState GetWidgetState() const override { return widgetState_; }
    ContextKind RefreshContextKind(const UIDList& items) override;
    [[nodiscard]] bool IsGenAIOff() const override { return genAIOff_; }
    [[nodiscard]] ContextKind GetCurrentKind() const override { return currentKind_; }
    [[nodiscard]] std::optional<ZqRect> GetBarFrame() const override;
    void MoveContextBar(std::int32_t x, std::int32_t y) override;

    /// How many times the ribbon was filled and the window placed, for those who watch its cost.
    [[nodiscard]] std::int32_t GetBuildCount() const { return builds_; }
    [[nodiscard]] std::int32_t GetPlacementCount() const { return placements_; }
    /// The window's panel, with the bar's widgets; none while there is no window.
    [[nodiscard]] InterfacePtr<IPanelControlData> GetWindowPanel() const;

private:
    [[nodiscard]] static bool ReadGenAIOff();
    [[nodiscard]] ContextKindFacts GatherFacts(const UIDList& items) const;
    void CreateWindowIfNeeded();
    /// Lays the widgets out left to right in the ribbon; answers the width they take, in layout units.
    ZqReal FillRibbon(const std::vector<std::uint32_t>& widgets);
    /// Sizes the bar to its ribbon, `filled` wide as it was filled, narrowed to fit the front view where it must.
    void SizeToView(ZqReal filled);

    /// Not referenced: the window tells the manager when it goes.
    IContextBarWindowOpener* window_ = nullptr;
    /// Holds the window's boss, which the manager made.
    InterfacePtr<IZqUnknown> windowBoss_;
    ContextKind currentKind_ = 0;
    ContextKind previousKind_ = 0;
    ZqRect anchor_ = kEmptyRect;
    WidgetState widgetState_ = kDefaultWidgetState;
    WidgetState lastWidgetState_ = kDefaultWidgetState;
    UID lastFirstItem_ = kInvalidUID;
    bool needsPlacement_ = true;
    /// Read once, as the manager is made.
    bool genAIOff_ = ReadGenAIOff();
    std::uint32_t lastVariantCount_ = 0;
    std::int32_t builds_ = 0;
    std::int32_t placements_ = 0;
};
