#pragma once

#include "libs/scripting_ui/UIElementInterface.h"

#include "platform/jq/Array.h"
#include "platform/jq/HashTable.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/Rect.h"
#include "platform/jq/SimpleArray.h"
#include "platform/jq/SparseArray.h"
#include "platform/jq/String.h"
#include "platform/jq/Variant.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace JqObjects {
class EventObject;
}

namespace Velt {

class Bounds;
class KeyState;
class UIWidget;

/// Kind flags of elements: what an element is, as its class declares it.
namespace ElementKind {
inline constexpr std::uint32_t kWindow = 0x1;
inline constexpr std::uint32_t kContainer = 0x2;
inline constexpr std::uint32_t kControl = 0x4;
inline constexpr std::uint32_t kNotifyOnShortcut = 0x8;
inline constexpr std::uint32_t kItemList = 0x10;
inline constexpr std::uint32_t kText = 0x40;
inline constexpr std::uint32_t kMnemonic = 0x100;
inline constexpr std::uint32_t kImage = 0x200;
inline constexpr std::uint32_t kGraphics = 0x400;
inline constexpr std::uint32_t kFramed = 0x800;
inline constexpr std::uint32_t kTextSelection = 0x1000;
inline constexpr std::uint32_t kFocusable = 0x8000;
inline constexpr std::uint32_t kBoolValue = 0x10000;
inline constexpr std::uint32_t kValue = 0x20000;
inline constexpr std::uint32_t kBoundedValue = 0x40000;
inline constexpr std::uint32_t kOwnBounds = 0x80000;
inline constexpr std::uint32_t kReadOnlyList = 0x100000;
inline constexpr std::uint32_t kHiddenList = 0x200000;
inline constexpr std::uint32_t kFocusCycling = 0x400000;
} // namespace ElementKind

/// Presence bits of the creation properties.
namespace CreationFlag {
inline constexpr std::uint32_t kName = 1;
inline constexpr std::uint32_t kStyle = 2;
inline constexpr std::uint32_t kTheme = 4;
} // namespace CreationFlag

/// Interface tags that elements answer in getAs.
namespace ElementTag {
inline constexpr std::uint32_t kElement = JqCore::FourCC("M   ");
inline constexpr std::uint32_t kContainer = JqCore::FourCC("M  !");
inline constexpr std::uint32_t kWindow = JqCore::FourCC("M  \"");
inline constexpr std::uint32_t kListItem = JqCore::FourCC("M  -");
inline constexpr std::uint32_t kMenuElement = JqCore::FourCC("M  .");
inline constexpr std::uint32_t kRadioButton = JqCore::FourCC("M  0");
inline constexpr std::uint32_t kWidget = JqCore::FourCC("M  6");
inline constexpr std::uint32_t kNativeObject = JqCore::FourCC("M  7");
inline constexpr std::uint32_t kProxyWindow = JqCore::FourCC("M  8");
inline constexpr std::uint32_t kInterface = JqCore::FourCC("M  9");
} // namespace ElementTag

/// Messages of element types to their observers.
inline constexpr std::uint32_t kMessageElementCreated = JqCore::FourCC("VeCE");
inline constexpr std::uint32_t kMessageElementDestroyed = JqCore::FourCC("VeDE");

/// The base of every element that scripts see: windows, menu elements, controls and containers. It owns the
/// element tree, the store of property values and whether the widget holds each, the link to the platform widget,
/// the creation properties and the rules containers pass on to their children. The properties themselves are
/// served by the property-manager components added to the element.
///
/// The registry operations work on the process-wide tables of element types and widget creators; the application
/// calls them on its prototypes at start-up.
class ElementBase : public JqCore::LiveObject, public UIElementInterface {
public:
    ElementBase(JqCore::String className, JqCore::String type, JqCore::String name, std::uint32_t kindFlags,
                ElementBase* parent, const char* defaultHandlerName, WidgetCreator defaultWidgetCreator);
    ~ElementBase() override;

    /// The element of a live object, or null.
    [[nodiscard]] static ElementBase* from(JqCore::LiveObject* object);
    [[nodiscard]] static ElementBase* from(const JqCore::Variant& value);

    // --- scripting core ---
    int release() override;
    [[nodiscard]] void* getAs(std::uint32_t tag) override;
    [[nodiscard]] const void* getAs(std::uint32_t tag) const override;
    void invalidate() override;
    int createLocal(JqCore::RefPtr<JqCore::LiveObject>& out, const JqCore::String& className, std::uint32_t flags,
                    JqCore::Error* error) override;
    int clone(JqCore::RefPtr<JqCore::LiveObject>& out, JqCore::Error* error) const override;
    [[nodiscard]] bool operator==(const JqCore::LiveObject& other) const override;
    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error = nullptr) override;
    int call(std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error = nullptr) override;
    using JqCore::LiveObject::call;
    using JqCore::LiveObject::get;
    using JqCore::LiveObject::put;
    bool notify(const JqCore::DataMessage& message) override;

    // --- children and types ---
    /// A new child of a registered type, not yet in the tree; its type's observer hears 'VeCE'. Throws 502.
    virtual JqCore::RefPtr<ElementBase> createChild(const JqCore::String& type, const JqCore::Array& args);
    /// Fills the element from a resource block, "{text: 'OK', b: Button {}}", then applies its creation
    /// properties. Throws 19 with the place of the fault.
    virtual int parseResource(const JqCore::String& text, JqCore::Error* error);
    /// Puts args[index] into `id` when it is given; the put's code in `code`.
    virtual bool putArgument(std::uint32_t id, std::size_t index, const JqCore::Array& args, int& code);
    virtual bool putCreationPropertiesArgument(std::size_t index, const JqCore::Array& args);
    virtual void setType(const JqCore::String& type);
    /// Makes the widgets of this element and its subtree and writes every property they lack.
    virtual int createWidgets(JqCore::Error* error);
    /// The prototype that makes children of `type` under this element, or null.
    [[nodiscard]] virtual ElementBase* findChildType(const JqCore::String& type);
    virtual void registerClass(const JqCore::String& className, JqCore::LiveObject* prototype);
    /// Registers `type` for the class `className` under `parentClass` (null: any parent). Throws 2 for a class
    /// without prototype and 516 for a type already registered there.
    virtual void registerType(const JqCore::String& type, const JqCore::String& className, JqCore::Listener* observer,
                              const JqCore::String* parentClass);
    /// Throws 2 for a registration that is absent.
    virtual void unregisterType(const JqCore::String& type, const JqCore::String& className,
                                const JqCore::String* parentClass);
    [[nodiscard]] virtual JqCore::Listener* getTypeObserver();
    /// A new element of this prototype's class.
    virtual JqCore::RefPtr<ElementBase> createElement(ElementBase* parent, const JqCore::String& type,
                                                      const JqCore::Array& args) = 0;
    /// Makes and attaches the widget through the creator of the window's theme. Throws -33 without a creator.
    virtual void createWidget();
    [[nodiscard]] virtual bool hasValidWidget() const;
    virtual void attachWidget(UIWidget* widget);
    virtual void releaseWidget();
    /// Deletes the widget at once, whoever holds the element; the next createWidget makes a new one.
    void deleteWidget();

    // --- callbacks, events and focus: the element's handlers ---
    /// invokeHandler without arguments, result or error object.
    virtual void callHandler(const JqCore::String& name);
    /// Runs the callback `name` (empty: the default handler). A callback that stands for an event type first sends
    /// that event to the listeners; when one of them prevents its default action the callback does not run and the
    /// dispatch's code is answered. Otherwise the callback's code: 24 when the element has no such callback.
    virtual int invokeHandler(const JqCore::String& name, const JqCore::Array& args, JqCore::Variant& result,
                              JqCore::Error* error = nullptr);
    /// Sends `event` to the listeners through the element's script method dispatchEvent; that call's code.
    virtual int dispatchEvent(JqObjects::EventObject& event, JqCore::Variant& result, JqCore::Error* error);
    /// Moves the focus to the next control among the children after `start` (null: from the first, or the last
    /// going backward); whether a control took it.
    virtual bool moveFocus(ElementBase* start, bool forward, bool wrap);
    /// Gives the key to the first shown and enabled descendant whose shortcutKey it is; whether it was handled.
    virtual bool handleShortcutKey(const KeyState& key);

    // --- state ---
    [[nodiscard]] virtual bool isAlive() const { return alive_; }
    [[nodiscard]] virtual std::uint32_t getKindFlags() const { return kindFlags_; }
    virtual void setKindFlags(std::uint32_t flags) { kindFlags_ = flags; }
    [[nodiscard]] virtual std::uint32_t getCreationFlags() const { return creationFlags_; }
    [[nodiscard]] virtual const char* getDefaultHandlerName() const { return defaultHandlerName_; }
    [[nodiscard]] JqCore::HashTable<JqCore::Variant>& getCreationProperties() override { return creation_; }
    [[nodiscard]] virtual ElementBase* getParent() const;
    /// The topmost ancestor when it is a window; with `checkAlive`, null when any ancestor on the way has died.
    [[nodiscard]] virtual ElementBase* getWindow(bool checkAlive);
    [[nodiscard]] virtual bool hasChildren() const { return !children_.isEmpty(); }
    [[nodiscard]] virtual const JqCore::SimpleArray& getChildren() const { return children_; }
    [[nodiscard]] ElementBase* childAt(std::size_t index) const { return children_.getPointer<ElementBase>(index); }
    /// Where the window's child-name manager keeps named children, as dynamic properties.
    [[nodiscard]] JqCore::LiveObject& getNamedChildren() const { return *namedChildren_; }

    // --- geometry ---
    virtual void getBoundsRect(JqCore::Rect& rect);
    virtual void getWindowRelativeBounds(JqCore::Rect& rect);
    /// In script units.
    virtual void getPreferredSize(std::uint32_t& width, std::uint32_t& height);
    virtual void adjustSize(std::uint32_t width, std::uint32_t height, std::uint32_t& outWidth,
                            std::uint32_t& outHeight);
    virtual void getWidgetBounds(JqCore::Rect& rect);
    /// The radio buttons of this element's run among its siblings, in reverse sibling order.
    virtual void getRadioGroup(JqCore::SimpleArray& list);
    using ChildFunction = int (*)(ElementBase& element, ElementBase& child, std::size_t index, void* data);
    virtual int forEachChild(ChildFunction function, void* data);
    /// The valid widget, or null.
    [[nodiscard]] virtual UIWidget* getWidget() const;

    // --- property store ---
    [[nodiscard]] virtual bool isPropertySet(std::uint32_t id);
    /// The current value: computed for the ids the element owns, else stored, else read from the widget.
    virtual void getProperty(std::uint32_t id, JqCore::Variant& out);
    /// Stores `value` when it differs from the current one; answers whether the caller must apply it to the widget
    /// (changed and `apply`).
    virtual bool setProperty(std::uint32_t id, const JqCore::Variant& value, bool apply, bool* changed = nullptr);
    [[nodiscard]] virtual bool isStored(std::uint32_t id) const;
    virtual void setStored(std::uint32_t id, bool stored);
    [[nodiscard]] virtual bool isWidgetSynced(std::uint32_t id) const;
    virtual void setWidgetSynced(std::uint32_t id, bool synced);
    virtual void reapplyProperty(std::uint32_t id);
    virtual void readPropertyFromWidget(std::uint32_t id, JqCore::Variant& out);
    virtual void pullFromWidget(std::uint32_t id);
    virtual bool pullPropertyChanged(std::uint32_t id);
    virtual int syncAllProperties(bool all);
    virtual void markUnsyncedProperties();
    /// Applies the creation properties of the subtree: name, style, theme and the window options.
    virtual int applyCreationProperties();
    /// A copy of a creation property; undefined when `requiredFlag` is given and not among the creation flags.
    virtual void getCreationProperty(JqCore::Variant& out, const JqCore::String& key, std::uint32_t requiredFlag);
    [[nodiscard]] virtual bool isChildTypeRegistered(const JqCore::String& type);
    /// Inserts at `index` in [0, count); any other index appends. The list takes over the caller's reference.
    virtual void insertChild(ElementBase* child, std::ptrdiff_t index);
    virtual void removeChild(ElementBase* child);
    /// The first ancestor value that is defined and differs from `value`.
    virtual bool getInheritedValue(std::uint32_t id, const JqCore::Variant& value, JqCore::Variant& out);
    [[nodiscard]] virtual bool isAncestorOf(const ElementBase* element) const;
    using Predicate = bool (*)(ElementBase& element, void* data);
    [[nodiscard]] virtual ElementBase* searchDescendants(std::uint32_t id, const JqCore::Variant& value,
                                                         Predicate predicate, void* data);
    [[nodiscard]] virtual ElementBase* searchDescendantsByText(const JqCore::String& className,
                                                               const JqCore::String& text, bool byName);
    /// From `index` on, the first child that answers `interfaceId`: its index and itself, and its widget.
    virtual UIWidget* findChildWithInterface(std::uint32_t interfaceId, std::size_t& index, ElementBase*& child);
    virtual int setEnabled(bool enabled, JqCore::Error* error);
    /// "Class {name:value,...}".
    virtual JqCore::String& toSource(JqCore::String& out);
    virtual JqCore::String& appendPropertySource(JqCore::String& out);

    // --- tracing: the element's trace log ---
    // Each writes a line only while the global object logs its category; otherwise it formats nothing.
    virtual void traceLifecycle(const char* what);
    virtual void traceProblem(const JqCore::String& text, bool isError);
    virtual void traceFrameworkEvent(const char* text);
    /// Null text: "handler called".
    virtual void traceHandler(const JqCore::String& callbackName, const char* text);
    virtual void traceEvent(JqObjects::EventObject& event, const char* text);
    /// The code of the lookup of the property's name; nothing is traced when it fails.
    virtual int traceProperty(std::uint32_t id, const JqCore::Variant& value);
    /// "[Class:ADDRESS 'name' W:WIDGET->NATIVE]", the name and widget parts only where there are any.
    virtual JqCore::String& describe(JqCore::String& out);
    [[nodiscard]] virtual bool isSpecial() const { return false; }

    // --- UIElementInterface ---
    [[nodiscard]] JqCore::LiveObject* getLiveObject() override { return this; }
    int createCustomElement(const JqCore::String& className, const JqCore::String& type, std::uint32_t options,
                            JqCore::Listener* observer, JqCore::Error* error) override;
    int registerElementType(const JqCore::String& type, const JqCore::String* parentClass, JqCore::Listener* observer,
                            JqCore::Error* error) override;
    int registerOwnType(const JqCore::String& type, JqCore::Listener* observer, JqCore::Error* error) override;
    int unregisterOwnType(const JqCore::String& type, JqCore::Error* error) override;
    [[nodiscard]] bool isTypeRegistered(const JqCore::String& type, const JqCore::String& parentClass) override;
    [[nodiscard]] JqCore::LiveObject* findPrototype(const JqCore::String& key) override;
    WidgetCreator setWidgetCreator(const JqCore::String& theme, WidgetCreator creator) override;
    [[nodiscard]] WidgetCreator getWidgetCreator(const JqCore::String& theme) override;
    void setReadOnlyProperties(const JqCore::SimpleArray& ids) override;
    void setHiddenProperties(const JqCore::SimpleArray& ids) override;
    void markWidgetOwnedProperties(const JqCore::SimpleArray& ids) override;
    int putProperty(std::uint32_t id, const JqCore::Variant& value) override;
    int setLocation(std::int32_t x, std::int32_t y) override;
    int setSize(std::int32_t width, std::int32_t height) override;
    int enableFocusCycling() override;
    int notifyActivation(bool active) override;
    int setStyleOrTheme(const JqCore::String& key, JqCore::Variant value) override;

    /// Whether the root window's compatibility dictionary turns `name` on.
    [[nodiscard]] static bool isCompatibilityEnabled(const JqCore::String& name);
    /// The first window ever made, which windows set; its invalidation empties the type tables.
    [[nodiscard]] static ElementBase* getRootWindow();
    static void setRootWindow(ElementBase* window);

protected:
    void setCreationFlags(std::uint32_t flags) { creationFlags_ = flags; }
    /// Windows are listed among the root window's children but stand at the top themselves: they keep no parent.
    void clearParentLink() { parent_ = nullptr; }
    /// Windows forget a child that goes as their default, cancel or focus element.
    virtual void forgetWindowChild(ElementBase& child);
    /// A window's activation handling.
    virtual void handleActivation(bool active);
    /// The window options among the creation properties.
    virtual void applyWindowCreationProperties() { }
    /// What an element inherits when no ancestor has a value.
    virtual bool getPlatformInheritedValue(std::uint32_t id, JqCore::Variant& out);
    [[nodiscard]] bool isContainer() const { return (kindFlags_ & ElementKind::kContainer) != 0; }
    [[nodiscard]] bool isNonWindowContainer() const
    {
        return (kindFlags_ & (ElementKind::kWindow | ElementKind::kContainer)) == ElementKind::kContainer;
    }
    [[nodiscard]] bool hasOwnBounds() const { return (kindFlags_ & ElementKind::kOwnBounds) != 0; }
    [[nodiscard]] bool hasStoredValue(std::uint32_t id) const { return values_.contains(id); }

private:
    static constexpr JqCore::SparseArray::Word kStateInWidget = 1;
    static constexpr JqCore::SparseArray::Word kStateUnsynced = 2;
    static constexpr JqCore::SparseArray::Word kStateWidgetOwned = 4;

    [[nodiscard]] JqCore::SparseArray::Word state(std::uint32_t id) const { return state_.get(id); }
    void setStateBits(std::uint32_t id, JqCore::SparseArray::Word bits, bool on);
    [[nodiscard]] bool isHidden(std::uint32_t id) const;
    [[nodiscard]] bool isReadOnly(std::uint32_t id) const;
    /// Writes the value to the widget through the component that serves `id`; whether the widget holds it.
    bool writeToWidget(std::uint32_t id, const JqCore::Variant& value);
    void putDirectionToChildren(std::uint32_t id, const JqCore::Variant& effective);
    void reapplyChildGeometry();
    void hideChildren();
    void showChildren();
    void invalidateStoredElements();
    void releaseChildren();
    void enumerateSyncIds(std::vector<std::uint32_t>& ids, bool withBounds, bool withFrameSize) const;

    bool alive_ = true;
    JqCore::String type_;
    JqCore::String name_;
    ElementBase* parent_;
    UIWidget* widget_ = nullptr;
    JqCore::SimpleArray children_;
    JqCore::RefPtr<Bounds> boundsObject_;
    std::uint32_t kindFlags_;
    JqCore::HashTable<JqCore::Variant> creation_;
    std::uint32_t creationFlags_ = 0;
    const char* defaultHandlerName_;
    JqCore::RefPtr<JqCore::LiveObject> namedChildren_;
    JqCore::SimpleArray visibilitySaved_;
    JqCore::SimpleArray enabledSaved_;
    std::unordered_map<std::uint32_t, JqCore::Variant> values_;
    JqCore::SparseArray state_;
    JqCore::RefPtr<JqCore::LiveComponent> eventTarget_;
    JqCore::SparseArray readOnly_;
    JqCore::SparseArray hidden_;
};

} // namespace Velt
