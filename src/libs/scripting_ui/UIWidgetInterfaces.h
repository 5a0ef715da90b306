#pragma once

#include "libs/scripting_ui/UIWidget.h"

#include "platform/jq/Rect.h"
#include "platform/jq/SimpleArray.h"
#include "platform/jq/String.h"

#include <cstdint>

namespace JqCore {
class LiveObject;
}

namespace Velt {

class ElementBase;

/// The capabilities that a platform widget may offer beyond the common ones, by the kind its getInterface takes.
/// Kind 0 is the platform's drawing interface, which the graphics object and the title layout ask for; kinds 4 and 5
/// have no class here.
namespace WidgetInterfaceKind {
inline constexpr int kDrawing = 0;
inline constexpr int kWindow = 1;
inline constexpr int kList = 2;
inline constexpr int kListItem = 3;
inline constexpr int kTab = 6;
inline constexpr int kSelection = 7;
inline constexpr int kDocument = 8;
} // namespace WidgetInterfaceKind

/// What the capability interfaces share: the owner they were made for and a peer, the interface of the same kind
/// of another widget, to which every operation passes once it is attached. Without a peer an operation runs its
/// default, which mostly refuses with -36. The widget that hands an interface out owns it.
template <class Self, int Kind, class Owner>
class UIWidgetForwardingInterface {
public:
    static constexpr int kKind = Kind;

    explicit UIWidgetForwardingInterface(Owner* owner)
        : owner_(owner)
    {
    }
    UIWidgetForwardingInterface(const UIWidgetForwardingInterface&) = delete;
    UIWidgetForwardingInterface& operator=(const UIWidgetForwardingInterface&) = delete;
    virtual ~UIWidgetForwardingInterface() = default;

    /// From now on calls pass to `other`'s interface of this kind (none when it has none).
    virtual void attach(UIWidget* other);
    [[nodiscard]] virtual Self* getPeer() const { return peer_; }

protected:
    Owner* owner_;
    Self* peer_ = nullptr;
};

/// Window behaviour (kind 1): the window element and its managers tell the widget of default and cancel
/// elements, frame, state, opacity, closing and updates.
///
/// A window widget may have more operations than these, which nothing in the library calls and whose meaning is the
/// application's. They are not declared here: an interface grows as its callers need it, and each would need a name
/// that says what it does, which only the widget that gives it one knows. Their default would only refuse with -36.
class UIWidgetWindowInterface : public UIWidgetForwardingInterface<UIWidgetWindowInterface, 1, UIWidget> {
public:
    using UIWidgetForwardingInterface::UIWidgetForwardingInterface;

    [[nodiscard]] virtual UIWidget* getOwner() const { return owner_; }
    /// The widget of the window's new cancel element, or null.
    virtual void setCancelElement(UIWidget* widget);
    virtual void setDefaultElement(UIWidget* widget);
    virtual void getFrameBounds(JqCore::Rect& bounds);
    virtual void getFrameLocation(std::int32_t& x, std::int32_t& y);
    virtual void setFrameLocation(std::int32_t x, std::int32_t y);
    [[nodiscard]] virtual bool isMaximized();
    virtual void setMaximized(bool maximized);
    [[nodiscard]] virtual bool isMinimized();
    virtual void setMinimized(bool minimized);
    [[nodiscard]] virtual double getOpacity();
    virtual void setOpacity(double opacity);
    /// The script's close, after a dialog's modal result was set.
    virtual void close();
    /// Hides a dialog; what `value` selects is the widget's (the library passes 0).
    virtual void hideDialog(int value);
    virtual void update();
};

/// Tabs, selections and documents (kinds 6, 7 and 8): the library calls nothing of them beyond what every
/// capability offers; the application's widgets give them their own operations.
class UIWidgetTabInterface : public UIWidgetForwardingInterface<UIWidgetTabInterface, 6, UIWidget> {
public:
    using UIWidgetForwardingInterface::UIWidgetForwardingInterface;
    [[nodiscard]] virtual UIWidget* getOwner() const { return owner_; }
};

class UIWidgetSelectionInterface : public UIWidgetForwardingInterface<UIWidgetSelectionInterface, 7, UIWidget> {
public:
    using UIWidgetForwardingInterface::UIWidgetForwardingInterface;
    [[nodiscard]] virtual UIWidget* getOwner() const { return owner_; }
};

class UIWidgetDocumentInterface : public UIWidgetForwardingInterface<UIWidgetDocumentInterface, 8, UIWidget> {
public:
    using UIWidgetForwardingInterface::UIWidgetForwardingInterface;
    [[nodiscard]] virtual UIWidget* getOwner() const { return owner_; }
};

/// A list's handling of its items (kind 2). It keeps the item widgets in insertion order and renumbers the list
/// items' indexes as items come and go; everything that needs the real list (sizes, selection, checks,
/// expansion, revealing) refuses with -36 until a derived list does it. Items are passed as their elements.
///
/// As for windows, a list's operations that nothing here calls, not even through a list item, are left to the lists
/// that have them.
class UIWidgetListInterface {
public:
    static constexpr int kKind = WidgetInterfaceKind::kList;

    UIWidgetListInterface() = default;
    UIWidgetListInterface(const UIWidgetListInterface&) = delete;
    UIWidgetListInterface& operator=(const UIWidgetListInterface&) = delete;
    virtual ~UIWidgetListInterface() = default;

    virtual void getItemSize(std::uint32_t& width, std::uint32_t& height);
    virtual void setItemSize(std::uint32_t width, std::uint32_t height);
    /// Fills `out` with the selected item elements; whether the list lets several be selected.
    virtual bool getSelection(JqCore::SimpleArray& out);
    /// Selects exactly these item elements (none clears the selection); whether the selection changed.
    virtual bool setSelection(const JqCore::SimpleArray& items);

    [[nodiscard]] virtual int getItemCount() const { return itemCount_; }
    /// The item widget at `index` of the insertion order, or null.
    [[nodiscard]] virtual UIWidget* getItem(int index) const;
    /// Counts in an item shown at `index`: the list items at or after it move one down.
    virtual void insertItem(UIWidget* itemWidget, int index);
    /// Takes an item out: the list items after it move one up, and the item's widget is invalidated.
    virtual void removeItem(UIWidget* itemWidget, bool flag);
    /// Every item's element lets its widget go, the last first.
    virtual void removeAllItems();
    /// Scrolls the item into view.
    virtual void revealItem(UIWidget* itemWidget);
    /// What a derived list does once an item was counted in or taken out.
    virtual void itemInserted(UIWidget* itemWidget, int index);
    virtual void itemRemoved(UIWidget* itemWidget, bool flag);

    [[nodiscard]] virtual bool isItemChecked(ElementBase* item);
    virtual void setItemChecked(ElementBase* item, bool checked);
    [[nodiscard]] virtual bool isItemExpanded(ElementBase* item);
    virtual void setItemExpanded(ElementBase* item, bool expanded);
    [[nodiscard]] virtual bool isItemSelected(ElementBase* item);
    virtual void setItemSelected(ElementBase* item, bool selected);
    /// The item element's enabled value; true while it has none.
    [[nodiscard]] virtual bool isItemEnabled(ElementBase* item);
    /// The item's text, image or state changed.
    virtual void itemChanged(ElementBase* item);

protected:
    [[nodiscard]] const JqCore::SimpleArray& items() const { return items_; }

private:
    std::int32_t itemCount_ = 0;
    JqCore::SimpleArray items_;
};

/// A list item's link to its list (kind 3). Its owner is the item's element; the list's widget is the one of the
/// element's parent when the interface is made, so an item is made under its list. Without a peer, checks,
/// expansion and selection are the list's, asked through the list's own interface.
class UIWidgetListItemInterface : public UIWidgetForwardingInterface<UIWidgetListItemInterface, 3, ElementBase> {
public:
    explicit UIWidgetListItemInterface(ElementBase* owner);

    /// Tells the list that the item changed.
    virtual void refresh();
    [[nodiscard]] virtual int getIndex();
    virtual void setIndex(int index);
    [[nodiscard]] virtual bool isChecked();
    virtual void setChecked(bool checked);
    [[nodiscard]] virtual bool isExpanded();
    virtual void setExpanded(bool expanded);
    [[nodiscard]] virtual bool isSelected();
    virtual void setSelected(bool selected);
    virtual void setSubItemImage(JqCore::LiveObject* subItem, JqCore::LiveObject* image);
    virtual void setSubItemText(JqCore::LiveObject* subItem, const JqCore::String& text);

    [[nodiscard]] UIWidget* getListWidget() const { return listWidget_; }

private:
    /// The list's interface; -36 when the list widget has none.
    [[nodiscard]] UIWidgetListInterface& list() const;

    UIWidget* listWidget_;
    std::int32_t index_ = -1;
};

/// The capability of the interface class's kind that `widget` answers; null when it has none or no widget is given.
template <class Interface>
[[nodiscard]] Interface* widgetInterface(UIWidget* widget)
{
    return widget ? static_cast<Interface*>(widget->getInterface(Interface::kKind)) : nullptr;
}

template <class Self, int Kind, class Owner>
void UIWidgetForwardingInterface<Self, Kind, Owner>::attach(UIWidget* other)
{
    peer_ = widgetInterface<Self>(other);
}

} // namespace Velt
