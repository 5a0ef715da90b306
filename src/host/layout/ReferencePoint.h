#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/selection/IReferencePointSuite.h"

/// The reference point of a layout view as the selection tool shows it: the marker on what is selected, at the
/// selection's reference position, which the user moves by dragging the marker.
namespace reference_point {

/// The reference-point suite of the view's selection; empty while the view has no selection to ask.
[[nodiscard]] InterfacePtr<IReferencePointSuite> QuerySuite(IZqUnknown* view);

/// Shows the marker on the view's selection, or leaves it hidden while nothing is selected. After the selection
/// changed the view takes its default state from the new selection; after what is selected moved or changed its size,
/// the point follows it and a freely placed point stays where it is.
void Present(IZqUnknown* view, bool selectionChanged);

/// Where a drag of the marker ended, in pasteboard units: on one of the nine points of the selection's frame, within
/// the marker's reach, that point becomes the reference position of the view and of the selection; anywhere else the
/// point is placed freely there.
void PlaceAt(IZqUnknown* view, ZqPoint pasteboard);

} // namespace reference_point
