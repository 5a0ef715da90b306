/*
 * Keeps a surface's pixels and damage in step with its properties, and works out where it shows on
 * the screen.
 */
#include "platform/display/Surface.h"

namespace display {

bool Surface::IsOnScreen() const
{
    return properties_.visible && properties_.state != SurfaceState::Minimized && !properties_.bounds.IsEmpty();
}

Region Surface::Outline() const
{
    const auto& bounds = properties_.bounds;
    // The shape is relative to the pixels, so it must be applied at the origin, before the move to
    // the screen.
    Region outline(bounds.MovedTo({}));
    if (properties_.shape)
        outline &= *properties_.shape;
    return outline.MovedBy(bounds.Origin());
}

void Surface::SetProperties(const SurfaceProperties& properties)
{
    const auto old = properties_;
    properties_ = properties;
    if (!old.bounds.HasSizeOf(properties.bounds))
        ResizePixels();
    // Called last, so that an override finds the new properties and pixels in place.
    OnPropertiesChanged(old);
}

void Surface::ResizePixels()
{
    // The program repaints a resized surface whole, so the old pixels need not be kept.
    const auto& bounds = properties_.bounds;
    pixels_ = MakePixels(bounds.width, bounds.height);
    damage_ = Region(bounds.MovedTo({}));
}

} // namespace display
