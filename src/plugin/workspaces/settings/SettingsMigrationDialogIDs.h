#pragma once

#include "hostlib/object_model/Ids.h"
#include "hostlib/widgets/WidgetIds.h"

/// The settings migration dialog: how a migration went, or whether to make one.
namespace SettingsMigrationDialog {

inline constexpr ResourceID kView{901};
inline constexpr WidgetID kMessage{91338};
inline constexpr WidgetID kSuccessIcon{91339};
inline constexpr WidgetID kWarningIcon{91340};

/// Makes the dialog from its view and opens it, once the program's loop runs and the time has passed.
void Open(unsigned delayMilliseconds = 0);

} // namespace SettingsMigrationDialog
