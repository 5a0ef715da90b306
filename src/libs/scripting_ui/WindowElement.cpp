/*
 * Carries script windows through their life: creation from arguments, layout, showing, modal
 * running and the removal of widgets. The first window made while there is no root becomes the
 * root; later ones are put among its children and named there. initialize reads the arguments and
 * creates widgets; show calls prepareLayout, which lays out, syncs and centers, and for a dialog
 * it then waits, reads the result and destroys the widgets, which the next show makes again. The
 * windows share one set of property managers, the running dialog's pointer and a stack of windows
 * that modal states disabled.
 */
#include "libs/scripting_ui/WindowElement.h"

#include "libs/scripting_ui/ComponentProperties.h"
#include "libs/scripting_ui/ContainerProperties.h"
#include "libs/scripting_ui/ControlProperties.h"
#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/LayoutManager.h"
#include "libs/scripting_ui/PlatformServices.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/TextHelpers.h"
#include "libs/scripting_ui/TextProperties.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/UIWidgetInterfaces.h"
#include "libs/scripting_ui/UnitScaling.h"
#include "libs/scripting_ui/VeltBase.h"
#include "libs/scripting_ui/WindowDisplayProperties.h"
#include "libs/scripting_ui/WindowGeometryProperties.h"
#include "libs/scripting_ui/WindowProperties.h"

#include "platform/jq/Error.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Velt {

namespace {

using JqCore::Array;
using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace Code = JqCore::ErrorCode;

constexpr std::uint32_t kLayoutDirection = JqCore::FourCC("ldir");
constexpr std::uint32_t kTextDirection = JqCore::FourCC("tdir");
constexpr std::uint32_t kTitle = JqCore::FourCC("titl");
constexpr std::uint32_t kUpdate = JqCore::FourCC("updt");
constexpr std::uint32_t kWorkspaceTag = JqCore::FourCC("WsID");
/// The ids that a window keeps and writes to its widgets again after a dialog's widgets went.
constexpr std::uint32_t kPropertyMask = 0x20FF0000;
/// The margin the screen keeps around a window that is shown.
constexpr std::int32_t kScreenMargin = 50;

// Counted in the constructor and destructor of WindowElementBase. ~WindowElement runs before that
// destructor, so it sees 1, not 0, when the last window goes.
int liveWindows = 0;
// The dialog whose show is running. show puts back the one before it, so after a dialog opened
// from another dialog has closed, the outer one is the modal one again.
WindowElementBase* modalDialog = nullptr;

/// The managers that every window shares, made with the first window and gone with the last.
struct SharedComponents {
    RefPtr<ComponentProperties> component;
    RefPtr<ContainerProperties> container;
    RefPtr<ControlProperties> control;
    RefPtr<WindowDisplayProperties> display;
    RefPtr<WindowGeometryProperties> geometry;
    RefPtr<TextProperties> text;
    RefPtr<WindowProperties> window;
};
std::unique_ptr<SharedComponents> shared;

/// In the order in which each window adds them.
std::vector<JqCore::LiveComponent*> sharedInWindowOrder()
{
    return {shared->component.get(), shared->container.get(), shared->window.get(), shared->control.get(),
            shared->text.get(),      shared->geometry.get(),  shared->display.get()};
}

/// The windows that entering each open modal state disabled, innermost last.
using ModalFrame = std::vector<WindowElementBase*>;
std::unique_ptr<std::vector<ModalFrame>> modalStack;

WindowElementBase* asWindow(ElementBase& element)
{
    // getAs hands out a void pointer made from a WindowElementBase pointer, so the cast back has
    // to name exactly that type. Callers test the answer for null, which stands for no window.
    return static_cast<WindowElementBase*>(element.getAs(ElementTag::kWindow));
}

void enterModalState()
{
    if (!modalStack)
        return;
    ModalFrame frame;
    if (ElementBase* root = ElementBase::getRootWindow()) {
        for (std::size_t i = 0; i < root->getChildren().getLength(); ++i) {
            ElementBase* child = root->childAt(i);
            auto* window = asWindow(*child);
            if (!window || window == modalDialog || !child->isAlive() || !child->hasValidWidget())
                continue;
            Variant enabled;
            child->get(kVeProperty_Enabled, enabled);
            // A window that was disabled before is not recorded, so leaving does not enable it.
            // With A enabled, B disabled and dialog D running, the frame holds A alone.
            if (!enabled.getBool())
                continue;
            child->put(kVeProperty_Enabled, Variant(false));
            frame.push_back(window);
        }
    }
    // Pushed even when empty: leaveModalState pops one frame for each state left, and a missing
    // frame would make it enable the windows of an outer state.
    modalStack->push_back(std::move(frame));
}

void leaveModalState()
{
    if (!modalStack || modalStack->empty())
        return;
    // Moved out and popped before the puts, so that a modal state opened or closed in answer to
    // one of them does not disturb the loop.
    const ModalFrame frame = std::move(modalStack->back());
    modalStack->pop_back();
    for (WindowElementBase* window : frame)
        window->put(kVeProperty_Enabled, Variant(true));
}

/// Takes the window out of the frames that hold it, searching from the innermost; whether one did.
bool leaveModalFrames(WindowElementBase* window)
{
    if (!modalStack)
        return false;
    // The destructor of a window comes here too, so that leaveModalState finds no pointer to a
    // window that is gone.
    for (auto frame = modalStack->rbegin(); frame != modalStack->rend(); ++frame) {
        const auto found = std::find(frame->begin(), frame->end(), window);
        if (found != frame->end()) {
            frame->erase(found);
            return true;
        }
    }
    return false;
}

// Runs during static initialization for its side effect alone; the value is not read.
// adjustModalDepth in VeltBase then reaches the two functions through the hooks.
[[maybe_unused]] const bool modalHooksInstalled = [] {
    VeltBase::hooks().enterModalState = &enterModalState;
    VeltBase::hooks().leaveModalState = &leaveModalState;
    return true;
}();

String errorText(int code)
{
    return JqCore::Error::getErrorDefinition(code);
}

Dimension* dimensionOf(const Variant& value)
{
    LiveObject* object = value.getLiveObject();
    return object ? static_cast<Dimension*>(object->getAs(Dimension::kTag)) : nullptr;
}

bool hasValue(ElementBase& element, std::uint32_t id)
{
    Variant value;
    element.get(id, value);
    // Null counts as no value: pickDefaultAndCancel stores null when it finds no button, and the
    // next layout then searches again.
    return value.isDefined() && !value.isNull();
}

/// After a dialog's widgets went, every value that is set goes to the new widgets again.
void markSubtreeUnsynced(ElementBase& element)
{
    std::vector<std::uint32_t> ids;
    element.enumerate(ids, kPropertyMask);
    for (const auto id : ids) {
        if (element.isPropertySet(id))
            element.setWidgetSynced(id, false);
    }
    for (std::size_t i = 0; i < element.getChildren().getLength(); ++i)
        markSubtreeUnsynced(*element.childAt(i));
}

/// Before an element's widget goes, what the person changed in it (a ticked box, a typed text) is read into the
/// element, so that the script finds it once the dialog has closed and the next show puts it back.
void keepWidgetValues(ElementBase& element)
{
    if (!element.getWidget())
        return;
    std::vector<std::uint32_t> ids;
    element.enumerate(ids, kPropertyMask);
    for (const auto id : ids) {
        if (element.isStored(id))
            continue;
        // Tried one by one, so that a refusal for one id does not keep the rest from being read.
        try {
            element.pullFromWidget(id);
        } catch (const RuntimeError&) {
            // A value the widget cannot give stays as it was.
        }
    }
}

} // namespace

// The root's constructor reads the makers, so makeGlobalFunctions has to be installed before the
// first window is made; later it has no effect until there is a new root.
WindowComponentMakers& getWindowComponentMakers()
{
    static WindowComponentMakers makers;
    return makers;
}

// --- WindowElementBase ---

WindowElementBase::WindowElementBase(String type, String name, std::uint32_t kindFlags, const char* defaultHandlerName,
                                     const char* defaultButtonName, const char* cancelButtonName,
                                     WidgetCreator widgetCreator)
    : ElementBase(String(u"Window"), std::move(type), std::move(name), kindFlags, nullptr, defaultHandlerName,
                  widgetCreator)
    , defaultButtonName_(defaultButtonName ? defaultButtonName : "ok")
    , cancelButtonName_(cancelButtonName ? cancelButtonName : "cancel")
{
    ++liveWindows;
    // The first window while there is no root becomes it: the Window prototype, also when the library starts again
    // while scripts still hold windows of its last run.
    if (!getRootWindow()) {
        setRootWindow(this);
        if (auto make = getWindowComponentMakers().makeGlobalFunctions) {
            globalFunctions_ = make();
            if (globalFunctions_)
                addComponent(globalFunctions_.get());
        }
        return;
    }
    if (ElementBase* root = getRootWindow()) {
        // The root's container lists every window and holds it; the window itself stays at the top of its own tree.
        addRef();
        // The container manager is found as the component that serves kVeProperty_Add. A root
        // without one takes the window straight into its children.
        if (auto* container = dynamic_cast<ContainerProperties*>(root->getComponent(kVeProperty_Add)))
            container->attachChild(*root, *this);
        else
            root->insertChild(this, -1);
        // Attaching makes the root the parent, which is undone here. Naming comes last, because
        // nameInRoot does nothing for a window that the root does not list.
        clearParentLink();
        nameInRoot();
    }
}

bool WindowElementBase::setProperty(std::uint32_t id, const Variant& value, bool apply, bool* changed)
{
    bool changedHere = false;
    const bool applied = ElementBase::setProperty(id, value, apply, &changedHere);
    if (changed)
        *changed = changedHere;
    if (id == kVeProperty_Name && changedHere)
        nameInRoot();
    return applied;
}

void WindowElementBase::nameInRoot()
{
    // A window has no parent of its own: its name is the root's, as a child's name is its parent's.
    ElementBase* root = getRootWindow();
    Variant name;
    getProperty(kVeProperty_Name, name);
    // Also the way out for a name set before the window is among the root's children; the
    // constructor calls again after attaching it.
    if (!root || root == this || name.getString().isEmpty() || root->getChildren().findPointer(this) < 0)
        return;
    Variant ignored;
    root->call(kVeProperty_AddNamedChild, Array{name, Variant(static_cast<LiveObject*>(this))}, ignored);
}

WindowElementBase::~WindowElementBase()
{
    centerArgument_.erase();
    if (globalFunctions_) {
        removeComponent(globalFunctions_.get());
        globalFunctions_.reset();
    }
    if (getRootWindow() == this)
        setRootWindow(nullptr);
    --liveWindows;
}

int WindowElementBase::windowCount()
{
    return liveWindows;
}

WindowElementBase* WindowElementBase::currentModalDialog()
{
    return modalDialog;
}

void* WindowElementBase::getAs(std::uint32_t tag)
{
    if (tag == ElementTag::kContainer)
        return static_cast<WindowElementBase*>(this);
    return ElementBase::getAs(tag);
}

void WindowElementBase::setType(const String& type)
{
    // The end of the type name decides: "dialog" is a dialog, "palette" and "window" are not.
    // show, hide and the choice of default buttons follow this flag.
    isDialog_ = type.endsWith(String(u"dialog"));
}

RefPtr<ElementBase> WindowElementBase::createElement(ElementBase*, const String&, const Array&)
{
    throw RuntimeError(Code::kMissingObject);
}

int WindowElementBase::createWidgets(JqCore::Error* error)
{
    try {
        createWidget();
    } catch (const RuntimeError& failure) {
        return failure.report(error);
    }
    return 0;
}

// Expects up to four arguments: the specification, the text, the bounds and an object of creation
// properties. The type is checked and stored first. The rest of the specification goes to
// parseResource if it has a brace, otherwise to parseWindowSpecText, which in WindowElementBase
// refuses every text. Later arguments are put after it and so replace what it set.
void WindowElementBase::initializeFromArguments(const Array& args, JqCore::Error* error)
{
    if (args.getLength() == 0 || args[0].isUndefined())
        throw RuntimeError(Code::kMissingArgument);
    const String specification = args[0].getString();
    String type;
    String rest;
    const bool hasRest = splitTypeAndBody(specification, type, rest);
    if (!findPrototype(String(u":") + type)) {
        throw RuntimeError(Code::kBadArgument,
                           String::print(": Invalid Window type specification (%ls)", specification));
    }
    setProperty(kVeProperty_Type, Variant(type), false);
    // The type is already stored here, so an observer can read it, but text, bounds and widgets
    // are still to come.
    if (JqCore::Listener* observer = getTypeObserver())
        observer->notify(JqCore::DataMessage(kMessageElementCreated, static_cast<LiveObject*>(this)));

    if (hasRest) {
        if (rest.contains(String(u"{"))) {
            if (const int code = parseResource(rest, error))
                throw RuntimeError(code);
        } else if (const int code = parseWindowSpecText(rest)) {
            throw RuntimeError(Code::kBadArgument,
                               String::print(": Invalid resource format. Error: %ls in '%ls'", errorText(code), rest));
        } else {
            applyCreationProperties();
        }
    }
    int code = 0;
    if (putArgument(kVeProperty_Text, 1, args, code) && code)
        throw RuntimeError(code, args[1]);
    if (putArgument(kVeProperty_Bounds, 2, args, code) && code)
        throw RuntimeError(code, args[2]);
    if (args.getLength() > 3 && args[3].isObject()) {
        if (const int putCode = put(kVeProperty_CreationProps, args[3]))
            throw RuntimeError(putCode, args[3]);
        applyCreationProperties();
    }
}

int WindowElementBase::initialize(const Array& args, JqCore::Error* error)
{
    int code = 0;
    try {
        initializeFromArguments(args, error);
        return 0;
    } catch (const RuntimeError& failure) {
        code = failure.report(error);
    } catch (const std::bad_alloc&) {
        code = Code::kOutOfMemory;
        if (error)
            error->push(code);
    } catch (...) {
        code = Code::kInternal;
        if (error)
            error->push(code);
    }
    // Reached by every failure and by no success: a window that is only half set up is
    // invalidated, so the object must not be used after a nonzero answer.
    invalidate();
    return code;
}

int WindowElementBase::parseWindowSpecText(const String&)
{
    return Code::kBadArgument;
}

void WindowElementBase::applyWindowCreationProperties()
{
    auto& properties = getCreationProperties();
    const auto isTrue = [&](const char16_t* key) {
        const Variant* value = properties.get(String(key));
        return value && value->getBool();
    };
    // Here the key alone counts, not its value: {closeButton: false} sets kCloseButton, while
    // {borderless: false}, tested by isTrue, sets nothing.
    const auto isPresent = [&](const char16_t* key) { return properties.get(String(key)) != nullptr; };
    std::uint32_t flags = getCreationFlags();
    if (isTrue(u"borderless"))
        flags |= WindowCreationFlag::kBorderless;
    if (isPresent(u"closeButton"))
        flags |= WindowCreationFlag::kCloseButton;
    if (isPresent(u"closeOnKey"))
        flags |= WindowCreationFlag::kCloseOnKey;
    if (isTrue(u"independent"))
        flags |= WindowCreationFlag::kIndependent;
    if (isPresent(u"maximizeButton"))
        flags |= WindowCreationFlag::kMaximizeButton;
    if (isPresent(u"minimizeButton"))
        flags |= WindowCreationFlag::kMinimizeButton;
    if (isTrue(u"resizeable"))
        flags |= WindowCreationFlag::kResizeable;
    setCreationFlags(flags);
}

// The steps build on each other: the layout settles the size, syncing writes it to the widget with
// the other properties, and centering needs that size. A failing step ends the sequence with its
// code.
int WindowElementBase::prepareLayout(JqCore::Error* error)
{
    pickDefaultAndCancel();
    if (const int code = layoutWindow(error))
        return code;
    if (const int code = syncAllProperties(false))
        return code;
    return centerIfPending(error);
}

void WindowElementBase::pickDefaultAndCancel()
{
    if (!isDialog())
        return;
    const String button(u"Button");
    for (const auto& [id, name] : {std::pair{kVeProperty_DefaultElement, defaultButtonName_},
                                   std::pair{kVeProperty_CancelElement, cancelButtonName_}}) {
        if (hasValue(*this, id))
            continue;
        ElementBase* found = searchDescendantsByText(button, String(name), true);
        if (!found)
            found = searchDescendantsByText(button, String(name), false);
        put(id, found ? Variant(static_cast<LiveObject*>(found)) : Variant::null());
    }
}

int WindowElementBase::layoutWindow(JqCore::Error* error)
{
    if (const int code = invokeLayout(*this, error))
        return code;
    // Bounds fix both place and size, so the preferred size and the centering are left out.
    if (isPropertySet(kVeProperty_Bounds))
        return 0;
    Variant preferred;
    get(kVeProperty_PreferredSize, preferred);
    if (const Dimension* size = dimensionOf(preferred)) {
        // A copy, so that the window's size and its preferredSize do not share one object.
        auto copy = RefPtr<Dimension>::make(*size);
        if (const int code = put(kVeProperty_Size, Variant(static_cast<LiveObject*>(copy.get())), error))
            return code;
    }
    // Only a window whose place nobody set is centered; either kind of location is enough to leave
    // it alone.
    if (!isPropertySet(kVeProperty_Location) && !isPropertySet(kVeProperty_FrameLocation))
        setCenterPending(Variant());
    return 0;
}

int WindowElementBase::centerIfPending(JqCore::Error* error)
{
    if (!centerPending_)
        return 0;
    // The argument is taken and the mark cleared before the call, so that a layout started by
    // centering does not center once more.
    const Array args{centerArgument_};
    centerPending_ = false;
    centerArgument_.erase();
    Variant ignored;
    return call(kVeProperty_Center, args, ignored, error);
}

void WindowElementBase::setCenterPending(const Variant& argument)
{
    centerPending_ = true;
    centerArgument_ = argument;
}

bool WindowElementBase::hasDefaultAndCancel()
{
    if (!isDialog())
        return false;
    Variant defaultElement;
    Variant cancelElement;
    get(kVeProperty_DefaultElement, defaultElement);
    get(kVeProperty_CancelElement, cancelElement);
    return ElementBase::from(defaultElement) && ElementBase::from(cancelElement);
}

void WindowElementBase::forgetElement(ElementBase* element)
{
    if (!element)
        return;
    const auto covers = [element](ElementBase* held) {
        // A removed group takes its descendants with it: if it holds the default button,
        // defaultElement_ has to be cleared too, or it would point to an element that left the
        // window.
        return held && (held == element || element->isAncestorOf(held));
    };
    if (covers(defaultElement_))
        defaultElement_ = nullptr;
    if (covers(cancelElement_))
        cancelElement_ = nullptr;
    if (covers(focusElement_))
        focusElement_ = nullptr;
}

// --- show and hide ---

int WindowElementBase::show(ElementBase& element, Variant& result, JqCore::Error* error)
{
    // The cast of null gives null, so one test covers elements that are no windows and windows
    // that are no WindowElement.
    auto* window = dynamic_cast<WindowElement*>(asWindow(element));
    if (!window)
        return element.setError(Code::kNoSuchMethod, kVeProperty_Show, error);
    // A handler or the modal loop may drop the last script reference; this one keeps the window
    // until show is done.
    const RefPtr<LiveObject> keep(window);
    result.erase();
    if (const int code = window->prepareLayout(error))
        return code;
    if (window == modalDialog) {
        return RuntimeError(Code::kGeneral, String(u"It is illegal to hide a dialog window then show it again"))
            .report(error, kVeProperty_Show);
    }
    // Runs after layout and before the window can be seen, so the handler finds the sizes worked
    // out. The widget is read after it, in case the handler changed it.
    window->callHandler(String(u"onShow"));
    UIWidget* widget = window->getWidget();
    try {
        if (window->isDialog()) {
            WindowElementBase* previous = modalDialog;
            modalDialog = window;
            // A dialog made while another was modal was disabled and recorded by attachComponents.
            // It is taken out of that frame and enabled, or it would run without taking input.
            if (leaveModalFrames(window))
                window->put(kVeProperty_Enabled, Variant(true));
            // Stays the answer unless something sets another result while the dialog runs.
            window->setModalResult(2);
            try {
                if (widget)
                    widget->setVisible(true);
            } catch (...) {
                // A dialog that never ran is not the modal one, and its widgets go as after a run.
                modalDialog = previous;
                window->destroyWidget();
                throw;
            }
            // For a dialog, setVisible comes back only when it has been closed, so the result is
            // final here.
            result = Variant(window->getModalResult());
            modalDialog = previous;
            window->destroyWidget();
            return 0;
        }
        if (widget)
            widget->setVisible(true);
        result = Variant(0);
        window->pullFromWidget(kVeProperty_Visible);
    } catch (const RuntimeError& failure) {
        return failure.report(error, kVeProperty_Show);
    }
    return 0;
}

int WindowElementBase::hide(ElementBase& element, Variant& result, JqCore::Error* error)
{
    auto* window = asWindow(element);
    if (!window)
        return element.setError(Code::kNoSuchMethod, kVeProperty_Hide, error);
    result.erase();
    try {
        Variant visible;
        window->getProperty(kVeProperty_Visible, visible);
        // An undefined value does not tell whether the window can be seen, so the widget is asked
        // before deciding.
        if (visible.isUndefined()) {
            window->pullFromWidget(kVeProperty_Visible);
            window->getProperty(kVeProperty_Visible, visible);
        }
        UIWidget* widget = window->getWidget();
        if (visible.getBool() && widget) {
            if (UIWidgetWindowInterface* frame = widgetInterface<UIWidgetWindowInterface>(widget)) {
                // A dialog is ended through hideDialog, because its show is still waiting for the
                // modal loop; another window is just made invisible. A window already hidden does
                // not come here.
                if (window->isDialog())
                    frame->hideDialog(0);
                else
                    widget->setVisible(false);
            }
        }
        window->pullFromWidget(kVeProperty_Visible);
    } catch (const RuntimeError& failure) {
        return failure.report(error, kVeProperty_Hide);
    }
    return 0;
}

// --- WindowElement ---

WindowElement::WindowElement(WidgetCreator widgetCreator)
    : WindowElementBase(String(u"window"), String(), kWindowKindFlags, "onShow", nullptr, nullptr, widgetCreator)
{
    // On a fresh start this comes before modalStack is made, so the prototype itself is not
    // disabled or recorded as made during a modal state.
    attachComponents();
    registerClass(String(u"Window"), this);
    const String topLevel;
    // Makes the three types known under the class "Window", so that initializeFromArguments can
    // find a prototype for them.
    for (const char16_t* type : {u"dialog", u"palette", u"window"})
        registerType(String(type), String(u"Window"), nullptr, &topLevel);
    if (!modalStack)
        modalStack = std::make_unique<std::vector<ModalFrame>>();
}

WindowElement::WindowElement()
    : WindowElementBase(String(), String(), kWindowKindFlags, "onShow", nullptr, nullptr, nullptr)
{
    // Used by clone and by proxy windows: the managers are attached, but no class or type is
    // registered.
    attachComponents();
}

WindowElement::~WindowElement()
{
    traceLifecycle("Begin destruction");
    detachComponents();
    leaveModalFrames(this);
    // This window is still counted, so 1 means that it is the last. Its managers were detached
    // above, before the shared ones are released.
    if (windowCount() == 1) {
        shared.reset();
        modalStack.reset();
    }
}

void WindowElement::attachComponents()
{
    if (!shared) {
        shared = std::make_unique<SharedComponents>();
        shared->component = RefPtr<ComponentProperties>::make();
        shared->container = RefPtr<ContainerProperties>::make();
        shared->control = RefPtr<ControlProperties>::make();
        shared->display = RefPtr<WindowDisplayProperties>::make();
        shared->geometry = RefPtr<WindowGeometryProperties>::make();
        shared->text = RefPtr<TextProperties>::make();
        shared->window = RefPtr<WindowProperties>::make();
        const std::vector<UIElementProperties*> initialized{shared->component.get(), shared->control.get(),
                                                            shared->display.get(),   shared->geometry.get(),
                                                            shared->text.get(),      shared->window.get()};
        // Done once, for the first window, as the managers are shared. The container manager is
        // missing from the list because it sets its defaults for each window, below.
        for (UIElementProperties* manager : initialized) {
            if (manager)
                manager->initDefaults(*this);
        }
    }
    childNames_ = RefPtr<ChildnameProperties>::make();
    addComponent(childNames_.get());
    for (JqCore::LiveComponent* manager : sharedInWindowOrder()) {
        if (manager)
            addComponent(manager);
    }
    // Each window has a layout of its own, which the container manager gives it once it serves the window.
    shared->container->initDefaults(*this);
    if (modalStack && !modalStack->empty()) {
        // Made while the application is modal: it waits, like the other windows, until that state ends.
        put(kVeProperty_Enabled, Variant(false));
        // In the innermost frame, so leaveModalState enables the window when that state ends.
        modalStack->back().push_back(this);
    }
}

void WindowElement::detachComponents()
{
    if (childNames_)
        removeComponent(childNames_.get());
    if (!shared)
        return;
    for (JqCore::LiveComponent* manager : sharedInWindowOrder()) {
        if (manager)
            removeComponent(manager);
    }
}

void* WindowElement::getAs(std::uint32_t tag)
{
    if (tag == ElementTag::kWindow)
        return static_cast<WindowElementBase*>(this);
    return WindowElementBase::getAs(tag);
}

int WindowElement::clone(RefPtr<LiveObject>& out, JqCore::Error* error) const
{
    try {
        // Copies nothing from this window: the type and values come only with initialize. adopt
        // takes over the reference from new without adding one.
        out = RefPtr<LiveObject>::adopt(new WindowElement());
        return 0;
    } catch (const std::bad_alloc&) {
        return setError(Code::kOutOfMemory, 0, error);
    } catch (...) {
        return setError(Code::kNotSupported, 0, error);
    }
}

int WindowElement::initialize(const Array& args, JqCore::Error* error)
{
    // Set before the arguments are read, so that a specification can replace these directions.
    if (PlatformServices* services = currentPlatformServices()) {
        setProperty(kLayoutDirection, Variant(services->getDefaultLayoutDirection()), true);
        setProperty(kTextDirection, Variant(services->getDefaultTextDirection()), true);
    }
    if (const int code = WindowElementBase::initialize(args, error))
        return code;
    return createAllWidgets(error);
}

int WindowElement::createAllWidgets(JqCore::Error* error)
{
    // With an error object, the detailed failures are collected in a local one and the caller sees
    // a single general message; without one, the code itself is returned.
    JqCore::Error own;
    if (const int code = ElementBase::createWidgets(error ? &own : nullptr)) {
        if (!error)
            return code;
        return RuntimeError(Code::kGeneral, String(u"Unable to create Window")).report(error);
    }
    widgetsCreated_ = true;
    return 0;
}

void WindowElement::removeChild(ElementBase* child)
{
    if (!child)
        return;
    // Before the base lets the child go, since forgetElement asks it for its descendants.
    forgetElement(child);
    // The root holds a single reference to each window, proxies included: the base gives it back.
    ElementBase::removeChild(child);
}

bool WindowElement::getInheritedValue(std::uint32_t id, const Variant& value, Variant& out)
{
    if (ElementBase::getInheritedValue(id, value, out))
        return true;
    if (PlatformServices* services = currentPlatformServices()) {
        if (id == kLayoutDirection)
            out = Variant(services->getDefaultLayoutDirection());
        else if (id == kTextDirection)
            out = Variant(services->getDefaultTextDirection());
    }
    return true;
}

void WindowElement::setDefaultElement(ElementBase* element)
{
    storeDefaultElement(element);
    if (UIWidgetWindowInterface* frame = widgetInterface<UIWidgetWindowInterface>(getWidget()))
        frame->setDefaultElement(element ? element->getWidget() : nullptr);
}

void WindowElement::setCancelElement(ElementBase* element)
{
    storeCancelElement(element);
    if (UIWidgetWindowInterface* frame = widgetInterface<UIWidgetWindowInterface>(getWidget()))
        frame->setCancelElement(element ? element->getWidget() : nullptr);
}

int WindowElement::prepareLayout(JqCore::Error* error)
{
    // A window that was hidden and is shown again keeps its layout; destroyWidget and a failed
    // preparation clear the mark.
    if (prepared_)
        return 0;
    // True on every show of a dialog after the first, since destroyWidget took the widgets.
    if (!widgetsCreated_) {
        if (const int code = createAllWidgets(error))
            return code;
    }
    // Set before the work, so that a call coming back here from a handler or layout returns at
    // once and does not start over.
    prepared_ = true;
    if (const int code = WindowElementBase::prepareLayout(error)) {
        prepared_ = false;
        return code;
    }
    PlatformServices* services = currentPlatformServices();
    if (!services)
        return 0;
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;
    services->getScreenSize(screenWidth, screenHeight);
    // On a 1920 by 1080 screen the limit is 1870 by 1030 before the conversion. If that changes
    // nothing, a window of 2000 by 800 is cut to 1870 by 800, and a smaller one is left alone.
    const IntPoint limit = toLogicalUnits(IntPoint{screenWidth - kScreenMargin, screenHeight - kScreenMargin});
    Variant sizeValue;
    get(kVeProperty_Size, sizeValue);
    const Dimension* size = dimensionOf(sizeValue);
    if (!size)
        return 0;
    const std::int32_t width = std::min(size->width(), limit.x);
    const std::int32_t height = std::min(size->height(), limit.y);
    if (width == size->width() && height == size->height())
        return 0;
    auto cut = RefPtr<Dimension>::make(width, height);
    return put(kVeProperty_Size, Variant(static_cast<LiveObject*>(cut.get())), error);
}

void WindowElement::destroyWidget()
{
    // The elements' widgets stand in the window's: they go with it and come back with the next one.
    struct Walk {
        static void children(ElementBase& element)
        {
            for (std::size_t i = 0; i < element.getChildren().getLength(); ++i) {
                ElementBase& child = *element.childAt(i);
                // Deepest first, and for each element the values are read before its widget is
                // deleted, since keepWidgetValues needs the widget.
                children(child);
                keepWidgetValues(child);
                child.deleteWidget();
            }
        }
    };
    Walk::children(*this);
    keepWidgetValues(*this);
    deleteWidget();
    // With all widgets gone, set values are marked for writing, and the cleared flags make the
    // next prepareLayout create widgets and lay out again.
    markSubtreeUnsynced(*this);
    widgetsCreated_ = false;
    prepared_ = false;
}

void WindowElement::handleActivation(bool active)
{
    const RefPtr<LiveObject> keep(this);
    // The property is brought up to date first, so the handlers read the new state.
    pullFromWidget(kVeProperty_Active);
    if (!active) {
        callHandler(String(u"onDeactivate"));
        return;
    }
    callHandler(String(u"onActivate"));
    // Asked after onActivate, which may have moved the focus. A widget that refuses is only
    // traced, and the activation goes on as done.
    if (ElementBase* focus = getFocusElement()) {
        if (UIWidget* widget = focus->getWidget()) {
            try {
                widget->setActive(true);
            } catch (const RuntimeError& refusal) {
                traceProblem(String(u"The focus element cannot be activated: ") + refusal.getFullText(), false);
            }
        }
    }
}

// --- ProxyWindowElement ---

ProxyWindowElement::ProxyWindowElement(LiveObject* workspace)
    : className_(workspace ? u"Workspace" : u"Window")
    , workspace_(workspace)
{
    if (workspace) {
        Variant name;
        workspace->get(String(u"name"), name, nullptr);
        setProperty(kVeProperty_Name, Variant(name.getString()), false);
    }
    setProperty(kVeProperty_Type, Variant(String(u"application")), false);
    auto creation = RefPtr<LiveObject>::make(String(u"CreationProperties"));
    creation->put(String(u"_proxyWindow_"), Variant(true), nullptr);
    put(kVeProperty_CreationProps, Variant(creation));

    const auto ids = [](std::initializer_list<std::uint32_t> list) {
        JqCore::SimpleArray array;
        for (const auto id : list)
            array.add(id);
        return array;
    };
    // The native window belongs to the host application, so scripts may read these values but not
    // set them.
    setReadOnlyProperties(
        ids({kVeProperty_Active, kVeProperty_Bounds, kVeProperty_CancelElement, kVeProperty_DefaultElement,
             kVeProperty_Enabled, kVeProperty_FrameBounds, kVeProperty_FrameLocation, kVeProperty_FrameSize,
             kVeProperty_HelpTip, kVeProperty_Location, kVeProperty_Maximized, kVeProperty_Minimized,
             kVeProperty_MaximumSize, kVeProperty_MinimumSize, kVeProperty_PreferredSize, kVeProperty_Size,
             kVeProperty_Text, kTitle, kVeProperty_Visible}));
    setHiddenProperties(
        ids({kVeProperty_Center, kVeProperty_Close, kVeProperty_Hide, kVeProperty_Layout, kVeProperty_Show, kUpdate}));
    markWidgetOwnedProperties(ids({kVeProperty_Active, kVeProperty_Enabled, kVeProperty_FrameLocation,
                                   kVeProperty_FrameSize, kVeProperty_Location, kVeProperty_Maximized,
                                   kVeProperty_Minimized, kVeProperty_Size, kVeProperty_Text, kVeProperty_Visible}));
}

void* ProxyWindowElement::getAs(std::uint32_t tag)
{
    if (tag == ElementTag::kProxyWindow)
        return this;
    if (tag == kWorkspaceTag)
        return workspace_;
    return WindowElement::getAs(tag);
}

int ProxyWindowElement::invokeHandler(const String&, const Array&, Variant& result, JqCore::Error*)
{
    // A proxy runs no script handlers: a call is answered with an empty result and 0.
    result.erase();
    return 0;
}

bool ProxyWindowElement::isChildTypeRegistered(const String& type)
{
    return isTypeRegistered(type, className_);
}

RefPtr<ProxyWindowElement> ProxyWindowElement::findOrMake(LiveObject* workspace, void* nativeHandle,
                                                          ProxyWidgetFactory widgetFactory, JqCore::Error* error)
{
    try {
        if (!nativeHandle)
            throw RuntimeError(Code::kMissingObject);
        if (ElementBase* root = getRootWindow()) {
            for (std::size_t i = 0; i < root->getChildren().getLength(); ++i) {
                ElementBase* child = root->childAt(i);
                Variant type;
                child->getProperty(kVeProperty_Type, type);
                UIWidget* widget = child->getWidget();
                // One proxy stands for each native window: if a child already wraps the same
                // handle, it is answered, and `workspace` and `widgetFactory` are not used.
                auto* proxy = static_cast<ProxyWindowElement*>(child->getAs(ElementTag::kProxyWindow));
                if (proxy && type.getString() == String(u"application") && widget
                    && widget->getNativeObject() == nativeHandle)
                    return RefPtr<ProxyWindowElement>(proxy);
            }
        }
        auto proxy = RefPtr<ProxyWindowElement>::adopt(new ProxyWindowElement(workspace));
        // The root took the new window among its children; without a widget it leaves them again.
        const auto abandon = [&proxy] {
            if (ElementBase* root = getRootWindow(); root && root != proxy.get())
                root->removeChild(proxy.get());
            proxy->invalidate();
        };
        UIWidget* widget = nullptr;
        try {
            widget = widgetFactory ? widgetFactory(proxy.get(), nativeHandle) : nullptr;
        } catch (...) {
            // The root holds a reference since the constructor, so letting the local pointer go is
            // not enough; abandon has to take the proxy out.
            abandon();
            throw;
        }
        if (!widget) {
            abandon();
            throw RuntimeError(Code::kMissingObject);
        }
        proxy->attachWidget(widget);
        proxy->markUnsyncedProperties();
        return proxy;
    } catch (const RuntimeError& failure) {
        failure.report(error);
    } catch (const std::bad_alloc&) {
        if (error)
            error->push(Code::kOutOfMemory);
    } catch (...) {
        if (error)
            error->push(Code::kGeneral);
    }
    // Every failure comes here: the answer is an empty pointer, and the reason is in `error` if
    // one was given.
    return {};
}

} // namespace Velt
