#include "platform/bus/core/Errors.h"

#include "platform/bus/Bus.h"
#include "platform/bus/core/Memory.h"
#include "platform/bus/core/Registry.h"
#include "platform/bus/core/StringAtoms.h"

#include <stdexcept>

struct WOQError {
    bus::Ref<WOQStringAtom> message;
    bus::Ref<WOQStringAtom> component;
    std::uint32_t id;
    bus::ClientMemory info;
    std::atomic<int> references = 1;
};

namespace bus {
namespace {

WOQError* NewClientError(const char* message, const char* component, std::uint32_t id, void* info,
                         WOQReleaseProc releaseInfo)
{
    return new WOQError{Intern(message ? message : ""), Intern(component), id, ClientMemory(info, {releaseInfo})};
}

WOQError* GetCoreError(WOQCoreError which)
{
    static WOQError* const outOfMemory = NewError(kBusComponent, ErrorID::kOutOfMemory, "Out of memory.");
    static WOQError* const unknown = NewError(kBusComponent, ErrorID::kUnknown, "Unknown error.");

    WOQError* error = which == WOQCoreError::kOutOfMemory ? outOfMemory : unknown;
    AddRef(error);
    return error;
}

} // namespace

int AddRef(WOQError* error)
{
    return error ? ++error->references : 0;
}

void Release(WOQError* error)
{
    if (error && --error->references == 0)
        delete error;
}

WOQError* NewError(const char* component, ErrorID id, const std::string& message)
{
    return NewClientError(message.c_str(), component, static_cast<std::uint32_t>(id), nullptr, nullptr);
}

void ReportError(WOQError* error)
{
    if (error)
        WOQHandleErrorPublic(std::runtime_error(TextOf(error->message.Get())));
}

void PublishErrorSuite()
{
    Publish(WOQErrorProcs{
        .NewError = NewClientError,
        .GetCoreError = GetCoreError,
        .AddRef = [](WOQError* error) { AddRef(error); },
        .Release = [](WOQError* error) { Release(error); },
        .GetErrorMessage = [](WOQError* error) { return error->message.Get(); },
        .GetComponent = [](WOQError* error) { return error->component.Get(); },
        .GetID = [](WOQError* error) { return error->id; },
        .GetErrorInfo = [](WOQError* error) { return error->info.get(); },
    });
}

} // namespace bus
