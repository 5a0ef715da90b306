/*
 * Gives the default behaviour of the window, list and list item interfaces. Window and list item
 * calls go to an attached peer first; without one a window call throws, while a list item keeps
 * its own index and passes the rest through list() to its list. The list renumbers its items as
 * they come and go, then calls itemInserted or itemRemoved so that a derived list can react. Its
 * state and selection queries throw until a derived list overrides them, except isItemEnabled,
 * which reads the element.
 */
#include "libs/scripting_ui/UIWidgetInterfaces.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"

#include "platform/jq/Error.h"
#include "platform/jq/Variant.h"

namespace Velt {

namespace {

// Never returns, so callers with a bool or double result need no return statement after it.
[[noreturn]] void refuse()
{
    throw RuntimeError(JqCore::ErrorCode::kRefused);
}

} // namespace

// With a peer each operation is the peer's; without one it runs its default.
#define VELT_TO_PEER(call)                                                                                             \
    if (peer_)                                                                                                         \
        return peer_->call;

// --- window ---

void UIWidgetWindowInterface::setCancelElement(UIWidget* widget)
{
    // The macro returns even for a void call, so refuse() is reached only while peer_ is null.
    VELT_TO_PEER(setCancelElement(widget));
    refuse();
}

void UIWidgetWindowInterface::setDefaultElement(UIWidget* widget)
{
    VELT_TO_PEER(setDefaultElement(widget));
    refuse();
}

void UIWidgetWindowInterface::getFrameBounds(JqCore::Rect& bounds)
{
    VELT_TO_PEER(getFrameBounds(bounds));
    refuse();
}

void UIWidgetWindowInterface::getFrameLocation(std::int32_t& x, std::int32_t& y)
{
    VELT_TO_PEER(getFrameLocation(x, y));
    refuse();
}

void UIWidgetWindowInterface::setFrameLocation(std::int32_t x, std::int32_t y)
{
    VELT_TO_PEER(setFrameLocation(x, y));
    refuse();
}

bool UIWidgetWindowInterface::isMaximized()
{
    VELT_TO_PEER(isMaximized());
    refuse();
}

void UIWidgetWindowInterface::setMaximized(bool maximized)
{
    VELT_TO_PEER(setMaximized(maximized));
    refuse();
}

bool UIWidgetWindowInterface::isMinimized()
{
    VELT_TO_PEER(isMinimized());
    refuse();
}

void UIWidgetWindowInterface::setMinimized(bool minimized)
{
    VELT_TO_PEER(setMinimized(minimized));
    refuse();
}

double UIWidgetWindowInterface::getOpacity()
{
    VELT_TO_PEER(getOpacity());
    refuse();
}

void UIWidgetWindowInterface::setOpacity(double opacity)
{
    VELT_TO_PEER(setOpacity(opacity));
    refuse();
}

void UIWidgetWindowInterface::close()
{
    VELT_TO_PEER(close());
    refuse();
}

void UIWidgetWindowInterface::hideDialog(int value)
{
    VELT_TO_PEER(hideDialog(value));
    refuse();
}

void UIWidgetWindowInterface::update()
{
    VELT_TO_PEER(update());
    refuse();
}

// --- list ---

void UIWidgetListInterface::getItemSize(std::uint32_t&, std::uint32_t&)
{
    // A list has no peer to pass to; only an override in a derived class replaces this default.
    refuse();
}

void UIWidgetListInterface::setItemSize(std::uint32_t, std::uint32_t)
{
    refuse();
}

bool UIWidgetListInterface::getSelection(JqCore::SimpleArray&)
{
    refuse();
}

bool UIWidgetListInterface::setSelection(const JqCore::SimpleArray&)
{
    refuse();
}

// A position in items_ can differ from an item's getIndex(): if A has index 0 and B is then
// inserted at 0, getItem(0) still gives A, whose index is now 1.
UIWidget* UIWidgetListInterface::getItem(int index) const
{
    if (index < 0 || std::size_t(index) >= items_.getLength())
        return nullptr;
    return items_.getPointer<UIWidget>(std::size_t(index));
}

void UIWidgetListInterface::insertItem(UIWidget* itemWidget, int index)
{
    // Appending needs no renumbering. Otherwise the walk runs before the new widget joins items_,
    // so it cannot shift the newcomer: with indexes 0, 1 and 2, inserting at 1 turns 1 into 2 and
    // 2 into 3, leaving 1 free.
    if (index < itemCount_) {
        for (const auto word : items_) {
            // items_ holds plain words, cast back to widget pointers here; a widget without a list
            // item interface is passed over.
            auto* item = widgetInterface<UIWidgetListItemInterface>(reinterpret_cast<UIWidget*>(word));
            if (item && item->getIndex() >= index)
                item->setIndex(item->getIndex() + 1);
        }
    }
    ++itemCount_;
    items_.addPointer(itemWidget);
    // The new item's own index is not set above; the hook receives it once the item is held and
    // counted.
    itemInserted(itemWidget, index);
}

void UIWidgetListInterface::removeItem(UIWidget* itemWidget, bool flag)
{
    if (auto* removed = widgetInterface<UIWidgetListItemInterface>(itemWidget)) {
        const int position = removed->getIndex();
        // Nothing follows the last item: of four, taking out position 3 skips the walk, while
        // taking out position 1 turns 2 into 1 and 3 into 2.
        if (position < itemCount_ - 1) {
            for (const auto word : items_) {
                auto* item = widgetInterface<UIWidgetListItemInterface>(reinterpret_cast<UIWidget*>(word));
                if (item && item->getIndex() >= position)
                    item->setIndex(item->getIndex() - 1);
            }
        }
    }
    // Only an item of this list counts out: the count stays the number of items held.
    if (items_.removePointer(itemWidget))
        --itemCount_;
    // Needs a non-null widget. The hook comes last, when the list no longer holds the item.
    itemWidget->invalidate();
    itemRemoved(itemWidget, flag);
}

void UIWidgetListInterface::removeAllItems()
{
    // Counting down keeps the positions still to visit valid if releasing a widget takes it out of
    // items_.
    for (std::size_t i = items_.getLength(); i-- > 0;) {
        if (ElementBase* element = items_.getPointer<UIWidget>(i)->getElement())
            element->releaseWidget();
    }
}

void UIWidgetListInterface::revealItem(UIWidget*)
{
    refuse();
}

void UIWidgetListInterface::itemInserted(UIWidget*, int) { }

void UIWidgetListInterface::itemRemoved(UIWidget*, bool) { }

bool UIWidgetListInterface::isItemChecked(ElementBase*)
{
    refuse();
}

void UIWidgetListInterface::setItemChecked(ElementBase*, bool)
{
    refuse();
}

bool UIWidgetListInterface::isItemExpanded(ElementBase*)
{
    refuse();
}

void UIWidgetListInterface::setItemExpanded(ElementBase*, bool)
{
    refuse();
}

bool UIWidgetListInterface::isItemSelected(ElementBase*)
{
    refuse();
}

void UIWidgetListInterface::setItemSelected(ElementBase*, bool)
{
    refuse();
}

bool UIWidgetListInterface::isItemEnabled(ElementBase* item)
{
    // Stays undefined for a null item or an unset property, and both then count as enabled.
    JqCore::Variant enabled;
    if (item)
        item->get(kVeProperty_Enabled, enabled);
    return enabled.isUndefined() || enabled.getBool();
}

void UIWidgetListInterface::itemChanged(ElementBase*)
{
    refuse();
}

// --- list item ---

UIWidgetListItemInterface::UIWidgetListItemInterface(ElementBase* owner)
    : UIWidgetForwardingInterface(owner)
{
    // The list widget is looked up only once, here; if the parent has no widget yet, listWidget_
    // stays null and calls that need the list throw.
    ElementBase* list = owner ? owner->getParent() : nullptr;
    listWidget_ = list ? list->getWidget() : nullptr;
}

UIWidgetListInterface& UIWidgetListItemInterface::list() const
{
    // Asked anew on each call, so no interface pointer is kept; a null listWidget_ ends in
    // refuse() too.
    auto* list = widgetInterface<UIWidgetListInterface>(listWidget_);
    if (!list)
        refuse();
    return *list;
}

void UIWidgetListItemInterface::refresh()
{
    VELT_TO_PEER(refresh());
    list().itemChanged(owner_);
}

int UIWidgetListItemInterface::getIndex()
{
    VELT_TO_PEER(getIndex());
    // Reads -1 until setIndex has run without a peer.
    return index_;
}

void UIWidgetListItemInterface::setIndex(int index)
{
    // With a peer the index is stored there and index_ keeps its old value.
    VELT_TO_PEER(setIndex(index));
    index_ = index;
}

bool UIWidgetListItemInterface::isChecked()
{
    VELT_TO_PEER(isChecked());
    return list().isItemChecked(owner_);
}

void UIWidgetListItemInterface::setChecked(bool checked)
{
    VELT_TO_PEER(setChecked(checked));
    list().setItemChecked(owner_, checked);
}

bool UIWidgetListItemInterface::isExpanded()
{
    VELT_TO_PEER(isExpanded());
    return list().isItemExpanded(owner_);
}

void UIWidgetListItemInterface::setExpanded(bool expanded)
{
    VELT_TO_PEER(setExpanded(expanded));
    list().setItemExpanded(owner_, expanded);
}

bool UIWidgetListItemInterface::isSelected()
{
    VELT_TO_PEER(isSelected());
    return list().isItemSelected(owner_);
}

void UIWidgetListItemInterface::setSelected(bool selected)
{
    VELT_TO_PEER(setSelected(selected));
    list().setItemSelected(owner_, selected);
}

void UIWidgetListItemInterface::setSubItemImage(JqCore::LiveObject* subItem, JqCore::LiveObject* image)
{
    VELT_TO_PEER(setSubItemImage(subItem, image));
    // The sub-item and image are not stored here; the list only learns that the item changed.
    refresh();
}

void UIWidgetListItemInterface::setSubItemText(JqCore::LiveObject* subItem, const JqCore::String& text)
{
    VELT_TO_PEER(setSubItemText(subItem, text));
    refresh();
}

} // namespace Velt
