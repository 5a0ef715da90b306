/*
 * Lets a boss list the layout selection's implementation without its class.
 */
#pragma once

#include "host/selection/ILayoutSelection.h"
#include "hostlib/object_model/Registration.h"

inline constexpr ImplementationOf<ILayoutSelection> kLayoutSelectionImpl{"LayoutSelection"};
