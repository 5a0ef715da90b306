#pragma once

#include <optional>

/// The scale the interface starts at: `--scale` when it is given, otherwise the scale the user chose in the
/// preferences, which takes effect only now, at the start after the change. Tells the preferences how many scale
/// steps this host offers, and that no chosen scale awaits a restart any longer. Call once the plug-in's services
/// have started and before the display opens.
[[nodiscard]] std::optional<double> ChooseStartupScale(std::optional<double> override);
