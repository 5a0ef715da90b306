#pragma once

#include "platform/lumo/ui/UI_RootNode.h"

#include <string>
#include <vector>

namespace gallery {

/// One view that holds every control, in the states that matter: at rest, under the mouse, focused, on and disabled.
struct Gallery {
    lumoui::IntrusivePtr<lumoui::ui::UI_RootNode> root;
    /// Every piece of text that the view shows.
    std::vector<std::u16string> texts;
};

[[nodiscard]] Gallery BuildGallery();

/// What is wrong with the view as laid out: controls cut short, overlapping their neighbours or outside the window.
[[nodiscard]] std::vector<std::string> FindLayoutProblems(const lumoui::ui::UI_RootNode& root);

} // namespace gallery
