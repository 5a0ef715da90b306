#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/panels/IControlSet.h"

#include <optional>

class IPanelControlData;

/// The base of a kit view's three layouts: it keeps the visible control sets in display order, streams that list,
/// places the separators, makes the customize button and puts the customize item into the kit's panel menu. A form
/// adds only its layout and whether it is a row.
class CControlSet : public CZqUnknown<IControlSet> {
public:
    explicit CControlSet(IZqUnknown* boss);
    ~CControlSet() override;
    CControlSet(const CControlSet&) = delete;
    CControlSet& operator=(const CControlSet&) = delete;

    /// The kits that exist, oldest first.
    [[nodiscard]] static std::vector<IControlSet*> AllKits();

    [[nodiscard]] std::int32_t GetNumVisibleControlSets() const override;
    [[nodiscard]] std::int32_t GetNumControlSets() const override;
    void UpdateControlSets() override;
    void InitControlSet(bool addMenuWidget) override;
    [[nodiscard]] bool IsCustomizable() const override;
    void GetVisibleControlSets(std::vector<std::int32_t>& controlSets) const override;
    void SetVisibleControlSets(std::vector<std::int32_t> controlSets) override;
    void RecordVisibleControlSets() override;
    [[nodiscard]] IControlView* GetNthControlSet(std::int32_t index) const override;
    [[nodiscard]] IControlView* GetMenuWidget() const override;
    void AddSeparatorWidget(const ZqRect& frame) override;
    void UpdateSeparators() override;
    [[nodiscard]] bool GetIsHorizontal() const override;
    void ReadWrite(IZqStream& stream) override;

    /// What the user or a workspace chose last, of which the visible list holds what there was room for.
    [[nodiscard]] std::vector<std::int32_t> GetChosenControlSets() const { return chosen_.value_or(visible_); }

    /// Whether the product is one whose kits may be customized.
    [[nodiscard]] static bool IsCustomizableFeatureSet();

protected:
    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    [[nodiscard]] InterfacePtr<IPanelControlData> Children() const;
    /// The list without entries that name no control set, which a damaged stream or a workspace file may hold.
    [[nodiscard]] std::vector<std::int32_t> WithoutUnknown(const std::vector<std::int32_t>& controlSets) const;

private:
    void ReadVisibleList(IZqStream& stream);
    void WriteVisibleList(IZqStream& stream);
    void RefreshPanelMenu() const;

    bool initialized_ = false;
    bool hasPanelMenu_ = true;
    ZqString panelMenuName_;
    std::vector<std::int32_t> visible_;
    /// What the user or a workspace chose last: the layouts show as much of it as there is room for.
    std::optional<std::vector<std::int32_t>> chosen_;
};

/// Whether a widget is a control set: its class is, or descends from, the control-set class.
[[nodiscard]] bool IsControlSetWidget(const IZqUnknown* widget);
