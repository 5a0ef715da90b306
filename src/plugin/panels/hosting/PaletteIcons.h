#pragma once

// The icon that a palette shows for its panel, chosen from the panel's icon files for the interface's brightness and
// the display's scale.

#include "platform/lumo/scrivet/Image.h"
#include "plugin/panels/api/IPanelIconProvider.h"

#include <functional>
#include <vector>

/// Above it the interface counts as light.
inline constexpr double kBrightnessThreshold = 0.5;

/// The session's interface brightness, from 0 (darkest) to 1, as the interface preferences hold it; the threshold
/// when there are none.
[[nodiscard]] double CurrentInterfaceBrightness();
/// Reads the brightness from `source` in place of the interface preferences, as a host without them does; an empty
/// one goes back to the preferences.
void SetInterfaceBrightnessSource(std::function<double()> source);

/// The files to try, in order, for a dark or light interface at `scale`: the wanted resolution of the wanted set first,
/// then its other resolutions, then, for a dark interface, the light set the same way.
[[nodiscard]] std::vector<TyFile> IconFileCandidates(const IPanelIconProvider& icons, bool dark, double scale);

/// The image of the first of those files that exists and is a PNG or SVG file, made at `scale`; null when none is.
/// Images are kept for the life of the process, so that a palette may hold on to one.
[[nodiscard]] lumoui::IntrusivePtr<lumoui::scrivet::RasterImage> LoadPaletteIcon(const IPanelIconProvider& icons,
                                                                                 bool dark, double scale);

/// The icon numbered `resource` among the icons of the resource folders, as a view is found by its number: its dark
/// variant ("_D") for a dark interface where there is one, made at `scale`; null when there is none. Kept for the life
/// of the process, as the palettes hold on to them.
[[nodiscard]] lumoui::IntrusivePtr<lumoui::scrivet::RasterImage> LoadResourceIcon(std::uint32_t resource, bool dark,
                                                                                  double scale);

/// Gives a palette its normal and rollover icon.
void SetTarnPaletteIconFromImage(lumoui::scrivet::RasterImage* image, void* palette);
