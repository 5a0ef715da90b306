#include "host/scripting/VeltFactory.h"

#include "host/scripting/VeltControlTypes.h"
#include "host/scripting/VeltMenuWidget.h"
#include "host/scripting/VeltWindowWidget.h"

#include "platform/jq/LiveObject.h"

// The services are made after the base, which only keeps where they will be.
VeltFactory::VeltFactory(bool developmentBuild, std::function<HWND()> owner)
    : Factory(&resourceNames_, &services_, 0)
    , developmentBuild_(developmentBuild)
    , global_(JqCore::RefPtr<VeltGlobal>::make())
{
    // The scripts' own dialogs are the modal states that the script windows wait through (VeltWindowWidget).
    global_->initialize(nullptr, nullptr, nullptr);
    global_->enableMenus({}, {}, {}, nullptr);
    VeltWindowWidget::setOwner(std::move(owner));
    windowPrototype_ = JqCore::RefPtr<Velt::WindowElement>::adopt(new Velt::WindowElement(&VeltWindowWidget::create));
    registerVeltControlTypes();
    VeltMenuWidget::makeMenuSystem();
    menuPrototype_ = JqCore::RefPtr<Velt::MenuElement>::adopt(new Velt::MenuElement(&VeltMenuWidget::create));
}

VeltFactory::~VeltFactory()
{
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

JqCore::RefPtr<JqCore::LiveObject> VeltFactory::createFont(const JqCore::Array&)
{
    return {};
}

JqCore::RefPtr<JqCore::LiveObject> VeltFactory::createImage(const JqCore::Array&)
{
    return {};
}

JqCore::RefPtr<JqCore::LiveObject> VeltFactory::createBrush(const JqCore::Array&)
{
    return {};
}

JqCore::RefPtr<JqCore::LiveObject> VeltFactory::createPen(const JqCore::Array&)
{
    return {};
}

JqCore::LiveObject* VeltFactory::findPlatformWindow(const JqCore::String&, const JqCore::String&)
{
    return nullptr;
}
