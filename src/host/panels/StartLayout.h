#pragma once

class IPanelMgr;

/// Where the host's panels stand once the panel manager has started: the toolbar in the left dock, the control bar
/// on top and the tab panels, as one tab group, in the right dock, with the first tab in front. The workspace that
/// the start then restores puts them where it holds them; the panels registered after this, as the sample kit, float
/// in palettes of their own.
namespace StartLayout {

/// Docks the bars, brings the first tab to the front and shows the palettes, once the manager has started.
void Arrange(IPanelMgr& panels);

} // namespace StartLayout
