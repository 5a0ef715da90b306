#include "host/scripting/VeltFactory.h"

#include "host/scripting/VeltControlTypes.h"

#include "platform/jq/LiveObject.h"

// The services are made after the base, which only keeps where they will be.
VeltFactory::VeltFactory(bool developmentBuild)
    : Factory(nullptr, &services_, 0)
    , developmentBuild_(developmentBuild)
    , global_(JqCore::RefPtr<VeltGlobal>::make())
{
    // The host has no modal state of its own to keep in step with the scripts' dialogs.
    global_->initialize(nullptr, nullptr, nullptr);
    registerVeltControlTypes();
}

VeltFactory::~VeltFactory()
{
    unregisterVeltControlTypes();
    global_->terminate();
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
