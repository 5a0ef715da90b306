#pragma once

#include "libs/scripting_ui/UIBrushPen.h"

#include "platform/jq/Heap.h"
#include "platform/jq/SimpleArray.h"
#include "platform/jq/String.h"

#include <cstdint>

namespace Velt {

class UIFont;
class UIImage;

/// The kinds of the elements of a recorded path.
enum PathElementKind : std::uint32_t {
    kMoveToElement = 0,
    kLineToElement = 1,
    kRectElement = 2,
    kEllipseElement = 3,
    kCloseElement = 4,
};

/// One element of a path: move and line use x and y, rectangles and ellipses x, y, width and height of their box.
struct PathElement : JqCore::Heap {
    std::uint32_t kind = kMoveToElement;
    double values[4] = {0, 0, 0, 0};
};

/// The platform's drawing interface of a widget (its interface of kind 0): what the graphics object and titles draw
/// with while the widget paints. Coordinates are the widget's own, in script units. The application implements it;
/// the widget that hands it out owns it.
class UIWidgetDrawingInterface {
public:
    static constexpr int kKind = 0;

    virtual ~UIWidgetDrawingInterface() = default;

    /// Around every drawing: begin, the drawing calls, end.
    virtual void beginDraw() = 0;
    virtual void endDraw() = 0;
    /// `elements` holds PathElement pointers.
    virtual void strokePath(const JqCore::SimpleArray& elements, const PenColorRecord& pen) = 0;
    virtual void fillPath(const JqCore::SimpleArray& elements, const BrushColorRecord& brush) = 0;
    /// State `state` of the image, scaled into the box.
    virtual void drawImage(UIImage& image, std::uint32_t state, double x, double y, double width, double height) = 0;
    /// The text with its top left at (x, y).
    virtual void drawString(const JqCore::String& text, const PenColorRecord& pen, double x, double y,
                            UIFont* font) = 0;
    /// The same for a text that may carry a mnemonic mark ("&Open"), which is not shown as typed.
    virtual void drawMnemonicString(const JqCore::String& text, const PenColorRecord& pen, double x, double y,
                                    UIFont* font) = 0;
    /// The keyboard focus ring around a rectangle: left, top, right, bottom.
    virtual void drawFocusRing(double left, double top, double right, double bottom) = 0;
    /// The platform's own look of the control, behind what the script draws.
    virtual void drawOSControl() = 0;
};

} // namespace Velt
