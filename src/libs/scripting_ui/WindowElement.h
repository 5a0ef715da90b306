#pragma once

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/UIElementProperties.h"

#include "platform/jq/LiveComponent.h"
#include "platform/jq/Refcountable.h"
#include "platform/jq/Variant.h"

#include <cstdint>

namespace Velt {

/// Kind flags of windows: top level, container, graphics, framed, focus cycling.
inline constexpr std::uint32_t kWindowKindFlags = ElementKind::kWindow | ElementKind::kContainer
                                                  | ElementKind::kGraphics | ElementKind::kFramed
                                                  | ElementKind::kFocusCycling;

/// The window options among the creation properties.
namespace WindowCreationFlag {
inline constexpr std::uint32_t kBorderless = 16;
inline constexpr std::uint32_t kCloseButton = 32;
inline constexpr std::uint32_t kCloseOnKey = 64;
inline constexpr std::uint32_t kIndependent = 128;
inline constexpr std::uint32_t kMaximizeButton = 0x100;
inline constexpr std::uint32_t kMinimizeButton = 0x200;
inline constexpr std::uint32_t kResizeable = 0x400;
} // namespace WindowCreationFlag

/// The class functions of Window (find, alert and so on), which another part of the library makes and installs
/// when it is linked in; windows go without them until then.
struct WindowComponentMakers {
    JqCore::RefPtr<JqCore::LiveComponent> (*makeGlobalFunctions)() = nullptr;
};
[[nodiscard]] WindowComponentMakers& getWindowComponentMakers();

/// What every top-level element adds to the element base: whether it is a dialog, its default, cancel and focus
/// elements, the centring it owes its first show, and the result of its modal run. The first one ever made is the
/// root window, the Window prototype; every later one is listed among the root's children.
class WindowElementBase : public ElementBase {
public:
    WindowElementBase(JqCore::String type, JqCore::String name, std::uint32_t kindFlags, const char* defaultHandlerName,
                      const char* defaultButtonName, const char* cancelButtonName, WidgetCreator widgetCreator);
    ~WindowElementBase() override;

    /// The windows alive now.
    [[nodiscard]] static int windowCount();
    /// The dialog whose modal loop runs, or null.
    [[nodiscard]] static WindowElementBase* currentModalDialog();

    [[nodiscard]] void* getAs(std::uint32_t tag) override;
    using ElementBase::getAs;
    int initialize(const JqCore::Array& args, JqCore::Error* error) override;
    using ElementBase::initialize;
    /// A window's name also names it among the root's children.
    bool setProperty(std::uint32_t id, const JqCore::Variant& value, bool apply, bool* changed = nullptr) override;
    void setType(const JqCore::String& type) override;
    /// Windows are never children: throws -33.
    JqCore::RefPtr<ElementBase> createElement(ElementBase* parent, const JqCore::String& type,
                                              const JqCore::Array& args) override;
    /// Makes the window's own widget only.
    int createWidgets(JqCore::Error* error) override;

    /// Picks the default and cancel buttons, lays the window out, writes its properties to the widgets and centres
    /// it when that is owed; the first failing code.
    virtual int prepareLayout(JqCore::Error* error);
    /// A dialog without default or cancel element takes the button of that name, else the one of that text.
    virtual void pickDefaultAndCancel();
    /// Runs the layout; a window without bounds takes its preferred size, and without location it is centred.
    virtual int layoutWindow(JqCore::Error* error);
    virtual int centerIfPending(JqCore::Error* error);
    virtual void setCenterPending(const JqCore::Variant& argument);
    [[nodiscard]] virtual bool isDialog() const { return isDialog_; }
    [[nodiscard]] virtual bool hasDefaultAndCancel();
    virtual void setDefaultElement(ElementBase* element) = 0;
    [[nodiscard]] virtual ElementBase* getDefaultElement() const { return defaultElement_; }
    virtual void setCancelElement(ElementBase* element) = 0;
    [[nodiscard]] virtual ElementBase* getCancelElement() const { return cancelElement_; }
    virtual void setFocusElement(ElementBase* element) { focusElement_ = element; }
    [[nodiscard]] virtual ElementBase* getFocusElement() const { return focusElement_; }
    [[nodiscard]] virtual std::int32_t getModalResult() const { return modalResult_; }
    virtual void setModalResult(std::int32_t value) { modalResult_ = value; }
    /// Drops `element` and its descendants as default, cancel and focus element.
    virtual void forgetElement(ElementBase* element);
    /// A type followed by text that is no resource specification: 19.
    virtual int parseWindowSpecText(const JqCore::String& text);

    /// Runs a window's show as its display manager's show method does: prepares it, calls onShow and makes it
    /// visible; a dialog runs its modal loop there and the result is its modal result. 24 for an element that is no
    /// script window.
    static int show(ElementBase& element, JqCore::Variant& result, JqCore::Error* error);
    static int hide(ElementBase& element, JqCore::Variant& result, JqCore::Error* error);

protected:
    void storeDefaultElement(ElementBase* element) { defaultElement_ = element; }
    void storeCancelElement(ElementBase* element) { cancelElement_ = element; }
    void forgetWindowChild(ElementBase& child) override { forgetElement(&child); }
    void applyWindowCreationProperties() override;
    /// The setting up that initialize does before the widgets are made; throws RuntimeError.
    void initializeFromArguments(const JqCore::Array& args, JqCore::Error* error);

private:
    /// Registers the window's name with the root window that lists it.
    void nameInRoot();

    bool isDialog_ = false;
    const char* defaultButtonName_;
    const char* cancelButtonName_;
    ElementBase* defaultElement_ = nullptr;
    ElementBase* cancelElement_ = nullptr;
    ElementBase* focusElement_ = nullptr;
    bool centerPending_ = false;
    JqCore::Variant centerArgument_;
    std::int32_t modalResult_ = 0;
    JqCore::RefPtr<JqCore::LiveComponent> globalFunctions_;
};

/// The script class "Window", of the types "dialog", "palette" and "window".
class WindowElement : public WindowElementBase {
public:
    /// The Window prototype: registers the class and its three types and gives the class its widget creator.
    explicit WindowElement(WidgetCreator widgetCreator);
    /// A new window, as clone makes it.
    WindowElement();
    ~WindowElement() override;

    [[nodiscard]] void* getAs(std::uint32_t tag) override;
    using ElementBase::getAs;
    int clone(JqCore::RefPtr<JqCore::LiveObject>& out, JqCore::Error* error) const override;
    int initialize(const JqCore::Array& args, JqCore::Error* error) override;
    using ElementBase::initialize;
    void removeChild(ElementBase* child) override;
    bool getInheritedValue(std::uint32_t id, const JqCore::Variant& value, JqCore::Variant& out) override;
    void setDefaultElement(ElementBase* element) override;
    void setCancelElement(ElementBase* element) override;
    /// The preparation of the first show, which a dialog repeats after each of its modal runs.
    int prepareLayout(JqCore::Error* error) override;

    /// Deletes the window's widget and those of its elements; the next show makes them anew.
    virtual void destroyWidget();

    [[nodiscard]] bool areWidgetsCreated() const { return widgetsCreated_; }
    [[nodiscard]] bool isPrepared() const { return prepared_; }

protected:
    /// The widget became active or inactive (notifyActivation): onActivate or onDeactivate runs, and an active
    /// window gives the focus to its focus element.
    void handleActivation(bool active) override;
    /// The widgets of the window and its elements, with error 1 "Unable to create Window" on failure.
    int createAllWidgets(JqCore::Error* error);

private:
    void attachComponents();
    void detachComponents();

    bool widgetsCreated_ = false;
    bool prepared_ = false;
    JqCore::RefPtr<UIElementProperties> childNames_;
};

/// A window that the application already has, or one of its workspaces, as scripts see it: type "application",
/// its geometry and state read from the host window and kept there.
class ProxyWindowElement : public WindowElement {
public:
    explicit ProxyWindowElement(JqCore::LiveObject* workspace);

    [[nodiscard]] void* getAs(std::uint32_t tag) override;
    using ElementBase::getAs;
    [[nodiscard]] JqCore::String getClassName() const override { return className_; }
    /// A proxy runs no script callbacks: 0, result undefined.
    int invokeHandler(const JqCore::String& name, const JqCore::Array& args, JqCore::Variant& result,
                      JqCore::Error* error) override;
    [[nodiscard]] bool isChildTypeRegistered(const JqCore::String& type) override;

    /// The proxy of the application's window `nativeHandle`: the one made before, or a new one whose widget
    /// `widgetFactory` makes. Null, with the error pushed, when there is no handle or no widget (-33).
    using ProxyWidgetFactory = UIWidget* (*)(ProxyWindowElement* proxy, void* nativeHandle);
    [[nodiscard]] static JqCore::RefPtr<ProxyWindowElement> findOrMake(JqCore::LiveObject* workspace,
                                                                       void* nativeHandle,
                                                                       ProxyWidgetFactory widgetFactory,
                                                                       JqCore::Error* error);

private:
    JqCore::String className_;
    JqCore::LiveObject* workspace_;
};

} // namespace Velt
