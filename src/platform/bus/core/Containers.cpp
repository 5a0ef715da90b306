#include "platform/bus/core/Containers.h"

#include "platform/bus/core/Errors.h"
#include "platform/bus/core/Memory.h"
#include "platform/bus/core/Registry.h"
#include "platform/bus/core/StringAtoms.h"

#include <cstring>
#include <vector>

struct WOQContainer {
    struct Instance {
        bus::Ref<WOQStringAtom> className;
        std::shared_ptr<void> object; ///< Shared with the container's clones.
    };

    std::atomic<int> references;
    WOQPrimaryInstance primary;
    bus::Ref<WOQStringAtom> signature;
    std::vector<Instance> instances; ///< The primary one is the first.
};

namespace bus {
namespace {

WOQContainer::Instance MakeInstance(const char* className, void* instance, WOQReleaseProc release)
{
    return {Intern(className), std::shared_ptr<void>(instance, ClientDeleter{release})};
}

WOQContainer* NewFullContainer(const char* className, const char* signature, void* instance, WOQReleaseProc release)
{
    if (!className)
        return nullptr;

    const auto primary = MakeInstance(className, instance, release);
    const auto signatureAtom = Intern(signature);
    return new WOQContainer{
        1, {TextOf(primary.className.Get()), TextOf(signatureAtom.Get()), instance}, signatureAtom, {primary}};
}

WOQContainer* CloneContainer(WOQContainer* original)
{
    return original ? new WOQContainer{1, original->primary, original->signature, original->instances} : nullptr;
}

void DeleteUnownedContainer(WOQContainer* container)
{
    if (container && container->references == 0)
        delete container;
}

void RegisterInterface(const char* signature, const char* parentSignature)
{
    Registry::Instance().SetParent(signature, parentSignature ? parentSignature : "");
}

void RegisterInstance(WOQContainer* container, const char* className, void* instance, WOQReleaseProc release)
{
    container->instances.push_back(MakeInstance(className, instance, release));
}

std::string SignatureOf(WOQContainer* container)
{
    return container && container->primary.signature ? container->primary.signature : "";
}

WOQError* FindMethod(WOQProc* out, const std::string& signature, WOQStringAtom* selector, WOQStringAtom* procName,
                     bool optional)
{
    *out = Registry::Instance().Find(signature, TextOf(selector), TextOf(procName));
    if (*out || optional)
        return nullptr;
    return NewError(kBusComponent, ErrorID::kNoSuchMethod, "'" + signature + "' has no method " + TextOf(procName));
}

WOQError* GetMethod(WOQProc* out, WOQContainer* object, WOQStringAtom* selector, WOQStringAtom* name, bool optional)
{
    return FindMethod(out, SignatureOf(object), selector, name, optional);
}

WOQError* GetParentMethod(WOQProc* out, WOQContainer* object, WOQStringAtom* selector, WOQStringAtom* name,
                          bool optional)
{
    return FindMethod(out, Registry::Instance().ParentOf(SignatureOf(object)), selector, name, optional);
}

} // namespace

int AddRef(WOQContainer* container)
{
    return container ? ++container->references : 0;
}

void Release(WOQContainer* container)
{
    if (container && --container->references == 0)
        delete container;
}

WOQContainer* NewContainer(const char* className, void* instance, WOQReleaseProc release)
{
    return NewFullContainer(className, className, instance, release);
}

void* FindInstance(WOQContainer* container, const char* className)
{
    if (!container)
        return nullptr;

    for (const auto& instance : container->instances) {
        if (std::strcmp(TextOf(instance.className.Get()), className) == 0)
            return instance.object.get();
    }
    return nullptr;
}

void PublishContainerSuite()
{
    Publish(WOQContainerProcs{
        .NewFullContainer = NewFullContainer,
        .NewContainer = NewContainer,
        .CloneContainer = CloneContainer,
        .AddRef = [](WOQContainer* container) { return AddRef(container); },
        .Release = [](WOQContainer* container) { Release(container); },
        .DecrementWithoutDelete = [](WOQContainer* container) { return container ? --container->references : 0; },
        .DeleteUnownedContainer = DeleteUnownedContainer,
        .RegisterInterface = RegisterInterface,
        .RegisterInstance = RegisterInstance,
        .GetMethod = GetMethod,
        .GetParentMethod = GetParentMethod,
        .GetInstance = [](WOQContainer* container) { return container->primary.instance; },
        .NGetInstance = FindInstance,
        .GetSignature = [](WOQContainer* container) { return container->primary.signature; },
        .DebugGetRefCountAddr = [](WOQContainer* container) { return &std::as_const(container->references); },
        .GetOffsetToPrimaryInstance = []() -> std::int32_t { return offsetof(WOQContainer, primary); },
    });
}

} // namespace bus
