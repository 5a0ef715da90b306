#include "host/scripting/VeltFactory.h"

#include "host/scripting/VeltControlTypes.h"
#include "host/scripting/VeltControlWidget.h"
#include "host/scripting/VeltDrawingResources.h"
#include "host/scripting/VeltMenuWidget.h"
#include "host/scripting/VeltWindowWidget.h"

#include "libs/scripting_ui/CustomElement.h"
#include "libs/scripting_ui/ElementTypeRegistry.h"

#include "platform/jq/LiveObject.h"

namespace {

using JqCore::RefPtr;
using JqCore::String;

/// The script class "Custom" and its three types, drawn by our custom node; application classes of custom
/// elements are drawn by it too.
void RegisterCustomElements()
{
    const Velt::WidgetCreator creator = VeltControlWidget::creatorFor(String(u"Custom"));
    Velt::CustomElement::setDefaultWidgetCreator(creator);
    if (!JqCore::LiveObject::getFactory(String(u"Custom"), JqCore::kScopeInterface))
        const auto prototype =
            RefPtr<Velt::CustomElement>::adopt(new Velt::CustomElement(creator)); // the registries hold it
}

void UnregisterCustomElements()
{
    JqCore::LiveObject* prototype = JqCore::LiveObject::getFactory(String(u"Custom"), JqCore::kScopeInterface);
    Velt::CustomElement::setDefaultWidgetCreator(nullptr);
    if (!prototype)
        return;
    const RefPtr<JqCore::LiveObject> kept(prototype);
    auto& registry = Velt::ElementTypeRegistry::get();
    for (const char16_t* type : {u"customView", u"customButton", u"customBoundedValue"})
        registry.prototypes.remove(Velt::ElementTypeRegistry::typeKey(nullptr, String(type)));
    registry.prototypes.remove(String(u"Custom"));
    JqCore::LiveObject::removeFactory(prototype);
    prototype->invalidate();
}

/// A new object of the host's class from a script's arguments; a refusal of the arguments reaches the caller.
template <class T>
RefPtr<JqCore::LiveObject> Made(const JqCore::Array& args)
{
    return RefPtr<JqCore::LiveObject>(RefPtr<T>::adopt(new T(args)));
}

} // namespace

// The services are made after the base, which only keeps where they will be.
VeltFactory::VeltFactory(bool developmentBuild, std::function<HWND()> owner)
    : Factory(&resourceNames_, &services_, 0)
    , developmentBuild_(developmentBuild)
    , global_(JqCore::RefPtr<VeltGlobal>::make())
{
    // The scripts' own dialogs are the modal states that the script windows wait through (VeltWindowWidget).
    global_->initialize(nullptr, nullptr, nullptr);
    VeltDrawing::installDefaults(*global_);
    global_->enableMenus({}, {}, {}, nullptr);
    VeltWindowWidget::setOwner(std::move(owner));
    windowPrototype_ = JqCore::RefPtr<Velt::WindowElement>::adopt(new Velt::WindowElement(&VeltWindowWidget::create));
    registerVeltControlTypes();
    RegisterCustomElements();
    VeltMenuWidget::makeMenuSystem();
    menuPrototype_ = JqCore::RefPtr<Velt::MenuElement>::adopt(new Velt::MenuElement(&VeltMenuWidget::create));
}

VeltFactory::~VeltFactory()
{
    UnregisterCustomElements();
    unregisterVeltControlTypes();
    global_->terminate();
    JqCore::LiveObject::removeFactory(menuPrototype_.get());
    menuPrototype_.reset();
    JqCore::LiveObject::removeFactory(windowPrototype_.get());
    windowPrototype_.reset();
    VeltWindowWidget::setOwner({});
}

std::uint32_t VeltFactory::getVersion(std::uint16_t kind) const
{
    const std::uint32_t version = kind == 1 ? kCoreVersion : kLibraryVersion;
    return developmentBuild_ ? version | kDevelopmentBuild : version;
}

JqCore::RefPtr<JqCore::LiveObject> VeltFactory::createFont(const JqCore::Array& args)
{
    return Made<VeltFont>(args);
}

JqCore::RefPtr<JqCore::LiveObject> VeltFactory::createImage(const JqCore::Array& args)
{
    return Made<VeltImage>(args);
}

JqCore::RefPtr<JqCore::LiveObject> VeltFactory::createBrush(const JqCore::Array& args)
{
    return Made<VeltBrush>(args);
}

JqCore::RefPtr<JqCore::LiveObject> VeltFactory::createPen(const JqCore::Array& args)
{
    return Made<VeltPen>(args);
}

JqCore::LiveObject* VeltFactory::findPlatformWindow(const JqCore::String&, const JqCore::String&)
{
    return nullptr;
}
