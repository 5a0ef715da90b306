#pragma once

#include "platform/jq/Array.h"
#include "platform/jq/Heap.h"
#include "platform/jq/Rect.h"
#include "platform/jq/SimpleArray.h"
#include "platform/jq/String.h"

#include <cstdint>
#include <memory>

namespace JqCore {
class LiveObject;
class Variant;
} // namespace JqCore

namespace Velt {

class ElementBase;
class KeyState;
class UIImage;
class UIWidgetGState;

/// The platform widget of an element: what the element shows on screen. The application derives its real widgets
/// from this class and hands them to elements through the widget-creator table; the library never makes one.
///
/// Every operation has a body of the same shape: with a back end the call goes on to the back end unchanged,
/// otherwise a default runs. A default keeps a value in the widget, gives a neutral answer, calls back into the
/// element, or refuses with code -36, which element code reads as "this widget does not do that". A widget placed
/// in front of another (attachTo) thus serves the element while the one behind does the work.
///
/// A widget of the application may offer more operations than these, which nothing in the library calls: some that
/// do nothing or always refuse, one that answers a flag the library never changes, one that passes a size through,
/// a few that forward to the parent element's widget, and one of menus. They are not declared here, for the reason
/// the window, list and graphics-state interfaces give: an interface grows as its callers need it, and a name that
/// said what each does is the application's to give.
class UIWidget : public JqCore::Heap {
public:
    explicit UIWidget(ElementBase* element);
    UIWidget(const UIWidget&) = delete;
    UIWidget& operator=(const UIWidget&) = delete;
    /// Destroys the back end with it; a back end destroyed alone leaves its front working on its defaults.
    virtual ~UIWidget();

    /// Makes this widget the back end of `front`. When the element already talks to a valid widget it is given
    /// the front instead, and a front with a graphics state of its own forwards it to this widget's.
    virtual void attachTo(UIWidget* front);
    [[nodiscard]] virtual bool hasFront() const { return front_ != nullptr; }
    [[nodiscard]] virtual UIWidget* getBackEnd() const { return backEnd_.get(); }
    [[nodiscard]] virtual UIWidget* getFront() const { return front_; }

    [[nodiscard]] virtual bool isValid() const;
    virtual void invalidate();
    [[nodiscard]] virtual ElementBase* getElement() const;
    /// The graphics state; without a back end the one state shared by every such widget.
    [[nodiscard]] virtual UIWidgetGState* getGState();
    [[nodiscard]] virtual void* getNativeObject() const;
    /// A capability interface by kind (1 window, 2 list, 3 list item, 6 tab, 7 selection, 8 document; 0 drawing),
    /// or null.
    [[nodiscard]] virtual void* getInterface(int kind);

    // Directions are the widget's own and never forward.
    [[nodiscard]] virtual bool isLayoutLeftToRight() const { return layoutLeftToRight_; }
    virtual void setLayoutLeftToRight(bool leftToRight) { layoutLeftToRight_ = leftToRight; }
    [[nodiscard]] virtual bool isTextLeftToRight() const { return textLeftToRight_; }
    virtual void setTextLeftToRight(bool leftToRight) { textLeftToRight_ = leftToRight; }

    /// The screen less 50 in each direction, in script units.
    virtual void getMaximumSize(std::uint32_t& width, std::uint32_t& height);
    virtual void getMinimumSize(std::uint32_t& width, std::uint32_t& height);
    virtual void getPreferredSize(std::uint32_t& width, std::uint32_t& height);
    virtual void getWidgetBounds(JqCore::Rect& bounds);
    virtual void getWindowRelativeBounds(JqCore::Rect& bounds);

    [[nodiscard]] virtual bool isActive();
    virtual void setActive(bool active);
    virtual void getBounds(JqCore::Rect& bounds);
    virtual void setBounds(const JqCore::Rect& bounds);
    [[nodiscard]] virtual bool isEnabled();
    virtual void setEnabled(bool enabled);
    virtual JqCore::String& getHelpTip(JqCore::String& out);
    virtual void setHelpTip(const JqCore::String& tip);
    /// The element's image, as its image interface ('Uimg'); null when it has none.
    virtual void setImage(UIImage* image);

    /// Without a back end location and size live in a cache until both are known; then setBounds applies them
    /// at once, and again only when one of them changes.
    virtual void getLocation(std::int32_t& x, std::int32_t& y);
    virtual void setLocation(std::int32_t x, std::int32_t y);
    virtual bool cacheLocation(std::int32_t x, std::int32_t y);
    virtual void getSize(std::uint32_t& width, std::uint32_t& height);
    virtual void setSize(std::uint32_t width, std::uint32_t height);
    virtual bool cacheSize(std::uint32_t width, std::uint32_t height);
    [[nodiscard]] virtual bool isBoundsCacheComplete() const { return (cacheFlags_ & kCacheBoth) == kCacheBoth; }
    virtual void storeBoundsCache(const JqCore::Rect& bounds);

    virtual void getScrollDeltas(double& stepDelta, double& jumpDelta);
    virtual void setScrollDeltas(double stepDelta, double jumpDelta);
    [[nodiscard]] virtual bool getBoolValue();
    virtual void setBoolValue(bool value);
    virtual JqCore::String& getText(JqCore::String& out);
    virtual void setText(const JqCore::String& text);
    virtual JqCore::String& getJustify(JqCore::String& out);
    virtual void setJustify(const JqCore::String& justify);
    virtual void getTextSelection(std::uint32_t& start, std::uint32_t& end);
    virtual void setTextSelection(std::uint32_t start, std::uint32_t end);
    virtual JqCore::String& getTitle(JqCore::String& out);
    virtual void setTitle(const JqCore::String& title);
    virtual void setTitleLayout(JqCore::LiveObject* layout);
    virtual void getValues(double& value, double& minValue, double& maxValue);
    virtual void setValues(double value, double minValue, double maxValue);
    [[nodiscard]] virtual bool isVisible();
    virtual void setVisible(bool visible);
    virtual void notify(const JqCore::String& eventName, const JqCore::Array& args);
    virtual void notify(const JqCore::String& eventName);

    [[nodiscard]] virtual bool canFocus();
    virtual bool moveFocus(bool forward, bool wrap);
    virtual bool moveFocusFrom(UIWidget* fromWidget, bool forward, bool wrap);

    // What the element knows, reached through its widget.
    virtual JqCore::SimpleArray& getChildren(JqCore::SimpleArray& out);
    [[nodiscard]] virtual ElementBase* getParentElement();
    [[nodiscard]] virtual ElementBase* getWindowElement(bool checkAlive);
    virtual void callHandler(const JqCore::String& name);
    virtual void invokeHandler(const JqCore::String& name, const JqCore::Array& args, JqCore::Variant& result);
    virtual void markPropertyChanged(std::uint32_t id);
    /// Stores a value that the widget changed, without writing it back; whether it changed.
    virtual bool setPropertyValue(std::uint32_t id, const JqCore::Variant& value);
    virtual bool pullPropertyChanged(std::uint32_t id);

protected:
    /// Throws the refusal, -36.
    [[noreturn]] static void refuse();

private:
    static constexpr std::uint32_t kCacheLocation = 1;
    static constexpr std::uint32_t kCacheSize = 2;
    static constexpr std::uint32_t kCacheBoth = kCacheLocation | kCacheSize;

    ElementBase* element_;
    UIWidget* front_ = nullptr;
    std::unique_ptr<UIWidget> backEnd_;
    bool valid_ = true;
    JqCore::Rect cache_;
    std::uint32_t cacheFlags_ = 0;
    bool layoutLeftToRight_ = true;
    bool textLeftToRight_ = true;
};

/// A widget of a menu element. The first one made while none lives is the menu system's widget, which menus ask
/// to make, find and resolve their items.
class UIWidgetMenu : public UIWidget {
public:
    explicit UIWidgetMenu(ElementBase* element);
    ~UIWidgetMenu() override;

    /// The menu system's widget, or null while no menu widget lives.
    [[nodiscard]] static UIWidgetMenu* getMenuSystemWidget();

    [[nodiscard]] virtual UIWidget* createMenuWidget(ElementBase* menuElement, const JqCore::String& path);
    [[nodiscard]] virtual int getMenuItemIndex();
    virtual JqCore::String& resolveMenuPath(JqCore::String& out, const JqCore::String& path);
    virtual bool findMenu(const JqCore::String& path, JqCore::String& outName, int& outKind);
    virtual JqCore::String& getMenuPath(JqCore::String& out);
    [[nodiscard]] virtual bool matchesMenuPath(const JqCore::String& key);
    [[nodiscard]] virtual bool isChecked();
    virtual void setChecked(bool checked);
    virtual void setShortcutKey(const KeyState& key);
    /// Called by the menu element on its widget before it lets the widget go.
    virtual void detachMenuItem();
    virtual void showPopup(void* anchor, std::int32_t x, std::int32_t y, std::uint32_t flags) = 0;
    /// Visits every item widget of the menu once; the callback sets its flag and answers true.
    using ItemCallback = bool (*)(UIWidget* item, bool& flag);
    virtual void forEachMenuItem(ItemCallback callback, bool flag, void* a, void* b) = 0;
};

/// The capability interface of `kind`; -33 when the widget has none.
[[nodiscard]] void* requireWidgetInterface(UIWidget& widget, int kind);

/// Hooks of the widget graphics state, which the drawing attributes fill: the state shared by widgets without back
/// end, and the link by which a front's state forwards to its back end's. Null until installed.
struct WidgetGStateHooks {
    UIWidgetGState* (*sharedState)() = nullptr;
    void (*attach)(UIWidgetGState& backEnd, UIWidgetGState& front) = nullptr;
};
[[nodiscard]] WidgetGStateHooks& getWidgetGStateHooks();

} // namespace Velt
