#pragma once

#include "platform/display/Surface.h"
#include "platform/display/clock/Clock.h"

#include <deque>
#include <memory>
#include <span>

namespace display {

struct Monitor {
    Rect bounds;
    Rect workArea;
    /// The physical size of the screen, in millimetres; 0 when the monitor does not tell.
    int widthMm = 0;
    int heightMm = 0;
};

enum class CursorShape { Arrow, IBeam, Wait, Busy, Cross, Hand, No, SizeAll, SizeWE, SizeNS, SizeNWSE, SizeNESW };

struct Cursor {
    CursorShape shape = CursorShape::Arrow;
    std::optional<Bitmap> image; ///< Shown in place of the shape.
    Point hotSpot;
};

/// Where pixels go and input comes from. A program opens one, on its main thread, and uses it only there.
/// All geometry is in device pixels.
class Display {
public:
    /// The open display, or null.
    [[nodiscard]] static Display* Current();

    virtual ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Device pixels to one unit of layout.
    [[nodiscard]] double Scale() const { return scale_; }
    /// The room that a title bar takes above a captioned surface.
    [[nodiscard]] int CaptionHeight() const;
    /// The main monitor comes first.
    [[nodiscard]] virtual std::vector<Monitor> Monitors() const = 0;
    /// The smallest rectangle around every monitor; empty without one.
    [[nodiscard]] Rect ScreenBounds() const;

    Surface& AddSurface(SurfaceId id, const SurfaceOptions& options);
    void RemoveSurface(SurfaceId id);
    [[nodiscard]] Surface* FindSurface(SurfaceId id) const;
    /// The front surface under a point, title bars included.
    [[nodiscard]] Surface* SurfaceAt(Point position) const;
    /// The title bar above a captioned surface, and the close button in it; empty for other surfaces.
    [[nodiscard]] Rect TitleBarOf(const Surface& surface) const;
    [[nodiscard]] Rect CloseButtonOf(const Surface& surface) const;
    /// Moves the listed surfaces in front of the others, in this order; the others keep theirs.
    void Restack(std::span<const SurfaceId> backToFront);
    /// The surfaces from back to front.
    [[nodiscard]] std::vector<SurfaceId> Stacking() const;
    void Focus(SurfaceId id);
    [[nodiscard]] SurfaceId FocusedSurface() const { return focused_; }
    /// Shows what was drawn since the last call.
    void Present();
    /// What the last Present showed, on the screen.
    [[nodiscard]] const Region& LastPresented() const { return lastPresented_; }
    /// The whole screen, composed from the surfaces.
    [[nodiscard]] Bitmap Screenshot() const;

    /// Null hides the cursor.
    void SetCursor(std::shared_ptr<const Cursor> cursor);
    [[nodiscard]] const Cursor* CurrentCursor() const { return cursor_.get(); }
    /// Where the mouse was at the last event taken.
    [[nodiscard]] Point MousePosition() const { return mousePosition_; }
    /// Puts the mouse there, as the user would have moved it.
    void WarpMouse(Point position);

    [[nodiscard]] virtual std::u16string ClipboardText() const = 0;
    virtual void SetClipboardText(std::u16string_view text) = 0;
    void Beep();
    [[nodiscard]] int BeepCount() const { return beepCount_; }

    [[nodiscard]] bool HasEvents();
    [[nodiscard]] std::optional<Event> TakeEvent();
    /// Becomes readable when HasEvents may have changed; -1 if events come only from Inject.
    [[nodiscard]] virtual int EventDescriptor() const { return -1; }
    /// Queues an event behind the real ones. InputInjector makes those that a user would cause.
    /// A button going down counts as the second of a double click if it follows the first closely enough.
    void Inject(Event event);

    static constexpr Clock::duration kDoubleClickTime{500};
    /// How far, in either direction, the second click of a double click may lie from the first.
    static constexpr int kDoubleClickDistance = 2;

protected:
    explicit Display(double scale);

    virtual std::unique_ptr<Surface> MakeSurface(SurfaceId id, const SurfaceOptions& options) = 0;
    /// Injects whatever the devices have reported.
    virtual void ReadDevices() { }
    virtual void OnCursorChanged() { }
    virtual void OnBeep() { }
    /// After Restack: the surfaces stand in the order that Stacking gives.
    virtual void OnRestacked() { }
    /// Answers false if the display moves the mouse itself and reports it.
    virtual bool OnWarpMouse(Point /*position*/) { return false; }

    void RemoveAllSurfaces() { surfaces_.clear(); }
    /// A title bar that a window manager draws keeps its own pixels, whatever the program's scale.
    void KeepCaptionsUnscaled() { captionsScaled_ = false; }

private:
    struct Press {
        MouseButton button;
        Point position;
        Clock::time_point time;
        int clicks;
    };

    void CountClicks(MouseButtonChanged& change);
    void Follow(const Event& event);
    void DrawTitleBar(cairo_t* context, const Surface& surface) const;
    void DrawFrame(cairo_t* context, const Surface& surface) const;

    double scale_;
    bool captionsScaled_ = true;
    std::vector<std::unique_ptr<Surface>> surfaces_; // Back to front.
    SurfaceId focused_ = kNoSurface;
    std::deque<Event> events_;
    std::shared_ptr<const Cursor> cursor_ = std::make_shared<Cursor>();
    Point mousePosition_;
    int beepCount_ = 0;
    std::optional<Press> lastPress_;
    Region lastPresented_;
};

} // namespace display
