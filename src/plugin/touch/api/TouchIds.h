#pragma once

#include "hostlib/object_model/Ids.h"

// Where the touch workspace lives in the object model.

/// On the session: the observer that keeps the touch views in step with the documents.
inline constexpr ZqIID kTouchDocumentRecoveryObserverIID{91227};
/// On the session: the observer that enables the touch Delete button.
inline constexpr ZqIID kTouchWSDeleteButtonObserverIID{91231};
/// On the session: the idle task that keeps Undo, Redo and Save of the touch bars current.
inline constexpr ZqIID kTyTouchIdleTaskIID{91235};
/// On the panel manager's boss: the touch controls.
inline constexpr ZqIID kTouchControlMgrIID{91230};

/// The layout tool type, whose selection tool comes back when the classic workspace returns.
inline constexpr ClassID kLayoutToolClass{118800};
/// A document view's class of presentation that the touch document container shows.
inline constexpr ClassID kLayoutPresentationClass{118785};
