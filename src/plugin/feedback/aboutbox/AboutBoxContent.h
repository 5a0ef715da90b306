#pragma once

#include "hostlib/signin/PlvLib.h"

#include <string>
#include <string_view>

/// Shows the sign-in kit's about box over `parent` and waits until it is closed. Always true: a kit that cannot make
/// a box shows nothing, and that is not an error of the caller's.
bool ShowAboutBox(HWND parent);

/// Hands the box every text and setting it shows, the short credits instead of the full ones when asked.
void FillAboutBoxContent(PlvAboutBoxRef box, bool shortCredits);

/// "1.0.2 x64 (Mainline CI #abcdef1)", or "1.0.2 x64 (Mainline )" when the build's revision is not known.
[[nodiscard]] std::string AboutBuildText(std::string_view version, std::string_view revision);
