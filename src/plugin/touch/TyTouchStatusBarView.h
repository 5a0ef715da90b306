#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "plugin/touch/api/TyTouchContainerView.h"

#include <cstdint>
#include <memory>

class IControlView;

/// The bar along the bottom of the touch workspace: the page drop-down, the buttons that move between pages and add
/// one, and the view's fit, actual size and preview. Its content is a panel made from the plug-in's view resource
/// 950, wrapped in a widget of its own; the panel's observers serve its buttons.
class TyTouchStatusBarView : public TyTouchContainerView {
public:
    static constexpr char kName[] = "Touch Status Bar";
    /// The panel's view resource, of the plug-in 91137.
    static constexpr std::uint32_t kPanelResource = 950;
    static constexpr std::uint32_t kPanelPlugIn = 91137;
    /// The widget stretched over the whole container, and the one kept at its right edge.
    static constexpr std::uint32_t kFullWidthWidget = 91148;
    static constexpr std::uint32_t kRightHandWidget = 91150;

    TyTouchStatusBarView() = default;
    /// Lets go of the wrapper; the base takes the container out of the touch window.
    ~TyTouchStatusBarView() override;

    /// Shows or hides the panel; shown, it is fitted to the container again.
    void Show(bool show) override;

    /// The widget that wraps the panel; empty without content.
    [[nodiscard]] const InterfacePtr<IControlView>& GetWrapper() const { return wrapper_; }

protected:
    void GetCreationParams(CreationParams& params) override;
    void CreateContent() override;
    void OnCreated() override;

private:
    /// Stretches the full-width widget over the container and keeps the right-hand one flush with its right edge.
    void LayoutContent();
    /// The wrapper behind the content view, or null.
    [[nodiscard]] IControlView* PanelWidget() const;

    InterfacePtr<IControlView> wrapper_;
    /// Fits the panel again whenever the container's room changes; the container holds it weakly.
    std::shared_ptr<lumoworkspace::sharedui::TouchContentView::SizeChangedFunction> fSizeChanged;
};
