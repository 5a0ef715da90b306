#pragma once

#include "platform/lumo/scrivet/Image.h"

#include <cstdint>

/// Fills `image` with this plug-in's icon resource `resource`, or empties it when there is none. Unless
/// `noThemeVariant`, a dark theme takes the icon's dark variant where it has one.
void LoadEffectIconImage(lumoui::IntrusivePtr<lumoui::scrivet::ImageInterface>& image, uint32_t resource,
                         bool noThemeVariant = false);

/// The icon type of the theme in use: 2 for a dark one, whose icons are drawn light.
[[nodiscard]] int32_t GetIconType();
