#pragma once

#include "platform/lumo/ui/UI_Node.h"

/// Gives a field whose value was refused the focus back, with its text selected, so that typing replaces it.
void FocusRefusedField(lumoui::ui::UI_Node& field);
