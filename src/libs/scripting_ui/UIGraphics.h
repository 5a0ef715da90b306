#pragma once

#include "libs/scripting_ui/KeyState.h"
#include "libs/scripting_ui/UIWidgetDrawing.h"

#include "platform/jq/Array.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/LivePropertyManager.h"
#include "platform/jq/Point.h"
#include "platform/jq/SimpleArray.h"
#include "platform/jq/Variant.h"

#include <cstdint>
#include <memory>

namespace Velt {

class ElementBase;
class UIBrush;
class UIFont;
class UIImage;
class UIPen;
class UIWidget;

/// A recorded path ("VeltPath"): moves, lines, rectangles, ellipses and closings, which the drawing interface
/// receives as they are. It has no script members of its own.
class UIPath : public JqCore::LiveObject {
public:
    static constexpr std::uint32_t kTag = JqCore::FourCC("PaID");

    UIPath();
    /// Copies every element; throws -36 for an element of unknown kind.
    explicit UIPath(const UIPath& other);
    ~UIPath() override;

    [[nodiscard]] void* getAs(std::uint32_t tag) override;
    [[nodiscard]] const void* getAs(std::uint32_t tag) const override;
    using JqCore::LiveObject::getAs;

    void clear();
    /// Closes the figure when there is a current point, which stays.
    void closePath();
    void moveTo(double x, double y);
    /// Throws 32 without a current point.
    void lineTo(double x, double y);
    /// Closes the figure, then adds the box; no current point afterwards.
    void addRect(double left, double top, double right, double bottom);
    void addEllipse(double left, double top, double right, double bottom);
    /// The last element's point; (0, 0) after a closing. Throws 2 without a current point.
    [[nodiscard]] JqCore::Point getCurrentPoint() const;

    [[nodiscard]] bool hasCurrentPoint() const { return hasCurrentPoint_; }
    [[nodiscard]] const JqCore::SimpleArray& getElements() const { return elements_; }

private:
    void append(std::uint32_t kind, double a = 0, double b = 0, double c = 0, double d = 0);

    bool hasCurrentPoint_ = false;
    JqCore::SimpleArray elements_;
};

/// The argument of onDraw: the mouse, the focus and the keys when the element draws.
class DrawStateObject : public JqCore::LiveObject {
public:
    DrawStateObject(bool mouseOver, bool leftButtonPressed, bool middleButtonPressed, bool rightButtonPressed,
                    bool hasFocus, const KeyModifierState& modifiers, const KeyModeState& modes);
    ~DrawStateObject() override;

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    using JqCore::LiveObject::get;

private:
    bool flags_[5];
    KeyModifierState modifiers_;
    KeyModeState modes_;
    std::unique_ptr<JqCore::LivePropertyManager> manager_;
};

/// The graphics object ("VeltGraphics") of an element that draws: its colours and font, a current path, and, while
/// its onDraw callback runs, drawing through the widget's drawing interface. The element owns it.
class UIGraphics : public JqCore::LiveObject {
public:
    static constexpr std::uint32_t kTag = JqCore::FourCC("GfID");

    explicit UIGraphics(ElementBase& element);
    ~UIGraphics() override;

    [[nodiscard]] void* getAs(std::uint32_t tag) override;
    [[nodiscard]] const void* getAs(std::uint32_t tag) const override;
    using JqCore::LiveObject::getAs;
    [[nodiscard]] bool operator==(const JqCore::LiveObject& other) const override;
    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error = nullptr) override;
    int call(std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error = nullptr) override;
    using JqCore::LiveObject::call;
    using JqCore::LiveObject::get;
    using JqCore::LiveObject::put;

    /// Called by the application when the element's widget paints: runs onDraw with the state, between the drawing
    /// interface's begin and end. Answers onDraw's code; throws -33 without a widget and -36 without a drawing
    /// interface.
    virtual int draw(bool mouseOver, bool leftButtonPressed, bool middleButtonPressed, bool rightButtonPressed,
                     bool hasFocus, const KeyModifierState& modifiers, const KeyModeState& modes);
    virtual void getBackground(JqCore::Variant& out, bool enabled);
    virtual void getBrushTypes(JqCore::Variant& out);
    virtual void getCurrentPath(JqCore::Variant& out);
    virtual void getCurrentPoint(JqCore::Variant& out);
    virtual void getFont(JqCore::Variant& out);
    virtual void getForeground(JqCore::Variant& out, bool enabled);
    virtual void getPenTypes(JqCore::Variant& out);
    virtual void setBackground(const JqCore::Variant& value, bool enabled);
    virtual void setFont(const JqCore::Variant& value);
    virtual void setForeground(const JqCore::Variant& value, bool enabled);
    virtual void closePath(JqCore::Variant& result, const JqCore::Array& args);
    virtual void drawImage(JqCore::Variant& result, const JqCore::Array& args);
    virtual void drawFocusRing(JqCore::Variant& result, const JqCore::Array& args);
    virtual void drawOSControl(JqCore::Variant& result, const JqCore::Array& args);
    virtual void drawString(JqCore::Variant& result, const JqCore::Array& args);
    virtual void ellipsePath(JqCore::Variant& result, const JqCore::Array& args);
    virtual void fillPath(JqCore::Variant& result, const JqCore::Array& args);
    virtual void lineTo(JqCore::Variant& result, const JqCore::Array& args);
    virtual void measureString(JqCore::Variant& result, const JqCore::Array& args);
    virtual void moveTo(JqCore::Variant& result, const JqCore::Array& args);
    virtual void newBrush(JqCore::Variant& result, const JqCore::Array& args);
    virtual void newPath(JqCore::Variant& result, const JqCore::Array& args);
    virtual void newPen(JqCore::Variant& result, const JqCore::Array& args);
    virtual void rectPath(JqCore::Variant& result, const JqCore::Array& args);
    virtual void strokePath(JqCore::Variant& result, const JqCore::Array& args);

    /// The owning element, or null once it has gone while a script still holds the graphics object.
    [[nodiscard]] ElementBase* getElement() const { return element_; }
    bool notify(const JqCore::DataMessage& message) override;
    [[nodiscard]] std::int32_t getDrawingDepth() const { return drawingDepth_; }
    [[nodiscard]] UIPath& path() const { return *currentPath_; }

private:
    [[nodiscard]] UIWidget& requireWidget() const;
    [[nodiscard]] UIWidgetDrawingInterface& requireDrawingInterface() const;
    /// The drawing interface, throwing 32 outside onDraw.
    [[nodiscard]] UIWidgetDrawingInterface& drawingInterface() const;
    void inheritedGraphicsValue(std::uint32_t id, JqCore::Variant& out) const;
    /// The first of "Class.type.name", "Class.name" and (unless exactOnly) "name" with an entry in the defaults.
    [[nodiscard]] JqCore::String lookupDefaultKey(const JqCore::String& group, const JqCore::String& name,
                                                  bool exactOnly) const;
    void replacePath();

    /// The element that owns it; throws -33 once the element has gone.
    [[nodiscard]] ElementBase& owner() const;
    /// The result recorded on the owning element, or on the graphics object once the element has gone.
    int record(int code, std::uint32_t id, JqCore::Error* error) const;

    ElementBase* element_;
    std::int32_t drawingDepth_ = 0;
    JqCore::RefPtr<UIPath> currentPath_;
};

/// The script value's brush, pen, path, font or image; throws 47 for anything else.
[[nodiscard]] UIBrush& toBrush(const JqCore::Variant& value);
[[nodiscard]] UIPen& toPen(const JqCore::Variant& value);
[[nodiscard]] UIPath& toPath(const JqCore::Variant& value);
[[nodiscard]] UIFont& toFont(const JqCore::Variant& value);
[[nodiscard]] UIImage& toImage(const JqCore::Variant& value);

} // namespace Velt
