#pragma once

// The text of the application bar's zoom field: how the bar writes the front view's zoom, how it reads what the
// user typed there, and how an accepted entry reaches the front view.

#include "hostlib/base/ZqString.h"
#include "libs/property_model/values/AnyRegular.h"

namespace lumoui::controls {
class TextField;
}

/// The zoom of the front view as a percentage ("100%" with no view in front); empty for another cell.
[[nodiscard]] corvane::any_regular_t FormatAppBarZoomText(corvane::name_t cell);

/// Reads a zoom percentage such as "150,5 %" as a fraction (1.505); answers false, with the message to show, for a
/// text that is no number or lies outside 5 % to 4000 %, and for any number while no layout view is in front.
bool ParseAppBarZoomText(ZqString text, double& fraction, ZqString& message, bool hasLayoutView);

/// Zooms the front layout view to the entry that the user confirmed; a rejected entry changes nothing.
void ApplyAppBarZoomText(const corvane::any_regular_t& value);

/// Whether the zoom field may confirm its text. A rejected entry is explained in a warning, the field shows the
/// front view's zoom again, and the focus stays in the field so that the user can mend it.
bool CommitZoomLevelEdit(lumoui::controls::TextField& field);
/// Has the bar's zoom field ask `CommitZoomLevelEdit` before it confirms anything.
void InstallZoomLevelCommitCheck();
