#pragma once

#include "platform/lumo/theme/Theme.h"

#include <cstdint>
#include <functional>
#include <map>

namespace lumoui::theme {

/// Knows the theme in use and tells those who draw when it changes, so that every window repaints. Main thread only.
class ThemeManager {
public:
    using Listener = std::function<void(const Theme&)>;

    /// Ends its listener's calls when it goes.
    class [[nodiscard]] Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription();

        void Cancel();

    private:
        friend class ThemeManager;
        explicit Subscription(std::uint64_t id)
            : id_(id)
        {
        }

        std::uint64_t id_ = 0;
    };

    [[nodiscard]] static ThemeManager& Get();

    [[nodiscard]] const Theme& Current() const { return *current_; }
    /// Tells every listener, once, when the theme is another one than before.
    void SetTheme(ThemeKind kind);
    Subscription Subscribe(Listener listener);

    /// The application sets the colour theme up as it starts and tears it down as it ends; in between the theme is
    /// the application's. Tearing down returns to the default, dark, theme, so that a later application starts
    /// from what a first one did. Each is harmless when repeated.
    void InitializeColorTheme() { initialized_ = true; }
    void UninitializeColorTheme();
    [[nodiscard]] bool IsColorThemeInitialized() const { return initialized_; }

private:
    ThemeManager() = default;

    const Theme* current_ = &Theme::Dark();
    bool initialized_ = false;
    std::uint64_t lastId_ = 0;
    std::map<std::uint64_t, Listener> listeners_;
};

[[nodiscard]] inline const Theme& CurrentTheme()
{
    return ThemeManager::Get().Current();
}

// The framework's names for the application's calls.
inline void InitializeColorTheme()
{
    ThemeManager::Get().InitializeColorTheme();
}
inline void UninitializeColorTheme()
{
    ThemeManager::Get().UninitializeColorTheme();
}

} // namespace lumoui::theme
