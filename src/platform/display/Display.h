#pragma once

#include "platform/display/Surface.h"

#include <deque>
#include <memory>
#include <span>

namespace display {

struct Monitor {
    Rect bounds;
    Rect workArea;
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

    Surface& AddSurface(SurfaceId id, const SurfaceOptions& options);
    void RemoveSurface(SurfaceId id);
    [[nodiscard]] Surface* FindSurface(SurfaceId id) const;
    /// The front surface under a point, title bars included.
    [[nodiscard]] Surface* SurfaceAt(Point position) const;
    void Restack(std::span<const SurfaceId> backToFront);
    void Focus(SurfaceId id);
    /// Shows what was drawn since the last call.
    void Present();
    /// The whole screen, composed from the surfaces.
    [[nodiscard]] Bitmap Screenshot() const;

    /// Null hides the cursor.
    void SetCursor(std::shared_ptr<const Cursor> cursor);
    [[nodiscard]] const Cursor* CurrentCursor() const { return cursor_.get(); }
    [[nodiscard]] Point MousePosition() const { return mousePosition_; }

    [[nodiscard]] virtual std::u16string ClipboardText() const = 0;
    virtual void SetClipboardText(std::u16string_view text) = 0;
    void Beep();
    [[nodiscard]] int BeepCount() const { return beepCount_; }

    [[nodiscard]] bool HasEvents();
    [[nodiscard]] std::optional<Event> TakeEvent();
    /// Becomes readable when HasEvents may have changed; -1 if events come only from Inject.
    [[nodiscard]] virtual int EventDescriptor() const { return -1; }
    /// Queues an event behind the real ones. InputInjector makes those that a user would cause.
    void Inject(Event event);

protected:
    explicit Display(double scale);

    virtual std::unique_ptr<Surface> MakeSurface(SurfaceId id, const SurfaceOptions& options) = 0;
    /// Injects whatever the devices have reported.
    virtual void ReadDevices() { }
    virtual void OnCursorChanged() { }
    virtual void OnBeep() { }

    void RemoveAllSurfaces() { surfaces_.clear(); }

private:
    double scale_;
    std::vector<std::unique_ptr<Surface>> surfaces_; // Back to front.
    SurfaceId focused_ = kNoSurface;
    std::deque<Event> events_;
    std::shared_ptr<const Cursor> cursor_ = std::make_shared<Cursor>();
    Point mousePosition_;
    int beepCount_ = 0;
};

} // namespace display
