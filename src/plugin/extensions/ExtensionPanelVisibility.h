#pragma once

/// Whether the extension panels hear of their palettes being hidden; while the extension host runs.
void WatchExtensionPanelVisibility(bool watch);
