#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/ErrorCode.h"

class LayoutView;

/// Drags `items`, frames of the document of `from` (its selection, as a rule), grabbed at `grab` (a point of its
/// pasteboard), until the user drops them or presses Escape. The mouse's move drag calls it once the pointer leaves the
/// view's window, with the button still down. Dropped on another document's view, the frames are copied there and,
/// unless Ctrl was down at the start, taken out of `from`; dropped on a view of their own document, they move. Each
/// drop undoes as one step, and a drop that fails changes nothing. Answers kSuccess once dropped, kCancel when nothing
/// was dropped.
ErrorCode StartFrameDrag(LayoutView& from, const UIDList& items, ZqPoint grab);
