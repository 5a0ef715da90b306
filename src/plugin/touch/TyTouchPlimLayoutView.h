#pragma once

#include "platform/lumo/app/TouchContainer.h"
#include "plugin/touch/TorvPlimLayoutUtils.h"

/// The base of the touch views that are laid out from a sheet and a layout resource: a touch container of the touch
/// window and the laid-out view that it shows.
class TyTouchPlimLayoutView {
public:
    TyTouchPlimLayoutView() = default;
    /// Takes the container out of the touch window.
    virtual ~TyTouchPlimLayoutView();
    TyTouchPlimLayoutView(const TyTouchPlimLayoutView&) = delete;
    TyTouchPlimLayoutView& operator=(const TyTouchPlimLayoutView&) = delete;

    /// Fits the layout to the container's content view.
    virtual void Relayout();
    virtual void UpdateLayout() { Relayout(); }
    virtual void OnViewCreated() { }
    virtual void Create() = 0;
    /// Throws the framework's null-pointer exception without a view.
    virtual void Show(bool show);

    /// The resource reader that the touch views give their laid-out view.
    static void ReadLayoutResource(std::vector<std::uint8_t>& bytes, const std::string& name);

protected:
    lumocore::IntrusivePtr<lumoworkspace::sharedui::UI_TouchContainerInterface> fContainer;
    lumocore::IntrusivePtr<TorvPlimLayoutUtils::UITorvPlimView> fSubView;
};
