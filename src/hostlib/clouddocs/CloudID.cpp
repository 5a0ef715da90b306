#include "hostlib/clouddocs/CloudID.h"

#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/session/ISession.h"

#include <memory>
#include <mutex>

namespace CloudID {

AssetRef::AssetRef(std::string referenceOrPath)
    : text_(std::move(referenceOrPath))
{
    const auto access = FromSession<CloudAssetManagerHolder>();
    const auto manager = access ? access->GetAssetManager() : nullptr;
    if (!manager || text_.empty())
        return;
    asset_ = manager->FindAsset(text_);
    if (asset_)
        return;
    // Only an answer that comes at once counts: a later one, perhaps from another thread, finds the shared slot and
    // not this object.
    struct Slot {
        std::mutex mutex;
        lumoclouddoc::SharedAsset asset;
    };
    auto slot = std::make_shared<Slot>();
    manager->ResolveAssetOfPath(text_, [slot](lumoclouddoc::SharedAsset asset) {
        const std::lock_guard lock(slot->mutex);
        slot->asset = std::move(asset);
    });
    const std::lock_guard lock(slot->mutex);
    asset_ = slot->asset;
}

std::string AssetRef::GetName() const
{
    if (asset_ && !asset_->name.empty())
        return asset_->name;
    const std::size_t cut = text_.find_last_of("/:");
    return cut == std::string::npos ? text_ : text_.substr(cut + 1);
}

std::string AssetRef::GetCloudId() const
{
    return asset_ ? asset_->id : std::string();
}

} // namespace CloudID
