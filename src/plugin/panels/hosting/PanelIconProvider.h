#pragma once

// The icon files of a panel, kept with the panel's boss.

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/Registration.h"
#include "plugin/panels/api/IPanelIconProvider.h"

/// The name that an icon file has at `scale`: above 1.0, "@2X" before the last dot of the name, or at its end when it
/// has none; at 1.0 or below, the name as it is.
[[nodiscard]] TyFile DeriveScaledIconFile(const TyFile& file, double scale);
