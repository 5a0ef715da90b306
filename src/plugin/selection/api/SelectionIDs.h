#pragma once

#include "hostlib/object_model/Registration.h"
#include "plugin/selection/api/IPrimaryCSB.h"

// The selection code's own numbers that other plug-in folders name.

/// The slot of the abstract selection's idle task.
inline constexpr ZqIID kSelectionIdleTaskIID{482};
/// The observer on an abstract selection that listens to its concrete selections.
inline constexpr ZqIID kCSBObserverIID{282};
/// The observer on the default concrete selection that follows the default attributes.
inline constexpr ZqIID kDefaultAttributeObserverIID{478};

/// The parent of every abstract selection's class: each abstract-selection suite adds itself here.
inline constexpr auto kAbstractSelectionBoss = IdFromName<ClassID>("AbstractSelectionBoss");
