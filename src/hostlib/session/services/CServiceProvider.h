#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/services/IQ7ServiceProvider.h"

/// The base of a service provider: nameless, not the default, and of the one service that `GetServiceID` names.
class CServiceProvider : public CZqUnknown<IQ7ServiceProvider> {
public:
    using CZqUnknown::CZqUnknown;

    void GetName(ZqString& name) const override;
    [[nodiscard]] bool IsDefaultServiceProvider() const override { return false; }
    [[nodiscard]] bool HasMultipleIDs() const override { return GetServiceIDs().size() > 1; }
    [[nodiscard]] std::vector<ServiceID> GetServiceIDs() const override { return {GetServiceID()}; }
    [[nodiscard]] ThreadingPolicy GetThreadingPolicy() const override { return ThreadingPolicy::kMainThreadOnly; }
};

/// A provider that does no more than name its services.
template <ServiceID kFirst, ServiceID... kOthers>
class ServiceProviderOf : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    [[nodiscard]] ServiceID GetServiceID() const override { return kFirst; }
    [[nodiscard]] std::vector<ServiceID> GetServiceIDs() const override { return {kFirst, kOthers...}; }
};

/// The row of a class table that makes the boss a provider of these services, or a responder to these signals.
template <ServiceID... kServices>
[[nodiscard]] InterfaceEntry Provides()
{
    return Implementation<ServiceProviderOf<kServices...>>();
}
