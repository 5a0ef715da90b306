#pragma once

// Palette fits that were asked for while the palette library was laying out, and run once it has finished.

class IControlView;
class IPanelMgr;

/// One posted fit arrives: the count of fits waiting on the panel's wrapper goes down (never below 0), and the palette
/// is fitted unless a layout is still under way.
void RunDeferredFit(IPanelMgr& manager, IControlView& panel);

#include "hostlib/object_model/InterfacePtr.h"
#include "plugin/panels/api/IPanelWrapperView.h"

/// The count on the nearest widget that encloses the panel and keeps one.
[[nodiscard]] InterfacePtr<IDeferredFitCounter> DeferredFitCounterOf(const IControlView& panel);
