#pragma once

#include "platform/lumo/scrivet/SVGImage.h"

#include <string_view>

/// The picture drawn in `resources/<owner>/<name>` (or its variant for the interface language); empty when the build
/// lost the file, so that what shows it can go on without.
[[nodiscard]] lumoui::IntrusivePtr<lumoui::scrivet::SVGImage> LoadResourceSVG(std::string_view owner,
                                                                              std::string_view name);
