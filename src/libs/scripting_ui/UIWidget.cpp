/*
 * Gives widget operations their defaults and lets a second widget take the work over. With a back
 * end attached, the call is passed on and its answer returned; without one the default runs, which
 * may ask the element, use the cached bounds or throw kRefused. attachTo hands ownership of the
 * back end to its front, and the destructor undoes the link from either side. Location and size
 * set one at a time gather in the cache until setBounds can take both. The menu widgets at the end
 * also track which of them stands for the menu system.
 */
#include "libs/scripting_ui/UIWidget.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/PlatformServices.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UnitScaling.h"

#include "platform/jq/Error.h"
#include "platform/jq/Variant.h"

#include <algorithm>

namespace Velt {

namespace Code = JqCore::ErrorCode;

// Each operation either forwards to the back end or runs its default.
#define VELT_FORWARD(call)                                                                                             \
    if (backEnd_)                                                                                                      \
        return backEnd_->call;

WidgetGStateHooks& getWidgetGStateHooks()
{
    static WidgetGStateHooks hooks;
    return hooks;
}

UIWidget::UIWidget(ElementBase* element)
    : element_(element)
{
}

// Either end of a pair may go first. A dying front clears its back end's front_ before deleting
// it, so that the back end's destructor does not touch the front again. A back end deleted on its
// own makes the front let go without deleting, as the front would otherwise delete it a second
// time; the front then runs on its defaults.
UIWidget::~UIWidget()
{
    if (backEnd_)
        backEnd_->front_ = nullptr;
    backEnd_.reset();
    if (front_ && front_->backEnd_.get() == this)
        (void)front_->backEnd_.release();
}

// Always throws, which is why methods with a result can end in this call without a return.
void UIWidget::refuse()
{
    throw RuntimeError(Code::kRefused);
}

// Makes this widget the back end of front, which owns it from here on and deletes it, so it must
// live on the heap and have no other owner.
void UIWidget::attachTo(UIWidget* front)
{
    front_ = front;
    front->backEnd_.reset(this);
    ElementBase* element = getElement();
    if (element && element->getWidget())
        element->attachWidget(front);
    UIWidgetGState* frontState = front->getGState();
    UIWidgetGState* ownState = getGState();
    // A front without a state of its own forwards getGState to this widget, so the two are equal
    // and there is nothing to link. The hook may be unset.
    if (frontState != ownState && frontState && ownState) {
        if (auto attach = getWidgetGStateHooks().attach)
            attach(*ownState, *frontState);
    }
}

bool UIWidget::isValid() const
{
    VELT_FORWARD(isValid());
    return valid_;
}

void UIWidget::invalidate()
{
    VELT_FORWARD(invalidate());
    valid_ = false;
}

ElementBase* UIWidget::getElement() const
{
    VELT_FORWARD(getElement());
    return element_;
}

UIWidgetGState* UIWidget::getGState()
{
    VELT_FORWARD(getGState());
    auto shared = getWidgetGStateHooks().sharedState;
    return shared ? shared() : nullptr;
}

void* UIWidget::getNativeObject() const
{
    VELT_FORWARD(getNativeObject());
    return nullptr;
}

void* UIWidget::getInterface(int kind)
{
    VELT_FORWARD(getInterface(kind));
    return nullptr;
}

void UIWidget::getMaximumSize(std::uint32_t& width, std::uint32_t& height)
{
    VELT_FORWARD(getMaximumSize(width, height));
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;
    if (Factory* factory = Factory::getFactory(); factory && factory->getPlatformServices())
        factory->getPlatformServices()->getScreenSize(screenWidth, screenHeight);
    // The margin comes off before scaling: a screen of 1920 by 1080 gives 1870 by 1030 where
    // logical units equal screen units.
    const IntPoint scaled = toLogicalUnits(IntPoint{screenWidth - 50, screenHeight - 50});
    // Without a factory or services the screen counts as 0 by 0 and the margin makes it negative.
    // It has to stop at 0, since -50 cast to unsigned would become 4294967246.
    width = std::uint32_t(std::max(scaled.x, 0));
    height = std::uint32_t(std::max(scaled.y, 0));
}

void UIWidget::getMinimumSize(std::uint32_t& width, std::uint32_t& height)
{
    VELT_FORWARD(getMinimumSize(width, height));
    width = 0;
    height = 0;
}

// Here and in the methods below that end in refuse, a widget without a back end must supply its
// own version or the call throws.
void UIWidget::getPreferredSize(std::uint32_t& width, std::uint32_t& height)
{
    VELT_FORWARD(getPreferredSize(width, height));
    refuse();
}

void UIWidget::getWidgetBounds(JqCore::Rect& bounds)
{
    VELT_FORWARD(getWidgetBounds(bounds));
    refuse();
}

void UIWidget::getWindowRelativeBounds(JqCore::Rect& bounds)
{
    VELT_FORWARD(getWindowRelativeBounds(bounds));
    refuse();
}

bool UIWidget::isActive()
{
    VELT_FORWARD(isActive());
    refuse();
}

void UIWidget::setActive(bool active)
{
    VELT_FORWARD(setActive(active));
    refuse();
}

void UIWidget::getBounds(JqCore::Rect& bounds)
{
    VELT_FORWARD(getBounds(bounds));
    refuse();
}

void UIWidget::setBounds(const JqCore::Rect& bounds)
{
    VELT_FORWARD(setBounds(bounds));
    refuse();
}

bool UIWidget::isEnabled()
{
    VELT_FORWARD(isEnabled());
    refuse();
}

void UIWidget::setEnabled(bool enabled)
{
    VELT_FORWARD(setEnabled(enabled));
    refuse();
}

JqCore::String& UIWidget::getHelpTip(JqCore::String& out)
{
    VELT_FORWARD(getHelpTip(out));
    refuse();
}

void UIWidget::setHelpTip(const JqCore::String& tip)
{
    VELT_FORWARD(setHelpTip(tip));
    refuse();
}

void UIWidget::setImage(UIImage* image)
{
    VELT_FORWARD(setImage(image));
    refuse();
}

void UIWidget::getLocation(std::int32_t& x, std::int32_t& y)
{
    VELT_FORWARD(getLocation(x, y));
    JqCore::Rect bounds;
    getBounds(bounds);
    // A cache with only one half set still waits for the other, so measured bounds do not
    // overwrite it.
    if (isBoundsCacheComplete())
        storeBoundsCache(bounds);
    x = std::int32_t(bounds.left);
    y = std::int32_t(bounds.top);
}

void UIWidget::setLocation(std::int32_t x, std::int32_t y)
{
    VELT_FORWARD(setLocation(x, y));
    // Nothing is sent for an unchanged location or while the size is still missing; the setSize
    // that completes the cache then sends both in one setBounds.
    if (cacheLocation(x, y) && isBoundsCacheComplete())
        setBounds(cache_);
}

// Moves the cached rectangle and keeps its size: from left 0, top 0, right 300, bottom 200, a move
// to 10, 20 gives 10, 20, 310, 220. False means nothing changed.
bool UIWidget::cacheLocation(std::int32_t x, std::int32_t y)
{
    if ((cacheFlags_ & kCacheLocation) && cache_.left == double(x) && cache_.top == double(y))
        return false;
    const double width = cache_.width();
    const double height = cache_.height();
    cache_ = {double(x), double(y), double(x) + width, double(y) + height};
    cacheFlags_ |= kCacheLocation;
    return true;
}

void UIWidget::getSize(std::uint32_t& width, std::uint32_t& height)
{
    VELT_FORWARD(getSize(width, height));
    JqCore::Rect bounds;
    getBounds(bounds);
    if (isBoundsCacheComplete())
        storeBoundsCache(bounds);
    width = std::uint32_t(bounds.width());
    height = std::uint32_t(bounds.height());
}

void UIWidget::setSize(std::uint32_t width, std::uint32_t height)
{
    VELT_FORWARD(setSize(width, height));
    if (cacheSize(width, height) && isBoundsCacheComplete())
        setBounds(cache_);
}

bool UIWidget::cacheSize(std::uint32_t width, std::uint32_t height)
{
    // Only a complete cache can answer that nothing changed; with the location missing, a repeated
    // size counts as new.
    if ((cacheFlags_ & kCacheBoth) == kCacheBoth && cache_.width() == double(width)
        && cache_.height() == double(height))
        return false;
    cacheFlags_ |= kCacheSize;
    cache_.right = cache_.left + double(width);
    cache_.bottom = cache_.top + double(height);
    return true;
}

void UIWidget::storeBoundsCache(const JqCore::Rect& bounds)
{
    cache_ = bounds;
    cacheFlags_ = kCacheBoth;
}

void UIWidget::getScrollDeltas(double& stepDelta, double& jumpDelta)
{
    VELT_FORWARD(getScrollDeltas(stepDelta, jumpDelta));
    refuse();
}

void UIWidget::setScrollDeltas(double stepDelta, double jumpDelta)
{
    VELT_FORWARD(setScrollDeltas(stepDelta, jumpDelta));
    refuse();
}

bool UIWidget::getBoolValue()
{
    VELT_FORWARD(getBoolValue());
    refuse();
}

void UIWidget::setBoolValue(bool value)
{
    VELT_FORWARD(setBoolValue(value));
    refuse();
}

JqCore::String& UIWidget::getText(JqCore::String& out)
{
    VELT_FORWARD(getText(out));
    refuse();
}

void UIWidget::setText(const JqCore::String& text)
{
    VELT_FORWARD(setText(text));
    refuse();
}

JqCore::String& UIWidget::getJustify(JqCore::String& out)
{
    VELT_FORWARD(getJustify(out));
    refuse();
}

void UIWidget::setJustify(const JqCore::String& justify)
{
    VELT_FORWARD(setJustify(justify));
    refuse();
}

void UIWidget::getTextSelection(std::uint32_t& start, std::uint32_t& end)
{
    VELT_FORWARD(getTextSelection(start, end));
    refuse();
}

void UIWidget::setTextSelection(std::uint32_t start, std::uint32_t end)
{
    VELT_FORWARD(setTextSelection(start, end));
    refuse();
}

JqCore::String& UIWidget::getTitle(JqCore::String& out)
{
    VELT_FORWARD(getTitle(out));
    refuse();
}

void UIWidget::setTitle(const JqCore::String& title)
{
    VELT_FORWARD(setTitle(title));
    refuse();
}

// Without a back end the layout is dropped silently, where the neighbouring setters refuse.
void UIWidget::setTitleLayout(JqCore::LiveObject* layout)
{
    VELT_FORWARD(setTitleLayout(layout));
}

void UIWidget::getValues(double& value, double& minValue, double& maxValue)
{
    VELT_FORWARD(getValues(value, minValue, maxValue));
    refuse();
}

void UIWidget::setValues(double value, double minValue, double maxValue)
{
    VELT_FORWARD(setValues(value, minValue, maxValue));
    refuse();
}

bool UIWidget::isVisible()
{
    VELT_FORWARD(isVisible());
    refuse();
}

void UIWidget::setVisible(bool visible)
{
    VELT_FORWARD(setVisible(visible));
    refuse();
}

void UIWidget::notify(const JqCore::String& eventName, const JqCore::Array& args)
{
    VELT_FORWARD(notify(eventName, args));
    refuse();
}

void UIWidget::notify(const JqCore::String& eventName)
{
    VELT_FORWARD(notify(eventName));
    notify(eventName, JqCore::Array());
}

bool UIWidget::canFocus()
{
    VELT_FORWARD(canFocus());
    ElementBase* element = getElement();
    // Tested first because isEnabled and isVisible may throw kRefused; a widget whose element is
    // not focusable answers false without reaching them.
    if (!element || !(element->getKindFlags() & ElementKind::kFocusable))
        return false;
    return isEnabled() && isVisible();
}

// Asks the parent to move on from this element. moveFocusFrom below asks this widget's own element
// instead, starting from the given widget's element or from null.
bool UIWidget::moveFocus(bool forward, bool wrap)
{
    VELT_FORWARD(moveFocus(forward, wrap));
    ElementBase* element = getElement();
    ElementBase* parent = element ? element->getParent() : nullptr;
    return parent && parent->moveFocus(element, forward, wrap);
}

bool UIWidget::moveFocusFrom(UIWidget* fromWidget, bool forward, bool wrap)
{
    VELT_FORWARD(moveFocusFrom(fromWidget, forward, wrap));
    ElementBase* start = fromWidget ? fromWidget->getElement() : nullptr;
    ElementBase* element = getElement();
    return element && element->moveFocus(start, forward, wrap);
}

JqCore::SimpleArray& UIWidget::getChildren(JqCore::SimpleArray& out)
{
    VELT_FORWARD(getChildren(out));
    // From here to the end of the class the defaults use the element without a null test, so a
    // widget with neither back end nor element must not get these calls.
    out = getElement()->getChildren();
    return out;
}

ElementBase* UIWidget::getParentElement()
{
    VELT_FORWARD(getParentElement());
    return getElement()->getParent();
}

ElementBase* UIWidget::getWindowElement(bool checkAlive)
{
    VELT_FORWARD(getWindowElement(checkAlive));
    return getElement()->getWindow(checkAlive);
}

void UIWidget::callHandler(const JqCore::String& name)
{
    VELT_FORWARD(callHandler(name));
    getElement()->callHandler(name);
}

void UIWidget::invokeHandler(const JqCore::String& name, const JqCore::Array& args, JqCore::Variant& result)
{
    if (backEnd_) {
        backEnd_->invokeHandler(name, args, result);
        return;
    }
    getElement()->invokeHandler(name, args, result);
}

void UIWidget::markPropertyChanged(std::uint32_t id)
{
    VELT_FORWARD(markPropertyChanged(id));
    getElement()->setStored(id, false);
}

bool UIWidget::setPropertyValue(std::uint32_t id, const JqCore::Variant& value)
{
    VELT_FORWARD(setPropertyValue(id, value));
    bool changed = false;
    getElement()->setProperty(id, value, false, &changed);
    return changed;
}

bool UIWidget::pullPropertyChanged(std::uint32_t id)
{
    VELT_FORWARD(pullPropertyChanged(id));
    return getElement()->pullPropertyChanged(id);
}

#undef VELT_FORWARD

// --- menus ---

namespace {
// The menu widget made while no other was alive. If A and B are made, A is chosen; when A goes,
// the pointer is null and a new C does not take over, as the count is still above 0. Only after
// all are gone does the next one become it.
UIWidgetMenu* menuSystemWidget = nullptr;
long menuWidgetCount = 0;
} // namespace

UIWidgetMenu::UIWidgetMenu(ElementBase* element)
    : UIWidget(element)
{
    if (menuWidgetCount++ == 0)
        menuSystemWidget = this;
}

UIWidgetMenu::~UIWidgetMenu()
{
    // The menu system's widget may go before others whose elements scripts still hold: none answers then.
    if (--menuWidgetCount == 0 || menuSystemWidget == this)
        menuSystemWidget = nullptr;
}

UIWidgetMenu* UIWidgetMenu::getMenuSystemWidget()
{
    return menuSystemWidget;
}

UIWidget* UIWidgetMenu::createMenuWidget(ElementBase*, const JqCore::String&)
{
    return nullptr;
}

int UIWidgetMenu::getMenuItemIndex()
{
    refuse();
}

JqCore::String& UIWidgetMenu::resolveMenuPath(JqCore::String& out, const JqCore::String& path)
{
    out = path;
    return out;
}

bool UIWidgetMenu::findMenu(const JqCore::String&, JqCore::String&, int&)
{
    return false;
}

JqCore::String& UIWidgetMenu::getMenuPath(JqCore::String& out)
{
    out = JqCore::String();
    return out;
}

bool UIWidgetMenu::matchesMenuPath(const JqCore::String&)
{
    return false;
}

bool UIWidgetMenu::isChecked()
{
    refuse();
}

void UIWidgetMenu::setChecked(bool)
{
    refuse();
}

// The key is accepted and dropped, where setChecked refuses.
void UIWidgetMenu::setShortcutKey(const KeyState&) { }

void UIWidgetMenu::detachMenuItem() { }

// Turns a missing interface into kMissingObject, so the result is never null; the caller must cast
// it to the type that belongs to the kind asked for.
void* requireWidgetInterface(UIWidget& widget, int kind)
{
    void* capability = widget.getInterface(kind);
    if (!capability)
        throw RuntimeError(Code::kMissingObject);
    return capability;
}

} // namespace Velt
