/*
 * Holds the implementation number under which the selection extension registry is registered.
 */
#pragma once

#include "hostlib/object_model/Registration.h"
#include "plugin/selection/api/ISelectionExtRegistry.h"

inline constexpr ImplementationOf<ISelectionExtRegistry> kSelectionExtentionRegistryImpl{67457};
