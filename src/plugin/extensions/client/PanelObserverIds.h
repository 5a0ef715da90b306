#pragma once

#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/IObserver.h"

// The observers that keep the first-party extension panels in step with the selection.
inline constexpr ImplementationOf<IObserver> kGenAIPanelSelectionObserverImpl{137416};
inline constexpr ImplementationOf<IObserver> kMediaPanelSelectionObserverImpl{137441};
inline constexpr ImplementationOf<IObserver> kSmartStylesPanelSelectionObserverImpl{137389};
