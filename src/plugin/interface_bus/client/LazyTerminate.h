#pragma once

#include "plugin/interface_bus/client/DoubleLinkedList.h"

#include <cstdint>

namespace WOQ_NT_MT {

/// A global that holds something in the bus. It is initialized at binding and terminated at unbinding, because its
/// constructor runs before the bus is known and its destructor may run after the bus is gone.
class LazyTerminate : public double_linked_list_element<LazyTerminate> {
public:
    static constexpr std::int32_t kDefaultLevel = 8;
    static constexpr std::int32_t kLastInitializedLevel = 65000;

    explicit LazyTerminate(std::int32_t level = kDefaultLevel);
    virtual ~LazyTerminate() = default;

    [[nodiscard]] virtual bool Initialize() { return true; }
    /// Releases what the element holds in the bus.
    virtual void Terminate() { }
    /// Drops what the element holds without calling the bus.
    virtual void Forget() { }

    /// Initializes the elements of levels 0 to `kLastInitializedLevel`, newest first. When one fails, those before it
    /// are terminated.
    [[nodiscard]] static bool InitializeAll();
    static void TerminateAll();
    /// How many elements there are.
    [[nodiscard]] static std::size_t ElementCount();

private:
    std::int32_t level_;
};

} // namespace WOQ_NT_MT
