#pragma once

#include "hostlib/object_model/Registration.h"
#include "plugin/context_bar/hud/api/IContextBarActiveKit.h"

/// The kits that a widget's view resource may give its boss (by `class`): one always placed, one placed only while the
/// selected image can be edited in the online editor.
inline constexpr ImplementationOf<IContextBarActiveKit> kContextBarActiveKitImpl{137446};
inline constexpr ImplementationOf<IContextBarActiveKit> kContextBarEditOnlineActiveKitImpl{137445};
