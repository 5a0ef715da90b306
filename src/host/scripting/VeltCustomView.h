#pragma once

#include "libs/scripting_ui/UIWidgetDrawing.h"

#include "platform/lumo/controls/Control.h"

namespace lumoui::scrivet {
class Scrivet;
}

class VeltControlWidget;

/// The drawing interface of a script's custom element, on the drawing context of the node while it paints. Axis-
/// aligned lines and rectangles land on whole pixels at every scale, so that what a script draws at whole units is
/// sharp.
class VeltDrawingSurface : public Velt::UIWidgetDrawingInterface {
public:
    explicit VeltDrawingSurface(const lumoui::ui::UI_Node& node)
        : node_(node)
    {
    }

    /// Draws on `context` until unbound; outside that every drawing does nothing.
    void bind(lumoui::scrivet::Scrivet* context) { context_ = context; }

    void beginDraw() override;
    void endDraw() override;
    void strokePath(const JqCore::SimpleArray& elements, const Velt::PenColorRecord& pen) override;
    void fillPath(const JqCore::SimpleArray& elements, const Velt::BrushColorRecord& brush) override;
    void drawImage(Velt::UIImage& image, std::uint32_t state, double x, double y, double width, double height) override;
    void drawString(const JqCore::String& text, const Velt::PenColorRecord& pen, double x, double y,
                    Velt::UIFont* font) override;
    void drawMnemonicString(const JqCore::String& text, const Velt::PenColorRecord& pen, double x, double y,
                            Velt::UIFont* font) override;
    void drawFocusRing(double left, double top, double right, double bottom) override;
    void drawOSControl() override;

private:
    const lumoui::ui::UI_Node& node_;
    lumoui::scrivet::Scrivet* context_ = nullptr;
    int depth_ = 0;
};

/// The node of a custom element: what it shows is what the element's onDraw draws through its graphics object,
/// told whether the mouse is over it or pressing it and whether it has the keyboard.
class VeltCustomNode : public lumoui::controls::Control {
public:
    explicit VeltCustomNode(VeltControlWidget& widget)
        : widget_(widget)
    {
    }

    [[nodiscard]] lumoui::SizeF GetPreferredSize() const override { return {}; }
    [[nodiscard]] bool ShowsHover() const override { return true; }
    bool UI_DoMouseDown(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    bool UI_DoMouseUp(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;

protected:
    void UI_DrawContent(lumoui::scrivet::Scrivet& context) override;
    /// The element draws its own focus ring when it wants one.
    void UI_DrawFocusRing(lumoui::scrivet::Scrivet&) override { }

private:
    VeltControlWidget& widget_;
};

/// The node of a control's title, in the title's rectangle beside, above or over the control: what it shows is the
/// title as the control's title layout draws it through the widget's drawing interface, shortened to its box and
/// justified in it, in the colour of the control's graphics state.
class VeltTitleNode : public lumoui::ui::UI_Node {
public:
    explicit VeltTitleNode(VeltControlWidget& widget)
        : widget_(widget)
    {
    }

protected:
    void UI_DrawContent(lumoui::scrivet::Scrivet& context) override;

private:
    VeltControlWidget& widget_;
};
