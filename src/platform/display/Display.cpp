/*
 * Keeps a stack of surfaces and a queue of events, and leaves what depends on the platform to
 * virtual hooks. The back-to-front order of surfaces_ drives hit testing, presenting and
 * screenshots alike. Present hands damaged surfaces on the screen their damage, while Screenshot
 * composes the surfaces with cairo and adds title bars and frames. Input enters through Inject and
 * leaves through TakeEvent, which also updates the remembered mouse position. The focus changes in
 * Focus and RemoveSurface; taking a FocusChanged event does not move it.
 */
#include "platform/display/Display.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdlib>

#include "platform/lumo/core/Unicode.h"

namespace display {
namespace {

// Not owned. The display constructed last takes this place, and its destructor empties it.
Display* current = nullptr;

constexpr std::uint32_t kDesktopColour = 0xFF1E1F22;
/// A title bar in the colours of the window under it: dark above dark pixels, light above light ones.
struct CaptionColours {
    std::uint32_t active;
    std::uint32_t inactive;
    std::uint32_t text;
};
constexpr CaptionColours kDarkCaption{0xFF3A3D42, 0xFF2B2D31, 0xFFE6E6E6};
constexpr CaptionColours kLightCaption{0xFFDDE0E5, 0xFFEAECEF, 0xFF1F2328};
constexpr int kCaptionSamples = 8;
// Between the title bar's and a light ground's, so a window stands out from one of the same ground under it.
constexpr std::uint32_t kFrameColour = 0xFF6E7278;

/// Whether the top row of a window's pixels is light on the whole, as a light theme's are.
bool HasLightTop(const Bitmap& pixels)
{
    // Without pixels there is nothing to sample, and the caption falls back to the dark colours.
    if (pixels.Width() <= 0 || pixels.Height() <= 0)
        return false;
    double luminance = 0;
    for (int sample = 0; sample < kCaptionSamples; ++sample) {
        // Samples sit in the middle of eight equal slices of the row: at a width of 800 they fall
        // on x = 50, 150 and so on up to 750. They stay inside the row at any width above 0.
        const auto argb = pixels.PixelAt({(2 * sample + 1) * pixels.Width() / (2 * kCaptionSamples), 0});
        const auto channel = [argb](int shift) { return ((argb >> shift) & 0xFF) / 255.0; };
        // The weights add up to 1, so a white pixel counts 1 and a black one 0, and the average
        // can be held against 0.5.
        luminance += 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
    }
    return luminance / kCaptionSamples > 0.5;
}

void SetColour(cairo_t* context, std::uint32_t argb)
{
    const auto channel = [argb](int shift) { return ((argb >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(context, channel(16), channel(8), channel(0), channel(24));
}

// Empty for events that carry no position, which leaves the mouse position as it was. A new event
// type with a position needs a branch here, or MousePosition will not follow it.
std::optional<Point> PositionOf(const Event& event)
{
    if (const auto* moved = std::get_if<MouseMoved>(&event))
        return moved->position;
    if (const auto* button = std::get_if<MouseButtonChanged>(&event))
        return button->position;
    if (const auto* wheel = std::get_if<WheelTurned>(&event))
        return wheel->position;
    if (const auto* drop = std::get_if<FilesDropped>(&event))
        return drop->position;
    return {};
}

} // namespace

Display* Display::Current()
{
    return current;
}

Display::Display(double scale)
    : scale_(scale)
{
    current = this;
}

Display::~Display()
{
    // A display opened later may have taken the place; destroying the older one must not clear it.
    if (current == this)
        current = nullptr;
}

int Display::CaptionHeight() const
{
    // At a scale of 1.5 this gives 42 pixels, or 28 once KeepCaptionsUnscaled was called.
    return static_cast<int>(std::lround(28 * (captionsScaled_ ? scale_ : 1.0)));
}

Surface& Display::AddSurface(SurfaceId id, const SurfaceOptions& options)
{
    // An id names one surface at a time, so an older one with this id is destroyed first and loses
    // the focus if it had it. The new surface starts in front.
    RemoveSurface(id);
    surfaces_.push_back(MakeSurface(id, options));
    return *surfaces_.back();
}

void Display::RemoveSurface(SurfaceId id)
{
    std::erase_if(surfaces_, [id](const auto& surface) { return surface->Id() == id; });
    // Keeps focused_ from naming a surface that is gone, or a later one that reuses the id.
    if (focused_ == id)
        focused_ = kNoSurface;
}

Surface* Display::FindSurface(SurfaceId id) const
{
    const auto found = std::ranges::find_if(surfaces_, [id](const auto& surface) { return surface->Id() == id; });
    return found == surfaces_.end() ? nullptr : found->get();
}

Surface* Display::SurfaceAt(Point position) const
{
    // Walks from the front, so the first hit is the one the user sees. Surfaces that do not take
    // the mouse are passed over, and the point falls through to whatever lies behind them.
    for (auto surface = surfaces_.rbegin(); surface != surfaces_.rend(); ++surface) {
        const auto& properties = (*surface)->Properties();
        if (!(*surface)->IsOnScreen() || !properties.takesMouse)
            continue;
        if ((*surface)->Outline().Contains(position) || TitleBarOf(**surface).Contains(position))
            return surface->get();
    }
    return nullptr;
}

Rect Display::TitleBarOf(const Surface& surface) const
{
    const auto& properties = surface.Properties();
    if (!properties.captioned || !surface.IsOnScreen())
        return {};
    const auto height = CaptionHeight();
    // The bar lies outside the surface's bounds: with a height of 28, bounds at (100, 200) and 640
    // wide give a bar at (100, 172), 640 wide.
    return {properties.bounds.x, properties.bounds.y - height, properties.bounds.width, height};
}

Rect Display::CloseButtonOf(const Surface& surface) const
{
    const auto bar = TitleBarOf(surface);
    if (bar.IsEmpty() || !surface.Properties().closable)
        return {};
    // Half as wide again as it is high, so 42 for a bar of 28, but never wider than the bar
    // itself.
    const auto width = std::min(bar.height * 3 / 2, bar.width);
    return {bar.Right() - width, bar.y, width, bar.height};
}

// Each listed surface in turn goes to the very front, so the last one listed ends up there. With A
// B C D and a list of A, C, the order becomes B C D A and then B D A C. Unknown ids are skipped.
void Display::Restack(std::span<const SurfaceId> backToFront)
{
    for (const auto id : backToFront) {
        const auto found = std::ranges::find_if(surfaces_, [id](const auto& surface) { return surface->Id() == id; });
        if (found == surfaces_.end())
            continue;
        // Ownership is taken out of the slot before the erase, which would otherwise destroy the
        // surface.
        auto surface = std::move(*found);
        surfaces_.erase(found);
        surfaces_.push_back(std::move(surface));
        surfaces_.back()->OnRaised();
    }
    OnRestacked();
}

std::vector<SurfaceId> Display::Stacking() const
{
    std::vector<SurfaceId> ids;
    for (const auto& surface : surfaces_)
        ids.push_back(surface->Id());
    return ids;
}

// An id without a surface takes the focus away from all of them.
void Display::Focus(SurfaceId id)
{
    auto* surface = FindSurface(id);
    focused_ = surface ? id : kNoSurface;
    if (surface)
        surface->OnFocused();
}

void Display::Present()
{
    lastPresented_ = Region();
    for (const auto& surface : surfaces_) {
        const auto& bounds = surface->Properties().bounds;
        auto damage = surface->damage_;
        // Damage is in the surface's own coordinates, so it is clipped to a rectangle of the same
        // size at the origin.
        damage &= Region(bounds.MovedTo({}));
        // Cleared before OnPresent, so that damage added during that call is kept for the next
        // Present.
        surface->damage_ = Region();
        if (damage.IsEmpty() || !surface->IsOnScreen())
            continue;
        surface->OnPresent(damage);
        // Back to screen coordinates: damage at (10, 10) in a surface at (100, 200) is recorded at
        // (110, 210).
        lastPresented_ |= damage.MovedBy(bounds.Origin());
    }
}

Rect Display::ScreenBounds() const
{
    const auto monitors = Monitors();
    if (monitors.empty())
        return {};
    // Starts from a real monitor and not from 0, since monitors may lie wholly to one side of the
    // origin. One from -1280 to 0 beside one from 0 to 1920 gives x = -1280 and a width of 3200.
    int left = monitors[0].bounds.x, top = monitors[0].bounds.y;
    int right = monitors[0].bounds.Right(), bottom = monitors[0].bounds.Bottom();
    for (const auto& monitor : monitors) {
        left = std::min(left, monitor.bounds.x);
        top = std::min(top, monitor.bounds.y);
        right = std::max(right, monitor.bounds.Right());
        bottom = std::max(bottom, monitor.bounds.Bottom());
    }
    return {left, top, right - left, bottom - top};
}

void Display::DrawTitleBar(cairo_t* context, const Surface& surface) const
{
    const auto bar = TitleBarOf(surface);
    const auto& colours = HasLightTop(surface.ShownPixels()) ? kLightCaption : kDarkCaption;
    SetColour(context, surface.Id() == focused_ ? colours.active : colours.inactive);
    cairo_rectangle(context, bar.x, bar.y, bar.width, bar.height);
    cairo_fill(context);

    SetColour(context, colours.text);
    cairo_set_line_width(context, std::max(1.0, scale_));
    const auto close = CloseButtonOf(surface);
    if (!close.IsEmpty()) {
        const auto arm = bar.height / 5.0;
        const auto centre = close.Center();
        cairo_move_to(context, centre.x - arm, centre.y - arm);
        cairo_line_to(context, centre.x + arm, centre.y + arm);
        cairo_move_to(context, centre.x + arm, centre.y - arm);
        cairo_line_to(context, centre.x - arm, centre.y + arm);
        cairo_stroke(context);
    }

    // The title is clipped where the close button begins, so a long one cannot run into the cross.
    // The restore lifts the clip for whatever is drawn next.
    cairo_save(context);
    cairo_rectangle(context, bar.x, bar.y, (close.IsEmpty() ? bar.Right() : close.x) - bar.x, bar.height);
    cairo_clip(context);
    cairo_set_font_size(context, bar.height * 0.45);
    cairo_move_to(context, bar.x + bar.height / 3.0, bar.y + bar.height * 0.65);
    cairo_show_text(context, lumocore::ToUTF8(surface.Properties().title).c_str());
    cairo_restore(context);
}

void Display::DrawFrame(cairo_t* context, const Surface& surface) const
{
    // A maximised window fills the work area, so a frame would only spill over the screen's edges.
    if (surface.Properties().state == SurfaceState::Maximized)
        return;
    const auto bar = TitleBarOf(surface);
    const auto& bounds = surface.Properties().bounds;
    // One pixel just outside the title bar and the pixels, on the pixel grid whatever the scale.
    SetColour(context, kFrameColour);
    cairo_set_line_width(context, 1);
    // A line of width 1 centred on a half pixel covers exactly one column: for a bar at x = 100
    // and 640 wide, the edges at 99.5 and 740.5 fill columns 99 and 740.
    cairo_rectangle(context, bar.x - 0.5, bar.y - 0.5, bounds.width + 1, bar.height + bounds.height + 1);
    cairo_stroke(context);
}

Bitmap Display::Screenshot() const
{
    const auto screen = ScreenBounds();
    Bitmap shot(screen.width, screen.height);
    const auto context = shot.Draw(Region(screen.MovedTo({})));
    cairo_t* cr = context.get();
    SetColour(cr, kDesktopColour);
    cairo_paint(cr);
    // From here on drawing uses screen coordinates, even where the leftmost monitor starts below
    // 0.
    cairo_translate(cr, -screen.x, -screen.y);

    for (const auto& surface : surfaces_) {
        if (!surface->IsOnScreen())
            continue;
        const auto& properties = surface->Properties();
        const auto opacity = std::clamp(properties.opacity, 0.0, 1.0);
        // Frame, title bar and pixels are gathered in a group, so that the opacity applies once to
        // the finished window and its overlapping parts do not show through each other.
        cairo_push_group(cr);
        if (properties.captioned) {
            DrawFrame(cr, *surface);
            DrawTitleBar(cr, *surface);
        }
        cairo_save(cr);
        for (const auto& rect : surface->Outline().Rects())
            cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
        cairo_clip(cr);
        // The pixels are shown opaque, whatever their alpha.
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_source_surface(cr, surface->ShownPixels().Surface(), properties.bounds.x, properties.bounds.y);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, opacity);
    }
    return shot;
}

void Display::SetCursor(std::shared_ptr<const Cursor> cursor)
{
    // The cursor is set again on every mouse move; a desktop would build its image cursor anew each time.
    if (cursor == cursor_)
        return;
    // Stored before the hook runs, so that an override finds the new cursor in CurrentCursor.
    cursor_ = std::move(cursor);
    OnCursorChanged();
}

void Display::WarpMouse(Point position)
{
    // MousePosition does not change yet; it follows when TakeEvent hands out this move.
    if (!OnWarpMouse(position))
        Inject(MouseMoved{SurfaceAt(position) ? SurfaceAt(position)->Id() : kNoSurface, position});
}

void Display::Beep()
{
    ++beepCount_;
    OnBeep();
}

bool Display::HasEvents()
{
    ReadDevices();
    return !events_.empty();
}

std::optional<Event> Display::TakeEvent()
{
    ReadDevices();
    if (events_.empty())
        return {};
    auto event = std::move(events_.front());
    events_.pop_front();
    // Done when an event is taken and not when it is queued, so that MousePosition matches the
    // event the program is handling.
    Follow(event);
    return event;
}

void Display::Follow(const Event& event)
{
    if (const auto position = PositionOf(event))
        mousePosition_ = *position;
}

void Display::Inject(Event event)
{
    // Clicks are counted on the way in, so a program that is slow to take its events still gets
    // its double clicks.
    if (auto* change = std::get_if<MouseButtonChanged>(&event))
        CountClicks(*change);
    events_.push_back(std::move(event));
}

void Display::CountClicks(MouseButtonChanged& change)
{
    if (!change.down) {
        // A release repeats the count of the last press if the button is the same, and is 1
        // otherwise.
        change.clicks = lastPress_ && lastPress_->button == change.button ? lastPress_->clicks : 1;
        return;
    }
    const auto now = Clock::now();
    // Only a press counted as 1 can be followed by a second, so three quick presses on one spot
    // count 1, 2, 1. The distance limit is inclusive: after a press at x = 10, one at 12 still
    // qualifies and one at 13 does not.
    const bool second = lastPress_ && lastPress_->clicks == 1 && lastPress_->button == change.button
                        && now - lastPress_->time < kDoubleClickTime
                        && std::abs(change.position.x - lastPress_->position.x) <= kDoubleClickDistance
                        && std::abs(change.position.y - lastPress_->position.y) <= kDoubleClickDistance;
    change.clicks = second ? 2 : 1;
    lastPress_ = Press{change.button, change.position, now, change.clicks};
}

} // namespace display
