#pragma once

#include "platform/display/Display.h"
#include "platform/display/detail/DesktopSurface.h"
#include "platform/display/detail/InputMethod.h"
#include "platform/lumo/core/Unicode.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace display::detail {

struct SdlFree {
    void operator()(char* text) const { SDL_free(text); }
};

struct CursorFree {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};
using SdlCursor = std::unique_ptr<SDL_Cursor, CursorFree>;

/// The user's X11 desktop, through SDL: its windows, its input, its monitors and its clipboard.
class DesktopDisplay final : public Display {
public:
    DesktopDisplay(SdlWindow hiddenWindow, bool inputMethodHeldBack, double scale);

    ~DesktopDisplay() override;

    [[nodiscard]] std::vector<Monitor> Monitors() const override;

    [[nodiscard]] std::u16string ClipboardText() const override;

    void SetClipboardText(std::u16string_view text) override { SDL_SetClipboardText(lumocore::ToUTF8(text).c_str()); }

    [[nodiscard]] int EventDescriptor() const override { return ConnectionNumber(x11_); }

protected:
    std::unique_ptr<Surface> MakeSurface(SurfaceId id, const SurfaceOptions& options) override;

    void ReadDevices() override;

    void OnRestacked() override { context_.restack = true; }

    void OnCursorChanged() override;

    void OnBeep() override;

    bool OnWarpMouse(Point position) override;

private:
    static SDL_SystemCursor SystemCursorOf(CursorShape shape);

    static SdlCursor MakeImageCursor(const Cursor& cursor);

    /// A pop-up stands right above the window below it in the program's order, the frame of its owner say, while any
    /// other window of the program stands in front of it, as a dialog does: a window manager stacks the others, and
    /// would otherwise see the pop-up over them all. One with none in front of it comes to the front of the screen.
    void StackPopups();

    /// The window manager's restacking shows on the screen's own windows; the pop-ups follow it.
    void WatchScreen();

    DesktopSurface* SurfaceOfX11Window(::Window window) const;

    /// What SDL does not tell: the screen's windows restacked, and the frames that a window manager put around ours.
    void TranslateX11(const XEvent& event);

    DesktopSurface* SurfaceOfWindow(Uint32 windowId) const;

    SurfaceId IdOf(Uint32 windowId) const;

    /// SDL tells positions inside a window; the display's are on the screen.
    Point OnScreen(Uint32 windowId, int x, int y) const;

    static Point GlobalMouse();

    void Translate(const SDL_Event& event);

    // On a desktop with no window manager the window that a press went to keeps the mouse until every button is up,
    // as the X server's own grab gives it to that window, and the display reports the motion and the release from the
    // server's events meanwhile: SDL follows the mouse in the window that has the keyboard, which need not be the one
    // pressed, as a floating palette there never is, and then loses the release. A window manager gives the keyboard
    // to the window pressed, and SDL follows it there.
    [[nodiscard]] bool FollowsPresses() const { return !context_.managed; }

    void TranslateButtonDown(const SDL_MouseButtonEvent& event);

    void TranslateButtonUp(const XButtonEvent& event);

    void TranslateMotionWhilePressed(const XMotionEvent& event);

    void TranslateKey(const SDL_KeyboardEvent& key);

    /// Looks up what each key pressed types as SDL dispatches it.
    static int WatchEvent(void* display, SDL_Event* event);

    /// What a key typed through the input method goes with SDL's report of the key, which follows.
    void TakeKeyPress(const XKeyEvent& press);

    /// Text typed with no key of its own to go with: the end of a composed sequence, or a key that SDL does not report.
    void InjectText(std::u16string text);
    void InjectPendingText();

    void TranslateWindowEvent(const SDL_WindowEvent& window);

    void PopupsFollow(const DesktopSurface& owner, bool ownerShown);

    /// Only what the user changed: the echo of the program's own placement, or of one it heard of, is not news.
    void ReportPlacement(DesktopSurface& surface);

    SdlWindow hiddenWindow_;
    ::Display* x11_;
    std::unique_ptr<InputMethod> inputMethod_;
    /// What the presses that SDL dispatched typed, until their events are taken, by their serial numbers.
    struct LookedUp {
        unsigned long serial;
        unsigned int keycode;
        std::optional<std::string> text;
    };
    std::deque<LookedUp> lookedUp_;
    /// The text of the last key pressed, through the input method, until SDL reports that key.
    std::optional<std::u16string> typed_;
    DesktopContext context_;
    Atom frameExtents_ = 0;
    Atom wmState_ = 0;
    std::map<CursorShape, SdlCursor> cursors_;
    SdlCursor imageCursor_;
    std::optional<FilesDropped> drop_;
    /// The window that the first of the buttons now down was pressed on, and those buttons.
    SurfaceId pressed_ = kNoSurface;
    Uint32 buttonsDown_ = 0;
};

} // namespace display::detail
