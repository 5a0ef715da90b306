#pragma once

#include "hostlib/object_model/Ids.h"

// Actions of the host on the front layout view's document, which plug-ins perform by number.

/// Adds a page after the last page of the front view's spread.
inline constexpr ActionID kAddPageAction{6218};

/// Places a file into the front view's document, as File > Place does: the host's way to import a file.
inline constexpr ActionID kPlaceFileAction{263};
