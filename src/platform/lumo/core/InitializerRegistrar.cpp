/*
 * Keeps a process-wide registry that registrar objects join when constructed and leave when
 * destroyed. InitializeAll picks one entry at a time, preferring those whose dependencies have
 * run, and notes each success; TerminateAll walks those successes backwards. The registry holds
 * plain pointers and owns none of the objects.
 */
#include "platform/lumo/core/InitializerRegistrar.h"

#include "platform/lumo/core/Trace.h"

#include <algorithm>
#include <mutex>

namespace lumocore {
namespace {

/// The registered initializers in the order of their registration, those that ran and those of them that succeeded,
/// in the order they ran.
struct Registry {
    // Recursive because the module functions run with the lock held, and may call Find or
    // construct another registrar on the same thread.
    std::recursive_mutex mutex;
    std::vector<InitializerRegistrar*> registered;
    std::vector<InitializerRegistrar*> ran;
    std::vector<InitializerRegistrar*> initialized;
};

Registry& TheRegistry()
{
    // Built on first use, whichever static registrar comes first. It is complete before that
    // registrar's constructor ends, so it is destroyed after it and the destructor can still reach
    // it.
    static Registry registry;
    return registry;
}

bool Contains(const std::vector<InitializerRegistrar*>& list, const InitializerRegistrar* entry)
{
    return std::ranges::find(list, entry) != list.end();
}

/// Whether each dependency that some module registered has run.
bool IsReady(const Registry& registry, const InitializerRegistrar& entry)
{
    return std::ranges::all_of(entry.GetDependencies(), [&](const std::string& name) {
        const auto found = std::ranges::find_if(
            registry.registered, [&](const InitializerRegistrar* other) { return other->GetName() == name; });
        // Looks in the list of those that ran, not those that succeeded: a failed dependency does
        // not hold back its dependants.
        return found == registry.registered.end() || Contains(registry.ran, *found);
    });
}

} // namespace

InitializerRegistrar::InitializerRegistrar(std::string name, std::vector<std::string> dependencies, std::int32_t kind,
                                           Initialize initialize, Terminate terminate)
    : name_(std::move(name))
    , dependencies_(std::move(dependencies))
    , kind_(kind)
    , initialize_(std::move(initialize))
    , terminate_(std::move(terminate))
{
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    registry.registered.push_back(this);
}

InitializerRegistrar::~InitializerRegistrar()
{
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    // Removed from all three lists, so that no later pass follows a pointer to a destroyed object.
    std::erase(registry.registered, this);
    std::erase(registry.ran, this);
    std::erase(registry.initialized, this);
}

InitializerRegistrar* InitializerRegistrar::Find(const std::string& name)
{
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    // When several share a name, the one registered first is found.
    const auto found = std::ranges::find_if(registry.registered,
                                            [&](const InitializerRegistrar* entry) { return entry->name_ == name; });
    return found != registry.registered.end() ? *found : nullptr;
}

bool InitializerRegistrar::InitializeAll()
{
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    bool succeeded = true;
    for (;;) {
        // Gathered anew each round, since an initializer may register or remove others. If B needs
        // A but registered first, round one runs A and round two B.
        std::vector<InitializerRegistrar*> waiting;
        for (InitializerRegistrar* entry : registry.registered)
            if (!Contains(registry.ran, entry))
                waiting.push_back(entry);
        if (waiting.empty())
            return succeeded;
        const auto ready = std::ranges::find_if(waiting, [&](const auto* entry) { return IsReady(registry, *entry); });
        // With A and B needing each other neither is ready, so the earliest registered of those
        // waiting runs; this keeps the loop from stalling.
        InitializerRegistrar* next = ready != waiting.end() ? *ready : waiting.front();
        // Marked before the call, so a nested InitializeAll does not start it again and a failed
        // one is not retried endlessly.
        registry.ran.push_back(next);
        // An entry without an initialize function counts as initialised.
        if (next->initialize_ && !next->initialize_()) {
            // A module that could not initialise has nothing to end.
            debug::Trace(1, "initializers", "the module initializer \"" + next->name_ + "\" failed");
            succeeded = false;
            continue;
        }
        registry.initialized.push_back(next);
    }
}

void InitializerRegistrar::TerminateAll()
{
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    registry.ran.clear();
    while (!registry.initialized.empty()) {
        InitializerRegistrar* last = registry.initialized.back();
        // Taken off before its function runs, so a nested TerminateAll cannot end it twice.
        registry.initialized.pop_back();
        if (last->terminate_)
            last->terminate_();
    }
}

} // namespace lumocore
