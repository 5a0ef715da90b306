#pragma once

class IPanelMgr;

/// Where the host's panels stand once the panel manager has started: the toolbar in the left dock, the control bar
/// on top and the tab panels, as one tab group, in the right dock, with the first tab in front. Nothing restores a
/// palette layout yet, so every start is laid out so.
namespace StartLayout {

void Arrange(IPanelMgr& panels);

} // namespace StartLayout
