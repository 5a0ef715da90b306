/*
 * Counts references to bus containers through holders. The constructor from a raw pointer adopts
 * the caller's reference, while copying and acquiring add one.
 */
#include "plugin/interface_bus/api/WOQContainerHolder.h"

#include "plugin/interface_bus/client/Binding.h"

#include <utility>

using WOQ_NT_MT::gBinding;

namespace {

WOQContainer* AddRefOrNull(WOQContainer* container)
{
    // A count of 0 from AddRef is taken as failure, and the holder then comes out empty instead of
    // releasing a reference it did not get.
    return container && gBinding.containers->AddRef(container) != 0 ? container : nullptr;
}

} // namespace

WOQContainerHolder::WOQContainerHolder(WOQContainer* container)
    : container_(container)
{
}

WOQContainerHolder::WOQContainerHolder(const WOQContainerHolder& other)
    : container_(AddRefOrNull(other.container_))
{
}

WOQContainerHolder& WOQContainerHolder::operator=(WOQContainerHolder other)
{
    std::swap(container_, other.container_);
    return *this;
}

WOQContainerHolder::~WOQContainerHolder()
{
    // Null until the container suite is loaded.
    if (gBinding.containers->Release)
        gBinding.containers->Release(container_);
}

WOQContainerHolder AcquireWOQContainer(WOQContainer* container)
{
    return WOQContainerHolder(AddRefOrNull(container));
}

WOQContainerHolder AdoptOrAcquireWOQContainer(WOQContainer* container, bool adopt)
{
    return adopt ? WOQContainerHolder(container) : AcquireWOQContainer(container);
}

void ReleaseWOQContainer(WOQContainerHolder& holder)
{
    holder = {};
}
