#pragma once

#include "platform/bus/WOQSuites.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace bus {

/// Every published procedure, by interface, selector and name.
class Registry {
public:
    static Registry& Instance();

    void Register(const char* interfaceName, const char* selector, const char* procName, WOQProc address);
    void Register(const char* interfaceName, std::span<const WOQProcName> names, std::span<const WOQProc> addresses);
    void Unregister(const std::string& interfaceName);

    /// Lets an interface answer with its parent's procedures where it has none. A cycle is refused.
    void SetParent(const std::string& interfaceName, const std::string& parentName);
    /// Empty when there is none.
    [[nodiscard]] std::string ParentOf(const std::string& interfaceName) const;

    [[nodiscard]] WOQProc Find(std::string interfaceName, const char* selector, const char* procName) const;
    [[nodiscard]] const WOQUnregisterCount& UnregisterCount() const { return unregisterCount_; }

private:
    struct Interface {
        std::string parent;
        std::map<std::pair<std::string, std::string>, WOQProc> procs;
    };

    mutable std::recursive_mutex mutex_;
    std::map<std::string, Interface> interfaces_;
    WOQUnregisterCount unregisterCount_ = 0;
};

/// Publishes a suite, or the methods of the class with the given signature.
template <typename Table>
void Publish(Table table, const char* interfaceName = Table::kInterface)
{
    Registry::Instance().Register(interfaceName, Table::kNames, AddressesOf(table));
}

void PublishCoreProcs();

} // namespace bus
