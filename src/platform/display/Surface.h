#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Events.h"

#include <optional>
#include <string>

namespace display {

enum class SurfaceKind {
    Main,
    Tool,  ///< Stays above its owner and out of the task bar.
    Popup, ///< A menu or a tip: the window manager leaves it alone, and it never takes the keyboard.
};

struct SurfaceOptions {
    SurfaceKind kind = SurfaceKind::Main;
    SurfaceId owner = kNoSurface;
};

/// All that can change about a surface.
struct SurfaceProperties {
    Rect bounds; ///< Of the pixels, on the screen. A title bar lies above them.
    std::u16string title;
    bool visible = false;
    bool captioned = false;
    bool resizable = false;
    /// The boxes that a desktop's own title bar may offer, beside resizing.
    bool closable = true;
    bool minimizable = false;
    bool maximizable = false;
    /// A dialog that holds its owner until it is answered: the desktop keeps it in front of every window of the
    /// program.
    bool modal = false;
    bool takesMouse = true;
    SurfaceState state = SurfaceState::Normal;
    double opacity = 1;
    Point minimumSize;
    std::optional<Region> shape; ///< Relative to the pixels.
};

/// A top-level window of the display, with the pixels that it shows. They are shown opaque.
class Surface {
public:
    explicit Surface(SurfaceId id, const SurfaceOptions& options = {})
        : id_(id)
        , options_(options)
    {
    }
    virtual ~Surface() = default;

    [[nodiscard]] SurfaceId Id() const { return id_; }
    [[nodiscard]] SurfaceKind Kind() const { return options_.kind; }
    [[nodiscard]] SurfaceId Owner() const { return options_.owner; }
    [[nodiscard]] const SurfaceProperties& Properties() const { return properties_; }
    [[nodiscard]] const Bitmap& Pixels() const { return pixels_; }
    /// What the screen shows of them: the damaged parts as of the last Display::Present.
    [[nodiscard]] virtual const Bitmap& ShownPixels() const { return pixels_; }
    [[nodiscard]] bool IsOnScreen() const;
    /// The pixels that show, on the screen.
    [[nodiscard]] Region Outline() const;

    void SetProperties(const SurfaceProperties& properties);
    /// Notes pixels that were drawn; the next Display::Present shows them.
    void AddDamage(const Region& area) { damage_ |= area; }

protected:
    virtual void OnPropertiesChanged(const SurfaceProperties& /*old*/) { }
    virtual void OnPresent(const Region& /*damage*/) { }
    virtual void OnRaised() { }
    virtual void OnFocused() { }
    /// The pixels for a new size, which the program then draws whole.
    [[nodiscard]] virtual Bitmap MakePixels(int width, int height) { return Bitmap(width, height); }

private:
    friend class Display;

    void ResizePixels();

    SurfaceId id_;
    SurfaceOptions options_;
    SurfaceProperties properties_;
    Bitmap pixels_{0, 0};
    Region damage_;
};

} // namespace display
