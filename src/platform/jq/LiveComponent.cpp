#include "platform/jq/LiveComponent.h"

#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LivePropertyManager.h"

namespace JqCore {

void* LiveComponent::getAs(std::uint32_t)
{
    return nullptr;
}

const void* LiveComponent::getAs(std::uint32_t) const
{
    return nullptr;
}

int LiveComponent::getIDForName(LiveObject&, const String& name, std::uint32_t& id, std::uint32_t* flags,
                                std::uint32_t mask) const
{
    const auto* registry = getRegistry();
    const auto* info = registry ? registry->find(name, mask) : nullptr;
    if (!info)
        return ErrorCode::kNotHandled;
    id = info->id;
    if (flags)
        *flags = info->flags;
    return 0;
}

int LiveComponent::getNameForID(LiveObject&, std::uint32_t id, String& name, std::uint32_t mask) const
{
    const auto* registry = getRegistry();
    const auto* info = registry ? registry->find(id, mask) : nullptr;
    if (!info || !info->name || !*info->name)
        return ErrorCode::kNotHandled;
    name = String(info->name);
    return 0;
}

std::uint32_t LiveComponent::getType(std::uint32_t id) const
{
    const auto* registry = getRegistry();
    const auto* info = registry ? registry->find(id) : nullptr;
    return info ? info->flags : 0;
}

void LiveComponent::enumerate(const LiveObject&, std::vector<std::uint32_t>& ids, std::uint32_t mask) const
{
    if (const auto* registry = getRegistry())
        registry->enumerate(ids, mask);
}

int LiveComponent::get(LiveObject&, std::uint32_t, Variant&, Error*)
{
    return ErrorCode::kNotHandled;
}

int LiveComponent::put(LiveObject&, std::uint32_t, const Variant&, Error*)
{
    return ErrorCode::kNotHandled;
}

int LiveComponent::call(LiveObject&, std::uint32_t, const Array&, Variant&, Error*)
{
    return ErrorCode::kNoSuchMethod;
}

} // namespace JqCore
