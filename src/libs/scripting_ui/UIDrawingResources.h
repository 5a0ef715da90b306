#pragma once

// What a widget's graphics state holds: fonts, brushes and pens.
#include "libs/scripting_ui/UIBrushPen.h"
#include "libs/scripting_ui/UIFont.h"
#include "libs/scripting_ui/UIPaint.h"
