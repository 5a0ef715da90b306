#pragma once

#include "hostlib/widgets/views/LmHostedWidgetView.h"
#include "platform/lumo/scrivet/Image.h"

/// A view that shows one icon, drawn by the state it is in: as it is, lit under the mouse, selected, pushed while
/// the mouse is pressed on it, or disabled. Each state has its own drawing, which a view may replace.
class LmIconSuiteBaseView : public LmHostedWidgetView {
public:
    enum class State { kUnselected, kHilited, kSelected, kPushed, kDisabled };

    using LmHostedWidgetView::LmHostedWidgetView;

    void Draw(lumoui::scrivet::Scrivet& context) override;
    [[nodiscard]] State GetState() const;

    void SetSelected(bool selected);
    [[nodiscard]] bool IsSelected() const { return selected_; }

    virtual void DrawPushed(lumoui::scrivet::Scrivet& context);
    virtual void DrawHilited(lumoui::scrivet::Scrivet& context);
    virtual void DrawSelected(lumoui::scrivet::Scrivet& context);
    virtual void DrawUnselected(lumoui::scrivet::Scrivet& context);
    virtual void DrawDisabled(lumoui::scrivet::Scrivet& context);
    /// The ground under the icon of a lit, selected or pushed view, in the colour of its state.
    virtual void DrawWell(lumoui::scrivet::Scrivet& context);
    /// The icon, centred, in the colour given.
    virtual void DrawIconAndBorder(lumoui::scrivet::Scrivet& context, lumoui::ColorRGBA color);
    /// Puts the view in its first state; the views that derive from it run it as they are set up and read.
    virtual void CommonInit();

    /// A colour of the interface by its number, or the theme's own where the session has none.
    [[nodiscard]] static lumoui::ColorRGBA InterfaceColor(std::int32_t number);

protected:
    bool HandleMouse(const lumoui::ui::MouseEvent& event) override;
    void SetIconImage(lumoui::IntrusivePtr<lumoui::scrivet::ImageInterface> icon);
    [[nodiscard]] lumoui::scrivet::ImageInterface* GetIconImage() const { return icon_.get(); }
    [[nodiscard]] bool IsPressed() const { return pressed_; }

private:
    void Redraw();

    lumoui::IntrusivePtr<lumoui::scrivet::ImageInterface> icon_;
    bool selected_ = false;
    bool hovered_ = false;
    bool pressed_ = false;
};
