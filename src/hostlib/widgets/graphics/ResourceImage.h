#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/Ids.h"
#include "platform/lumo/scrivet/SVGImage.h"

#include <optional>
#include <string>
#include <string_view>

/// The text of an installed icon, when the file can be read at all. An icon that cannot be drawn from it is noted
/// among the damaged resources, so that the user is told which files to reinstall; its text is answered all the same,
/// and draws nothing.
[[nodiscard]] std::optional<std::string> ReadIconFile(const TyFile& file);

/// The picture drawn in `resources/<owner>/<name>` (or its variant for the interface language); empty when the build
/// lost the file, so that what shows it can go on without.
[[nodiscard]] lumoui::IntrusivePtr<lumoui::scrivet::SVGImage> LoadResourceSVG(std::string_view owner,
                                                                              std::string_view name);

/// The icon resource of that number: the file "icons/<number>.svg" among every owner's icons, as views are found by
/// theirs. Empty for no resource, or when no owner has such a file.
[[nodiscard]] lumoui::IntrusivePtr<lumoui::scrivet::SVGImage> LoadResourceIcon(ResourceID resource);
/// The same, drawn for a dark interface when `dark` asks for it: the file "icons/<number>_D.svg" where an owner has
/// one.
[[nodiscard]] lumoui::IntrusivePtr<lumoui::scrivet::SVGImage> LoadResourceIcon(ResourceID resource, bool dark);
/// The icon resource drawn for the theme in use each time it is drawn, so that it follows a change of theme; empty
/// as `LoadResourceIcon` is.
[[nodiscard]] lumoui::IntrusivePtr<lumoui::scrivet::ImageInterface> LoadThemedResourceIcon(ResourceID resource);
