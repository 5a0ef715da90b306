#pragma once

#include <string>

/// The name of the activity spinner's frame for the monitor's counter (0 to 11): the counter runs the frames from 12
/// down to 1. With unseen alerts the frames carry the alert mark; the dark interface has frames of its own.
[[nodiscard]] std::string SpinIconFrameName(int counter, bool unseenAlerts, bool brightInterface);
