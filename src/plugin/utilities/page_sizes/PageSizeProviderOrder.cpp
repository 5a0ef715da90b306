#include "plugin/utilities/page_sizes/api/PageSizeProviderOrder.h"

#include "hostlib/streams/IZqStream.h"

std::vector<ClassID> ReadPageSizeProviderOrder(IZqStream* resource)
{
    if (!resource)
        return {};
    int32_t count = 0;
    resource->Xfer(count);
    if (count <= 0 || static_cast<size_t>(count) > resource->GetRemaining() / sizeof(uint32_t))
        return {};

    std::vector<ClassID> order(static_cast<size_t>(count));
    for (ClassID& provider : order)
        resource->Xfer(provider);
    return resource->IsGood() ? order : std::vector<ClassID>();
}
