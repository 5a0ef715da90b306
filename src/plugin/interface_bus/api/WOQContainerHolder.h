#pragma once

#include "platform/bus/WOQSuites.h"

/// Holds one reference to an object of the bus, or nothing.
class WOQContainerHolder {
public:
    WOQContainerHolder() = default;
    /// Takes over the caller's reference, as to the result of a creation procedure.
    explicit WOQContainerHolder(WOQContainer* container);
    WOQContainerHolder(const WOQContainerHolder& other);
    WOQContainerHolder& operator=(WOQContainerHolder other);
    ~WOQContainerHolder();

    [[nodiscard]] WOQContainer* Get() const { return container_; }
    explicit operator bool() const { return container_ != nullptr; }

private:
    WOQContainer* container_ = nullptr;
};

/// Adds a reference. The holder is empty when the bus refuses it.
[[nodiscard]] WOQContainerHolder AcquireWOQContainer(WOQContainer* container);
[[nodiscard]] WOQContainerHolder AdoptOrAcquireWOQContainer(WOQContainer* container, bool adopt);
void ReleaseWOQContainer(WOQContainerHolder& holder);
