#pragma once

#include "hostlib/session/ISession.h"
#include "hostlib/session/services/IQ7ServiceProvider.h"

#include <vector>

/// On the session: finds the providers of a service. They come in the order of their class ids.
class IServiceRegistry : public IZqUnknown {
public:
    static constexpr ZqIID kIID{288};

    using Provider = InterfacePtr<IQ7ServiceProvider>;

    [[nodiscard]] virtual std::vector<Provider> GetProviders(ServiceID service) = 0;
    /// The provider that calls itself the default, or else the first.
    [[nodiscard]] virtual Provider QueryDefaultProvider(ServiceID service) = 0;
    [[nodiscard]] virtual Provider QueryProviderByClass(ServiceID service, ClassID bossClass) = 0;
    /// Lets go of the providers for good, at the end of the session.
    virtual void Shutdown() = 0;
};

/// `Interface` of each provider of a service that has it.
template <class Interface>
[[nodiscard]] std::vector<InterfacePtr<Interface>> QueryServices(ServiceID service, ZqIID iid = Interface::kIID)
{
    std::vector<InterfacePtr<Interface>> found;
    if (const auto registry = FromSession<IServiceRegistry>()) {
        for (const auto& provider : registry->GetProviders(service)) {
            if (InterfacePtr<Interface> answer{provider, iid})
                found.push_back(std::move(answer));
        }
    }
    return found;
}

/// `Interface` of the default provider of a service.
template <class Interface>
[[nodiscard]] InterfacePtr<Interface> QueryService(ServiceID service, ZqIID iid = Interface::kIID)
{
    const auto registry = FromSession<IServiceRegistry>();
    return InterfacePtr<Interface>(registry ? registry->QueryDefaultProvider(service).get() : nullptr, iid);
}
