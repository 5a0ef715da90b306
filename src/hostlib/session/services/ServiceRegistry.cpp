/*
 * Answers which providers offer a service, from a map that the first lookup fills by creating an
 * object of each class that has the provider interface. The default and by-class queries both go
 * through GetProviders, so either of them can set off that collection. Shutdown empties the map
 * for good.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/services/IServiceRegistry.h"

#include <algorithm>
#include <map>

namespace {

class ServiceRegistry : public CZqUnknown<IServiceRegistry> {
public:
    using CZqUnknown::CZqUnknown;

    std::vector<Provider> GetProviders(ServiceID service) override
    {
        // The flag is set before collecting, so a lookup made by a provider while it is being
        // created sees what is filed so far and does not start a second collection.
        if (!std::exchange(isCollected_, true))
            CollectProviders();
        const auto found = providers_.find(service);
        return found != providers_.end() ? found->second : std::vector<Provider>{};
    }

    Provider QueryDefaultProvider(ServiceID service) override
    {
        const auto providers = GetProviders(service);
        if (providers.empty())
            return nullptr;
        // When none calls itself the default, the first one collected for the service stands in.
        const auto found = std::ranges::find_if(providers, &IQ7ServiceProvider::IsDefaultServiceProvider);
        return found != providers.end() ? *found : providers.front();
    }

    Provider QueryProviderByClass(ServiceID service, ClassID bossClass) override
    {
        for (const Provider& provider : GetProviders(service)) {
            if (GetClass(provider) == bossClass)
                return provider;
        }
        return nullptr;
    }

    void Shutdown() override
    {
        // Set even if nothing was ever collected: a lookup during or after shutdown then finds an
        // empty map and creates no providers.
        isCollected_ = true;
        // Moved out first, since a provider may look for another as it goes.
        std::exchange(providers_, {});
    }

private:
    void CollectProviders()
    {
        for (const ClassID bossClass : GetObjectModelInstance()->GetClassesWith(IQ7ServiceProvider::kIID)) {
            if (const auto provider = CreateObject<IQ7ServiceProvider>(bossClass)) {
                // A provider that reports two services is filed under both.
                for (const ServiceID service : provider->GetServiceIDs())
                    providers_[service].push_back(provider);
            }
        }
    }

    bool isCollected_ = false;
    std::map<ServiceID, std::vector<Provider>> providers_;
};

const AddIn kOnSession{kSessionBoss, {Implementation<ServiceRegistry>()}};

} // namespace
