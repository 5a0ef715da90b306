#pragma once

// The text of the application bar's zoom field: how the bar writes the front view's zoom, and how it reads what the
// user typed there.

#include "hostlib/base/ZqString.h"
#include "libs/property_model/values/AnyRegular.h"

/// The zoom of the front view as a percentage ("100%" with no view in front); empty for another cell.
[[nodiscard]] corvane::any_regular_t FormatAppBarZoomText(corvane::name_t cell);

/// Reads a zoom percentage such as "150,5 %" as a fraction (1.505); answers false, with the message to show, for a
/// text that is no number or lies outside 5 % to 4000 %, and for any number while no layout view is in front.
bool ParseAppBarZoomText(ZqString text, double& fraction, ZqString& message, bool hasLayoutView);
