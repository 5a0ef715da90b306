#pragma once

#include <optional>

namespace lumoui::ui {

/// What the application settles for the framework's message boxes before any is shown: the height of their text
/// buttons. The framework shows no message box of its own on this platform yet, so for now only the setting lives
/// here. Main thread only.
class UI_MessageBox {
public:
    UI_MessageBox() = delete;

    /// In interface units, at scale 1.
    static void SetTextButtonHeightV5(float height) { textButtonHeight_ = height; }
    /// Empty until the application sets it: the buttons are then as tall as the theme's.
    [[nodiscard]] static std::optional<float> GetTextButtonHeight() { return textButtonHeight_; }

private:
    static inline std::optional<float> textButtonHeight_;
};

} // namespace lumoui::ui
