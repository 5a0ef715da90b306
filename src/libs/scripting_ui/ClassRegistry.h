#pragma once

#include "platform/jq/LiveComponent.h"
#include "platform/jq/LivePropertyManager.h"

#include <memory>

namespace Velt {

/// The member registry of one class, shared by its instances: the first instance builds it from the class's table,
/// the last one frees it. A class keeps one of these as a plain process-wide variable; nothing locks it.
class ClassRegistry {
public:
    explicit ClassRegistry(const JqCore::LivePropertyInfo* table)
        : table_(table)
    {
    }

    /// Counts one more instance and answers the registry, built for the first.
    const JqCore::LivePropertyManager* acquire()
    {
        if (instances_++ == 0)
            registry_ = std::make_unique<JqCore::LivePropertyManager>(table_);
        return registry_.get();
    }
    /// Counts one instance less; the last frees the registry.
    void release()
    {
        if (instances_ > 0 && --instances_ == 0)
            registry_.reset();
    }

    [[nodiscard]] const JqCore::LivePropertyManager* get() const { return registry_.get(); }
    [[nodiscard]] int instances() const { return instances_; }

private:
    const JqCore::LivePropertyInfo* table_;
    int instances_ = 0;
    std::unique_ptr<JqCore::LivePropertyManager> registry_;
};

/// A component whose members are those of a class registry, which it holds for as long as it lives.
class RegistryComponent : public JqCore::LiveComponent {
protected:
    explicit RegistryComponent(ClassRegistry& registry)
        : JqCore::LiveComponent(registry.acquire())
        , registry_(registry)
    {
    }
    ~RegistryComponent() override { registry_.release(); }

public:
    RegistryComponent(const RegistryComponent&) = delete;
    RegistryComponent& operator=(const RegistryComponent&) = delete;

private:
    ClassRegistry& registry_;
};

} // namespace Velt
