#include "platform/zek/host/ShareSheetHostAPIProvider.h"

namespace lumozekhost {

std::shared_ptr<ShareSheetHostAPIProvider> ShareSheetHostAPIProvider::Instance()
{
    // Made once and never destroyed: scripts and the host may reach it until the very end, and the script values of
    // its listeners must not be let go after the engine has.
    static const auto* provider = new std::shared_ptr<ShareSheetHostAPIProvider>(new ShareSheetHostAPIProvider());
    return *provider;
}

void ShareSheetHostAPIProvider::AddListener(const std::string& name, std::shared_ptr<Listener> listener)
{
    if (!listener)
        return;
    const std::lock_guard lock(registryMutex);
    registry.emplace(name, std::move(listener));
}

std::size_t ShareSheetHostAPIProvider::CountListeners(const std::string& name)
{
    const std::lock_guard lock(registryMutex);
    return registry.count(name);
}

} // namespace lumozekhost
