#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <vector>

class ZqString;

/// Makes its boss the provider of one or more services. The service registry keeps one boss of each class that has it.
class IQ7ServiceProvider : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IQ7ServiceProvider");

    enum class ThreadingPolicy { kMainThreadOnly, kAnyThread };

    virtual void GetName(ZqString& name) const = 0;
    [[nodiscard]] virtual ServiceID GetServiceID() const = 0;
    /// Whether it goes before the other providers of its service when just one is wanted.
    [[nodiscard]] virtual bool IsDefaultServiceProvider() const = 0;
    [[nodiscard]] virtual bool HasMultipleIDs() const = 0;
    [[nodiscard]] virtual std::vector<ServiceID> GetServiceIDs() const = 0;
    [[nodiscard]] virtual ThreadingPolicy GetThreadingPolicy() const = 0;
};
