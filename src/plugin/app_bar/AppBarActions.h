#pragma once

// Where the application bar's controls reach the program: the actions that its buttons raise, and the changes of the
// cells that its toggles and fields make.

#include "libs/property_model/values/AnyRegular.h"

#include <cstdint>

void HandleAppBarAction(corvane::name_t action, const corvane::any_regular_t& value);
void HandleAppBarCellChange(corvane::name_t cell, const corvane::any_regular_t& value);

/// Performs the host's action when it is enabled for what is in front; a disabled one does nothing.
void InvokeHostActionIfEnabled(std::int32_t action);

/// Hides the start screen when it shows, so that the workspace comes back.
void HideHomeScreenIfShown();
