#pragma once

#include "hostlib/base/ZqReal.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "plugin/touch/api/TyTouchContainerView.h"

#include <cstdint>

class IControlView;

/// How a touch control's fly-out panel is made.
struct TouchPanelCreationOptions {
    virtual ~TouchPanelCreationOptions() = default;

    ZqString title;
    ZqString name;
    bool flag1 = false;
    bool flag2 = false;
    float metric = 0;
    float width = 0;
    float height = 0;
    std::uint32_t switchValue = 0;
    std::uint32_t kind = 0;
    std::uint32_t viewResource = 0;
    std::uint32_t viewPlugIn = 0;
    std::uint32_t locale = 0;
    double order = 0;
};

/// The fly-out panel of a touch control: the panel's view, made from its view resource and wrapped in a widget of its
/// own, in a floating touch palette of the touch window.
class TyTouchPanelView : public TyTouchContainerView {
public:
    /// The class of the widget that wraps the panel's view.
    static constexpr ClassID kTouchPanelWrapperBoss{91317};
    /// The node id of the wrapper's node.
    static constexpr char kWrapperNodeID[] = "TY_UI_TouchWrapperItem";

    explicit TyTouchPanelView(const TouchPanelCreationOptions& options);
    ~TyTouchPanelView() override;

    void Create(IZqUnknown* a = nullptr, IZqUnknown* b = nullptr, IZqUnknown* c = nullptr) override;
    /// Opens the palette with its arrow at `position`, in the touch window's coordinates, beside `anchor`.
    virtual void Open(double x, double y, lumocore::IntrusivePtr<lumoui::ui::UI_Node> anchor);

    /// The panel's embedded-window adapter; this system's panels embed no native windows, so there is none.
    [[nodiscard]] lumocore::IntrusivePtr<lumoui::ui::UI_Node> GetPanelSubViewAdapter() const;

    [[nodiscard]] const TouchPanelCreationOptions& GetOptions() const { return options_; }
    /// The widget that wraps the panel's view; empty without content.
    [[nodiscard]] const InterfacePtr<IControlView>& GetWrapper() const { return wrapper_; }

    /// Tells the panel's window whether it shows: state 5 shown, 0 hidden.
    void OnPaletteVisibilityChanged(bool visible);

protected:
    void GetCreationParams(CreationParams&) override { }
    void CreateContent() override;

private:
    TouchPanelCreationOptions options_;
    InterfacePtr<IControlView> wrapper_;
};
