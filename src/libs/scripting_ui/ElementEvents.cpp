// The element's callbacks and events, its trace lines and the keyboard services of containers: moving the focus
// to the next control and handing a shortcut key to the control it belongs to.

#include "libs/scripting_ui/ElementBase.h"

#include "libs/scripting_ui/KeyState.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/VeEventObject.h"
#include "libs/scripting_ui/VeEventTarget.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/Error.h"

#include <cstdint>

namespace Velt {

namespace {

using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;

/// The trace categories of the global object's log.
namespace TraceMask {
inline constexpr std::uint32_t kWarning = 2;
inline constexpr std::uint32_t kError = 4;
inline constexpr std::uint32_t kLifecycle = 8;
inline constexpr std::uint32_t kProperty = 16;
inline constexpr std::uint32_t kHandler = 32;
inline constexpr std::uint32_t kFrameworkEvent = 64;
} // namespace TraceMask

/// A property value longer than this is traced as its head and its tail.
constexpr std::size_t kLongestTracedValue = 100;
constexpr std::size_t kTracedHead = 30;
constexpr std::size_t kTracedTail = 60;
/// The script names of declared members.
constexpr std::uint32_t kScriptNameMask = 0x10000;

VeltBase* traceLog(std::uint32_t mask)
{
    VeltBase* global = VeltBase::getInstance();
    return global && global->isLogging(mask) ? global : nullptr;
}

String text(const char* value)
{
    return value ? String(value) : String();
}

bool canTakeFocus(ElementBase& element)
{
    UIWidget* widget = element.getWidget();
    return widget && widget->canFocus();
}

bool activate(ElementBase& element)
{
    return element.put(kVeProperty_Active, Variant(true)) == 0;
}

} // namespace

// --- callbacks and events ---

void ElementBase::callHandler(const String& name)
{
    Variant ignored;
    invokeHandler(name, Array(), ignored, nullptr);
}

int ElementBase::invokeHandler(const String& name, const Array& args, Variant& result, JqCore::Error* error)
{
    const String callback = name.isEmpty() && defaultHandlerName_ ? String(defaultHandlerName_) : name;
    String eventType;
    if (!name.isEmpty() && VeEventTarget::eventTypeForCallback(name, eventType)) {
        const RefPtr<JqCore::LiveObject> keep(this);
        auto event = RefPtr<VeUIEventObject>::make(eventType, true, true, true,
                                                   Variant(static_cast<JqCore::LiveObject*>(this)), 0);
        Variant dispatched;
        const int code = dispatchEvent(*event, dispatched, error);
        const bool prevented = event->isDefaultPrevented();
        event->invalidate();
        if (prevented)
            return code;
    }
    traceHandler(callback, nullptr);
    const int code = invoke(callback, args, result, error);
    traceHandler(callback, code == 0 ? "handled" : "not handled");
    return code;
}

int ElementBase::dispatchEvent(JqObjects::EventObject& event, Variant& result, JqCore::Error* error)
{
    traceEvent(event, nullptr);
    const int code = JqCore::LiveObject::call(String(u"dispatchEvent"),
                                              Array{Variant(static_cast<JqCore::LiveObject*>(&event))}, result, error);
    if (event.isDefaultPrevented())
        traceEvent(event, "default handling prevented by EventHandler");
    return code;
}

// --- keyboard navigation ---

bool ElementBase::moveFocus(ElementBase* from, bool forward, bool wrap)
{
    const std::ptrdiff_t count = std::ptrdiff_t(children_.getLength());
    if (!isContainer() || count == 0)
        return false;
    const bool cycling = (kindFlags_ & ElementKind::kFocusCycling) != 0;
    if (cycling)
        wrap = false;
    const std::ptrdiff_t step = forward ? 1 : -1;
    const std::ptrdiff_t fromIndex = from ? children_.findPointer(from) : -1;
    const bool hasFrom = from && fromIndex >= 0;

    std::ptrdiff_t index = hasFrom ? fromIndex + step : (forward ? 0 : count - 1);
    if (cycling && (index < 0 || index >= count))
        index = forward ? 0 : count - 1;
    const std::ptrdiff_t end = cycling && hasFrom ? fromIndex : (forward ? count : -1);

    bool moved = false;
    // A cycling container visits every other child once, going round its ends.
    for (std::ptrdiff_t visited = 0; index != end && visited < count; ++visited) {
        if (!cycling && (index < 0 || index >= count))
            break;
        ElementBase* child = childAt(std::size_t(index));
        if (child->isContainer())
            moved = child->moveFocus(nullptr, forward, false);
        else if ((child->getKindFlags() & ElementKind::kControl) && canTakeFocus(*child))
            moved = activate(*child);
        if (moved)
            return true;
        index += step;
        if (cycling)
            index = (index + count) % count;
    }

    if (wrap && getParent()) {
        if (UIWidget* widget = getWidget())
            return widget->moveFocus(forward, wrap);
        return getParent()->moveFocus(this, forward, wrap);
    }
    // Nothing after `from` in a cycling group: start again at its first (or last) child.
    if (cycling && hasFrom)
        return moveFocus(nullptr, forward, false);
    return false;
}

bool ElementBase::handleShortcutKey(const KeyState& key)
{
    String shortcut;
    key.getShortcutText(shortcut, false);
    struct Usable {
        /// A control is visible only while what holds it is: one on a tab page out of sight, whose own widget
        /// still says it is visible, would otherwise take the key from a shown control later in the window.
        static bool test(ElementBase& element, void* searcher)
        {
            UIWidget* widget = element.getWidget();
            if (!widget || !widget->isEnabled() || !widget->isVisible())
                return false;
            for (ElementBase* holder = element.getParent(); holder && holder != searcher;
                 holder = holder->getParent()) {
                if (UIWidget* holding = holder->getWidget(); holding && !holding->isVisible())
                    return false;
            }
            return true;
        }
    };
    ElementBase* target = searchDescendants(kVeProperty_ShortcutKey, Variant(shortcut), &Usable::test, this);
    if (!target)
        return false;

    const RefPtr<JqCore::LiveObject> keep(target);
    Variant ignored;
    int code = target->invokeHandler(String(u"onShortcutKey"), Array(), ignored, nullptr);
    if (code == JqCore::ErrorCode::kNoSuchMethod) {
        bool reached = false;
        if ((target->getKindFlags() & ElementKind::kControl) && canTakeFocus(*target)) {
            reached = activate(*target);
        } else if (ElementBase* parent = target->getParent()) {
            reached = parent->moveFocus(target, true, true);
        }
        if (!reached)
            return false;
        code = 0;
        if (target->getKindFlags() & ElementKind::kNotifyOnShortcut)
            code = target->call(kVeProperty_Notify, Array(), ignored);
    }
    return code == 0;
}

// --- tracing ---

String& ElementBase::describe(String& out)
{
    const String identity =
        String::print("%ls:%lX", getClassName(), static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(this)));
    const String name = name_.isEmpty() ? String() : String::print(" '%ls'", name_);
    String widget;
    if (hasValidWidget()) {
        widget =
            String::print(" W:%lX->%lX", static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(widget_)),
                          static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(widget_->getNativeObject())));
    }
    out = String::print("[%ls%ls%ls]", identity, name, widget);
    return out;
}

void ElementBase::traceLifecycle(const char* what)
{
    VeltBase* log = traceLog(TraceMask::kLifecycle);
    if (!log)
        return;
    String description;
    log->log(TraceMask::kLifecycle, String::print("%ls %s", describe(description), what ? what : ""));
}

void ElementBase::traceProblem(const String& problem, bool isError)
{
    const std::uint32_t mask = isError ? TraceMask::kError : TraceMask::kWarning;
    VeltBase* log = traceLog(mask);
    if (!log)
        return;
    String description;
    log->log(mask, String::print("%s: %ls %ls", isError ? "Error" : "Warning", describe(description), problem));
}

void ElementBase::traceFrameworkEvent(const char* what)
{
    VeltBase* log = traceLog(TraceMask::kFrameworkEvent);
    if (!log)
        return;
    String description;
    log->log(TraceMask::kFrameworkEvent, String::print("%ls framework event %s", describe(description), text(what)));
}

void ElementBase::traceHandler(const String& callbackName, const char* what)
{
    VeltBase* log = traceLog(TraceMask::kHandler);
    if (!log)
        return;
    String description;
    log->log(TraceMask::kHandler,
             String::print("%ls %ls event %s", describe(description), callbackName, what ? what : "handler called"));
}

void ElementBase::traceEvent(JqObjects::EventObject& event, const char* what)
{
    VeltBase* log = traceLog(TraceMask::kHandler);
    if (!log)
        return;
    auto* ownEvent = dynamic_cast<VeEventObject*>(&event);
    const String eventText = ownEvent ? ownEvent->describe() : event.toString();
    const String suffix = what ? String::print(": event %s", what) : String();
    String description;
    log->log(TraceMask::kHandler, String::print("%ls %ls%ls", describe(description), eventText, suffix));
}

int ElementBase::traceProperty(std::uint32_t id, const Variant& value)
{
    VeltBase* log = traceLog(TraceMask::kProperty);
    if (!log)
        return 0;
    String name;
    if (const int code = getNameForID(id, name, kScriptNameMask))
        return code;
    String shown = value.getString();
    if (shown.length() > kLongestTracedValue)
        shown = shown.substr(0, kTracedHead) + String(u" ... ") + shown.substr(shown.length() - kTracedTail);
    String description;
    log->log(TraceMask::kProperty, String::print("%ls property '%ls' = %ls", describe(description), name, shown));
    return 0;
}

} // namespace Velt
