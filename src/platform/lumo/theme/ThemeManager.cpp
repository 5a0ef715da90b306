#include "platform/lumo/theme/ThemeManager.h"

#include <utility>
#include <vector>

namespace lumoui::theme {

ThemeManager::Subscription::Subscription(Subscription&& other) noexcept
    : id_(std::exchange(other.id_, 0))
{
}

ThemeManager::Subscription& ThemeManager::Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        Cancel();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

ThemeManager::Subscription::~Subscription()
{
    Cancel();
}

void ThemeManager::Subscription::Cancel()
{
    if (id_ != 0)
        ThemeManager::Get().listeners_.erase(std::exchange(id_, 0));
}

ThemeManager& ThemeManager::Get()
{
    // Never destroyed, so that subscriptions held by other statics may end safely at exit.
    static auto* const instance = new ThemeManager;
    return *instance;
}

void ThemeManager::SetTheme(ThemeKind kind)
{
    const Theme& next = Theme::Of(kind);
    if (&next == current_)
        return;
    current_ = &next;

    // A listener may subscribe or cancel others while it is told; only those still subscribed are called.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, listener] : listeners_)
        ids.push_back(id);
    for (const auto id : ids) {
        const auto found = listeners_.find(id);
        if (found == listeners_.end())
            continue;
        const Listener listener = found->second;
        listener(*current_);
    }
}

void ThemeManager::UninitializeColorTheme()
{
    if (!initialized_)
        return;
    initialized_ = false;
    SetTheme(ThemeKind::kDark);
}

ThemeManager::Subscription ThemeManager::Subscribe(Listener listener)
{
    listeners_.emplace(++lastId_, std::move(listener));
    return Subscription(lastId_);
}

} // namespace lumoui::theme
