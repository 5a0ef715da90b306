/*
 * Implements the Workspace object of the scripts: it reports the platform's workspace area and
 * manages the elements below a root element. get and call are the script's entry points and lead
 * to the C++ methods, which forward work on elements to the root. The root is asked for on first
 * use and lives with the name in a record that is dropped on the termination message or on
 * destruction. After that the name is empty and methods that need the root throw. Errors travel as
 * RuntimeError until call turns them into codes.
 */
#include "libs/scripting_ui/Workspace.h"

#include "libs/scripting_ui/Bounds.h"
#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/PlatformServices.h"
#include "libs/scripting_ui/Point.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/Array.h"
#include "platform/jq/LiveFlags.h"

namespace Velt {

namespace {

using JqCore::Array;
using JqCore::FourCC;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace Code = JqCore::ErrorCode;

// Padded with a blank, because the code has to be four characters long.
constexpr std::uint32_t kAdd = FourCC("add ");
constexpr std::uint32_t kBounds = FourCC("bnds");
constexpr std::uint32_t kFindElement = FourCC("fdel");
constexpr std::uint32_t kLocation = FourCC("locn");
constexpr std::uint32_t kName = FourCC("name");
constexpr std::uint32_t kRemove = FourCC("remv");
constexpr std::uint32_t kSize = FourCC("size");

constexpr std::uint32_t kMethod = JqCore::MemberFlags(0x45, 255);
constexpr std::uint32_t kReadOnly = JqCore::MemberFlags(0x41, 255);

// Runs during static initialisation and gives VeltBase its way to make workspaces, so that
// VeltBase works with a plain LiveObject and need not know this class.
[[maybe_unused]] const bool installed = [] {
    VeltBase::hooks().makeWorkspace = [](const String& name) -> RefPtr<JqCore::LiveObject> {
        const auto workspace = RefPtr<UIWorkspace>::make(name);
        return RefPtr<JqCore::LiveObject>(static_cast<JqCore::LiveObject*>(workspace.get()));
    };
    return true;
}();

// The code of getProperty is not looked at: a property that cannot be read counts as empty text.
String textProperty(ElementBase& element, std::uint32_t id)
{
    Variant value;
    element.getProperty(id, value);
    return value.isDefined() ? value.getString() : String();
}

} // namespace

// The properties are read-only and answered in get; add, findElement and remove are answered in
// call.
const JqCore::LivePropertyInfo UIWorkspace::kTable[] = {
    {"add", kAdd, kMethod, "object,type:string,title:string,optional:any"},
    {"bounds", kBounds, kReadOnly, "Bounds"},
    {"findElement", kFindElement, kMethod, "object,name:string"},
    {"location", kLocation, kReadOnly, "Point"},
    {"name", kName, kReadOnly, "string"},
    {"remove", kRemove, kMethod, "undefined,object"},
    {"size", kSize, kReadOnly, "Dimension"},
    {nullptr, 0, 0, nullptr},
};

namespace {
ClassRegistry workspaceRegistry{UIWorkspace::kTable};
} // namespace

UIWorkspace::UIWorkspace(const String& name)
    : JqCore::LiveObject(String(u"Workspace"))
    , record_(std::make_unique<Record>(Record{name, {}}))
{
    setPropertyManager(workspaceRegistry.acquire());
    if (VeltBase* global = VeltBase::getInstance()) {
        global->addListener(this, kMessageTerminated);
        // Heard too, so that a workspace that outlives the global object forgets it.
        global->addListener(this, JqCore::kMessageDeleted);
        // notify compares this pointer with the data of a deletion message, and releaseWorkspace
        // calls removeListener on it. It stays null when there is no global object to listen to.
        listenedTo_ = static_cast<JqCore::Broadcaster*>(global);
    }
}

// The manager is detached before the registry is released, so that the object never points at a
// manager that the registry may have let go.
UIWorkspace::~UIWorkspace()
{
    releaseWorkspace();
    setPropertyManager(nullptr);
    workspaceRegistry.release();
}

bool UIWorkspace::notify(const JqCore::DataMessage& message)
{
    // Releasing also ends the listening, so listenedTo_ is null afterwards and a repeated message
    // goes to the base class.
    if (message.getID() == kMessageTerminated && listenedTo_) {
        releaseWorkspace();
        return true;
    }
    // Only the pointer is forgotten. Keeping it would make the destructor call removeListener on
    // an object that is gone. The record stays, and the base class still gets the message.
    if (message.getID() == JqCore::kMessageDeleted && message.getData() == listenedTo_)
        listenedTo_ = nullptr;
    return JqCore::LiveObject::notify(message);
}

String UIWorkspace::getName() const
{
    return record_ ? record_->name : String();
}

void UIWorkspace::getBounds(JqCore::Rect& rect) const
{
    // Cleared first: without a factory or platform services the caller gets this rectangle and no
    // error.
    rect = {};
    const Factory* factory = Factory::getFactory();
    if (const PlatformServices* services = factory ? factory->getPlatformServices() : nullptr)
        services->getWorkspaceBounds(rect);
}

void UIWorkspace::getLocation(std::int32_t& x, std::int32_t& y) const
{
    JqCore::Rect rect;
    getBounds(rect);
    x = std::int32_t(rect.left);
    y = std::int32_t(rect.top);
}

void UIWorkspace::getSize(std::int32_t& width, std::int32_t& height) const
{
    JqCore::Rect rect;
    getBounds(rect);
    // The difference is truncated, not each edge. Edges at 0.5 and 100.25 give a width of 99,
    // while the bounds property reports 0 and 100.
    width = std::int32_t(rect.right - rect.left);
    height = std::int32_t(rect.bottom - rect.top);
}

// The record owns the root, so the pointer is good only until releaseWorkspace. A null from
// createRoot is not remembered as a failure; the next call tries again.
ElementBase* UIWorkspace::getRoot()
{
    if (!record_)
        return nullptr;
    if (!record_->root)
        record_->root = createRoot();
    return record_->root.get();
}

// The caller chooses the code for a missing root: add and remove use kRefused, the searches and
// isChild use kMissingObject.
ElementBase& UIWorkspace::requireRoot(int code)
{
    ElementBase* root = getRoot();
    if (!root)
        throw RuntimeError(code);
    return *root;
}

// The root's own error goes into the exception, so that the script sees its details and not just a
// code.
void UIWorkspace::callRoot(ElementBase& root, std::uint32_t id, const Array& args, Variant& result)
{
    JqCore::Error error;
    if (root.call(id, args, result, &error) != 0)
        throw RuntimeError(error);
}

RefPtr<ElementBase> UIWorkspace::addElement(const Array& args)
{
    ElementBase& root = requireRoot(Code::kRefused);
    // The root's add takes (type, properties, title, ...): a workspace gives no properties.
    Array rootArgs;
    // The undefined value goes in right after the type: ("dialog", "Tools") becomes ("dialog",
    // undefined, "Tools").
    for (std::size_t i = 0; i < args.getLength(); ++i) {
        rootArgs.add(args[i]);
        if (i == 0)
            rootArgs.add(Variant());
    }
    Variant made;
    callRoot(root, kVeProperty_Add, rootArgs, made);
    return RefPtr<ElementBase>(ElementBase::from(made));
}

void UIWorkspace::removeElement(const Variant& element)
{
    ElementBase& root = requireRoot(Code::kRefused);
    Variant ignored;
    callRoot(root, kVeProperty_Remove, Array{element}, ignored);
}

// Looks at the root's direct children only, in their order. An empty type takes them all.
std::vector<UIWorkspace::FoundElement> UIWorkspace::findElements(const String& type)
{
    ElementBase& root = requireRoot(Code::kMissingObject);
    std::vector<FoundElement> found;
    for (std::size_t i = 0; i < root.getChildren().getLength(); ++i) {
        ElementBase* child = root.childAt(i);
        if (!child || (!type.isEmpty() && textProperty(*child, kVeProperty_Type) != type))
            continue;
        found.push_back({RefPtr<ElementBase>(child), textProperty(*child, kVeProperty_Name), 1});
    }
    return found;
}

void UIWorkspace::getOffset(std::int32_t, std::int32_t, std::int32_t& x, std::int32_t& y) const
{
    x = 0;
    y = 0;
}

RefPtr<ElementBase> UIWorkspace::findElement(const String& name)
{
    ElementBase& root = requireRoot(Code::kMissingObject);
    Variant found;
    callRoot(root, kFindElement, Array{Variant(name)}, found);
    return RefPtr<ElementBase>(ElementBase::from(found));
}

// Compares direct children that have a live widget. The pointer returned carries no reference of
// its own.
ElementBase* UIWorkspace::findElementByNativeObject(void* native)
{
    ElementBase& root = requireRoot(Code::kMissingObject);
    for (std::size_t i = 0; i < root.getChildren().getLength(); ++i) {
        ElementBase* child = root.childAt(i);
        UIWidget* widget = child ? child->getWidget() : nullptr;
        if (widget && widget->getNativeObject() == native)
            return child;
    }
    return nullptr;
}

String UIWorkspace::getElementType(const Variant& element)
{
    ElementBase* child = ElementBase::from(element);
    // A value that is no element gives empty text before isChild is reached, and so needs no root.
    // For an element, isChild throws when there is no root.
    return child && isChild(element) ? textProperty(*child, kVeProperty_Type) : String();
}

String UIWorkspace::getElementText(const Variant& element)
{
    ElementBase* child = ElementBase::from(element);
    return child && isChild(element) ? textProperty(*child, kVeProperty_Text) : String();
}

void UIWorkspace::setConfiguration(ElementBase& element, const Variant& configuration)
{
    JqCore::Error error;
    Variant ignored;
    if (element.call(String(u"setConfiguration"), Array{configuration}, ignored, &error) != 0)
        throw RuntimeError(error);
}

void UIWorkspace::releaseWorkspace()
{
    if (record_) {
        // The root goes while the record still exists, so anything that asks for the name during
        // its teardown still gets it. Both blocks test first, so the destructor can run this again
        // after a termination message.
        record_->root.reset();
        record_.reset();
    }
    if (listenedTo_) {
        listenedTo_->removeListener(this);
        listenedTo_ = nullptr;
    }
}

// Gives no root, and with that requireRoot throws for each method that needs one.
RefPtr<ElementBase> UIWorkspace::createRoot()
{
    return {};
}

bool UIWorkspace::isChild(const Variant& element)
{
    ElementBase* child = ElementBase::from(element);
    if (!child)
        return false;
    // Asks for an ancestor, not a parent, so elements deeper below the root count as well.
    return requireRoot(Code::kMissingObject).isAncestorOf(child);
}

int UIWorkspace::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    switch (id) {
    case kBounds: {
        JqCore::Rect rect;
        getBounds(rect);
        // Each read builds a new value object, so a script that changes the one it got does not
        // change the workspace. The casts drop the fraction of each edge.
        const auto bounds = RefPtr<Bounds>::make(std::int32_t(rect.left), std::int32_t(rect.top),
                                                 std::int32_t(rect.right), std::int32_t(rect.bottom));
        out = Variant(static_cast<JqCore::LiveObject*>(bounds.get()));
        return 0;
    }
    case kLocation: {
        std::int32_t x = 0;
        std::int32_t y = 0;
        getLocation(x, y);
        const auto point = RefPtr<Point>::make(x, y);
        out = Variant(static_cast<JqCore::LiveObject*>(point.get()));
        return 0;
    }
    case kSize: {
        std::int32_t width = 0;
        std::int32_t height = 0;
        getSize(width, height);
        const auto size = RefPtr<Dimension>::make(width, height);
        out = Variant(static_cast<JqCore::LiveObject*>(size.get()));
        return 0;
    }
    case kName:
        out = Variant(getName());
        return 0;
    default:
        return setError(Code::kNotHandled, id, error);
    }
}

int UIWorkspace::call(std::uint32_t id, const Array& args, Variant& result, JqCore::Error* error)
{
    result.erase();
    try {
        switch (id) {
        case kAdd: {
            if (args.isEmpty())
                throw RuntimeError(Code::kMissingArgument, Variant(args));
            const RefPtr<ElementBase> made = addElement(args);
            if (!made)
                throw RuntimeError(ErrorCode::kUnknownElementType, args[0]);
            result = Variant(static_cast<JqCore::LiveObject*>(made.get()));
            return 0;
        }
        case kFindElement: {
            if (args.isEmpty())
                throw RuntimeError(Code::kMissingArgument, Variant(args));
            const RefPtr<ElementBase> found = findElement(args[0].getString());
            // Finding nothing is an error here, unlike in the findElement of WindowProperties.cpp,
            // which answers null.
            if (!found)
                throw RuntimeError(ErrorCode::kUnknownElementType, args[0]);
            result = Variant(static_cast<JqCore::LiveObject*>(found.get()));
            return 0;
        }
        case kRemove:
            if (args.isEmpty())
                throw RuntimeError(Code::kMissingArgument, Variant(args));
            removeElement(args[0]);
            return 0;
        default:
            return setError(Code::kNotHandled, id, error);
        }
    } catch (const RuntimeError& failure) {
        // Script callers get a code and a filled error instead of an exception. C++ code that
        // calls addElement or findElement directly has to catch RuntimeError itself.
        return failure.report(error, id);
    }
}

} // namespace Velt
