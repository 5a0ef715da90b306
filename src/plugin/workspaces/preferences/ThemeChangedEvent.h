#pragma once

/// Tells the framework's theme that the interface brightness may have changed, so that every window takes the theme
/// of the session workspace's level and repaints. Nothing changes when the theme is that one already.
void RaiseThemeChangedEvent();
