#pragma once

class IPanelMgr;

/// Where the host's panels stand once the panel manager has started: the toolbar in the left dock, the control bar
/// on top and the tab panels, as one tab group, in the right dock, with the first tab in front. Nothing
/// restores a palette layout yet, so every start is laid out so.
namespace StartLayout {

/// Docks the bars, brings the first tab to the front and shows the palettes, once the manager has started.
void Arrange(IPanelMgr& panels);

} // namespace StartLayout
