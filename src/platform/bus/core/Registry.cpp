#include "platform/bus/core/Registry.h"

#include "platform/bus/core/Errors.h"
#include "platform/lumo/core/Assertions.h"

namespace bus {
namespace {

WOQError* RefuseCall()
{
    return NewError(kBusComponent, ErrorID::kNotOffered, "The library does not offer this procedure.");
}

} // namespace

Registry& Registry::Instance()
{
    // Never destroyed: the destructors of a client's globals may still call the bus.
    static auto& registry = *new Registry;
    return registry;
}

void Registry::Register(const char* interfaceName, const char* selector, const char* procName, WOQProc address)
{
    const std::lock_guard lock(mutex_);
    interfaces_[interfaceName].procs[{selector, procName}] = address;
}

void Registry::Register(const char* interfaceName, std::span<const WOQProcName> names,
                        std::span<const WOQProc> addresses)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        const WOQProc address = names[i].offered ? addresses[i] : reinterpret_cast<WOQProc>(RefuseCall);
        ASSERT_MSG(address, std::string(names[i].name) + " is published without a procedure");
        Register(interfaceName, names[i].selector, names[i].name, address);
    }
}

void Registry::Unregister(const std::string& interfaceName)
{
    const std::lock_guard lock(mutex_);
    if (interfaces_.erase(interfaceName) > 0)
        ++unregisterCount_;
}

void Registry::SetParent(const std::string& interfaceName, const std::string& parentName)
{
    const std::lock_guard lock(mutex_);
    for (auto ancestor = parentName; !ancestor.empty(); ancestor = ParentOf(ancestor)) {
        if (ancestor == interfaceName)
            return ASSERT_FAIL(interfaceName + " cannot inherit from itself");
    }
    interfaces_[interfaceName].parent = parentName;
}

std::string Registry::ParentOf(const std::string& interfaceName) const
{
    const std::lock_guard lock(mutex_);
    const auto found = interfaces_.find(interfaceName);
    return found == interfaces_.end() ? std::string() : found->second.parent;
}

WOQProc Registry::Find(std::string interfaceName, const char* selector, const char* procName) const
{
    const std::lock_guard lock(mutex_);
    for (; !interfaceName.empty() && interfaces_.contains(interfaceName); interfaceName = ParentOf(interfaceName)) {
        const auto& procs = interfaces_.at(interfaceName).procs;
        if (const auto found = procs.find({selector, procName}); found != procs.end())
            return found->second;
    }
    return nullptr;
}

void PublishCoreProcs()
{
    Publish(WOQCoreProcs{
        .WOQRegisterProcAddress = [](auto... arguments) { Registry::Instance().Register(arguments...); },
        .WOQReportError = ReportError,
        .WOQUnregisterInterface = [](const char* interfaceName) { Registry::Instance().Unregister(interfaceName); },
        .WOQGetUnregisterCountAddr = [] { return &Registry::Instance().UnregisterCount(); },
        .WOQIsMultiThreaded = [] { return true; },
    });
}

} // namespace bus
