#pragma once

#include "platform/lumo/controls/touch/UI_TileList.h"
#include "plugin/touch/api/TyTouchContainerView.h"

#include <functional>
#include <memory>

/// The bar of touch-control tiles down the side of the touch workspace: one tile for each control of the control
/// manager, in its order, holding the control's button. A tap opens the control's panel beside the bar, or the
/// context menu on the selection for the control of order 100.
class TyTouchControlBarView final : public TyTouchContainerView {
public:
    static constexpr char kName[] = "Touch Control Bar";
    static constexpr float kMinimumTileSize = 50;
    static constexpr double kTileGroupStep = 65.0;
    static constexpr float kToolTipWidth = 400;
    static constexpr float kDividerThickness = 1.0f;
    static constexpr std::uint32_t kTileListFlags = 0x10;

    TyTouchControlBarView();
    ~TyTouchControlBarView() override;

    void Create(IZqUnknown* a = nullptr, IZqUnknown* b = nullptr, IZqUnknown* c = nullptr) override;
    void Show(bool show) override;

    [[nodiscard]] lumoui::controls::UI_TileList* GetTileList() const { return fTileList.get(); }
    [[nodiscard]] bool IsBuilt() const { return fBuilt; }

    /// One tile group holding the button at `y`, at least 50 by 50.
    void AddControlTile(const lumocore::IntrusivePtr<lumoui::ui::UI_Node>& button, double y, bool last);

protected:
    void GetCreationParams(CreationParams& params) override;
    void CreateContent() override { }

private:
    void OnContentSizeChanged();

    lumocore::IntrusivePtr<lumoui::controls::UI_TileList> fTileList;
    std::shared_ptr<std::function<void()>> fSizeChanged;
    bool fBuilt = false;
};
