/*
 * Turns SDL's events, and the X11 events that SDL passes along, into the display's own, which
 * leave through Inject. Mouse presses take one of two paths: SDL's events alone, or, when
 * FollowsPresses holds, X's motion and releases while a button is down. Typed text is looked up in
 * WatchEvent, matched to its press in TakeKeyPress and waits in typed_ until TranslateKey attaches
 * it to a key. What no key takes goes out by itself through InjectPendingText.
 */
#include "platform/display/detail/DesktopDisplay.h"

#include "platform/lumo/core/Unicode.h"

#include <map>

namespace display::detail {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code)
{
    // SDL names letter keys by their small letters, Key by the capitals: 'c' is 99 - 97 + 65 = 67,
    // 'C'.
    if (code >= 'a' && code <= 'z')
        return Key(code - 'a' + 'A');
    // Digits, Space, Enter, Tab and Escape are not in the table below, so this is their only way
    // to a key. Of the chord only the last key counts.
    if (code > 0 && code < 0x7F && code != SDLK_DELETE) {
        if (const auto chord = ChordFor(static_cast<char16_t>(code)))
            return chord->back();
    }
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return Key(static_cast<int>(Key::F1) + (code - SDLK_F1));
    // SDL's codes for F13 and up do not follow on from F12, so they need a range of their own; Key
    // must number F1 to F24 without a gap.
    if (code >= SDLK_F13 && code <= SDLK_F24)
        return Key(static_cast<int>(Key::F1) + 12 + (code - SDLK_F13));
    // SDL places the keypad's 0 after its 9, so 0 is in the table instead.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return Key(static_cast<int>(Key::Numpad0) + 1 + (code - SDLK_KP_1));
    // clang-format off
    static const std::map<SDL_Keycode, Key> kKeys{
        {SDLK_DELETE, Key::Delete}, {SDLK_INSERT, Key::Insert}, {SDLK_HOME, Key::Home}, {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down}, {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},
        {SDLK_LSHIFT, Key::Shift}, {SDLK_RSHIFT, Key::Shift}, {SDLK_LALT, Key::Alt}, {SDLK_RALT, Key::Alt},
        {SDLK_LGUI, Key::Super}, {SDLK_RGUI, Key::Super}, {SDLK_APPLICATION, Key::Menu}, {SDLK_MENU, Key::Menu},
        {SDLK_CAPSLOCK, Key::CapsLock}, {SDLK_PAUSE, Key::Pause}, {SDLK_KP_0, Key::Numpad0},
        {SDLK_KP_MULTIPLY, Key::Multiply}, {SDLK_KP_PLUS, Key::Add}, {SDLK_KP_MINUS, Key::Subtract},
        {SDLK_KP_PERIOD, Key::Decimal}, {SDLK_KP_DIVIDE, Key::Divide}, {SDLK_KP_ENTER, Key::Enter},
    };
    // clang-format on
    const auto found = kKeys.find(code);
    if (found == kKeys.end())
        return {};
    return found->second;
}

// X numbers left, middle and right as SDL does, 1 to 3, so TranslateButtonUp can pass its number
// here too. Other buttons give nothing, among them those by which X reports the wheel.
std::optional<MouseButton> ButtonOf(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return {};
    }
}

} // namespace

bool DesktopDisplay::OnWarpMouse(Point position)
{
    SDL_WarpMouseGlobal(position.x, position.y);
    return true;
}

DesktopSurface* DesktopDisplay::SurfaceOfWindow(Uint32 windowId) const
{
    // An event may still be queued when its window is gone.
    auto* window = SDL_GetWindowFromID(windowId);
    if (!window)
        return nullptr;
    // The hidden window has an SDL id as well but no surface, so it ends in null.
    for (const auto id : Stacking()) {
        auto* surface = static_cast<DesktopSurface*>(FindSurface(id));
        if (surface->Window() == window)
            return surface;
    }
    return nullptr;
}

SurfaceId DesktopDisplay::IdOf(Uint32 windowId) const
{
    const auto* surface = SurfaceOfWindow(windowId);
    return surface ? surface->Id() : kNoSurface;
}

Point DesktopDisplay::OnScreen(Uint32 windowId, int x, int y) const
{
    Point origin;
    if (auto* window = SDL_GetWindowFromID(windowId))
        SDL_GetWindowPosition(window, &origin.x, &origin.y);
    // SDL counts from the window's corner: (5, 7) in a window at (100, 50) is (105, 57) on the
    // screen.
    return origin + Point{x, y};
}

Point DesktopDisplay::GlobalMouse()
{
    Point position;
    SDL_GetGlobalMouseState(&position.x, &position.y);
    return position;
}

void DesktopDisplay::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // While a press is followed, TranslateMotionWhilePressed reports the moves from X's
        // events; passing SDL's on too would report them twice.
        if (!FollowsPresses() || pressed_ == kNoSurface)
            Inject(MouseMoved{IdOf(event.motion.windowID),
                              OnScreen(event.motion.windowID, event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
        TranslateButtonDown(event.button);
        break;
    case SDL_MOUSEBUTTONUP:
        // When presses are followed, the release comes from X through TranslateButtonUp instead.
        if (const auto button = ButtonOf(event.button.button); button && !FollowsPresses())
            Inject(MouseButtonChanged{IdOf(event.button.windowID),
                                      OnScreen(event.button.windowID, event.button.x, event.button.y), *button, false});
        break;
    case SDL_MOUSEWHEEL: {
        // A flipped wheel reports its turns with the opposite sign, which this undoes.
        const double flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        Inject(WheelTurned{IdOf(event.wheel.windowID), GlobalMouse(), flip * event.wheel.preciseX,
                           flip * event.wheel.preciseY});
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event.key);
        break;
    case SDL_TEXTINPUT:
        // Text that no key event carried, as from an input method. Once the display's own input method types, SDL's
        // text, which it looks up without one, only repeats it.
        if (!inputMethod_->TypesText())
            InjectText(lumocore::ToUTF16(event.text.text));
        break;
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event.window);
        break;
    case SDL_DROPBEGIN:
        // Files arrive one event at a time and are gathered here, so that a drop of several goes
        // out as one.
        drop_ = FilesDropped{IdOf(event.drop.windowID), GlobalMouse(), {}};
        break;
    case SDL_DROPFILE: {
        // SDL leaves the name to the receiver to free, which must happen even when it is not used.
        const std::unique_ptr<char, SdlFree> file(event.drop.file);
        if (!drop_)
            drop_ = FilesDropped{IdOf(event.drop.windowID), GlobalMouse(), {}};
        if (file)
            drop_->files.emplace_back(file.get());
        break;
    }
    case SDL_DROPCOMPLETE:
        // A drop that brought no file is forgotten without an event.
        if (drop_ && !drop_->files.empty())
            Inject(std::move(*drop_));
        drop_.reset();
        break;
    case SDL_CLIPBOARDUPDATE:
        Inject(ClipboardChanged{});
        break;
    case SDL_DISPLAYEVENT:
        Inject(MonitorsChanged{});
        break;
    case SDL_SYSWMEVENT:
        // These events arrive only because the constructor enabled them; SDL has them off by
        // default.
        if (event.syswm.msg && event.syswm.msg->subsystem == SDL_SYSWM_X11)
            TranslateX11(event.syswm.msg->msg.x11.event);
        break;
    default:
        break;
    }
}

void DesktopDisplay::TranslateButtonDown(const SDL_MouseButtonEvent& event)
{
    const auto button = ButtonOf(event.button);
    if (!button)
        return;
    if (!FollowsPresses()) {
        Inject(MouseButtonChanged{IdOf(event.windowID), OnScreen(event.windowID, event.x, event.y), *button, true});
        return;
    }
    // The first button down picks the surface, and further buttons stay with it even over another
    // window. If that surface has gone meanwhile, the next press picks afresh.
    if (buttonsDown_ == 0 || !FindSurface(pressed_))
        pressed_ = IdOf(event.windowID);
    // One bit for each button: left is 1 and right is 4, so both together make 5.
    buttonsDown_ |= SDL_BUTTON(event.button);
    Inject(MouseButtonChanged{pressed_, OnScreen(event.windowID, event.x, event.y), *button, true});
}

void DesktopDisplay::TranslateButtonUp(const XButtonEvent& event)
{
    const auto button = ButtonOf(static_cast<Uint8>(event.button));
    if (!button || !FollowsPresses())
        return;
    const auto* released = SurfaceOfX11Window(event.window);
    // The surface that took the press also gets the release, wherever the pointer is. Only if it
    // has gone does the window that X names get it. This must be settled before pressed_ is
    // cleared below.
    const SurfaceId surface = FindSurface(pressed_) ? pressed_ : released ? released->Id() : kNoSurface;
    buttonsDown_ &= ~SDL_BUTTON(event.button);
    if (buttonsDown_ == 0)
        pressed_ = kNoSurface;
    // X gives root coordinates here, so no window position is added.
    Inject(MouseButtonChanged{surface, {event.x_root, event.y_root}, *button, false});
}

void DesktopDisplay::TranslateMotionWhilePressed(const XMotionEvent& event)
{
    if (FollowsPresses() && pressed_ != kNoSurface && FindSurface(pressed_))
        Inject(MouseMoved{pressed_, {event.x_root, event.y_root}});
}

void DesktopDisplay::TranslateKey(const SDL_KeyboardEvent& key)
{
    const auto mapped = KeyOf(key.keysym.sym);
    if (!mapped)
        return;
    std::u16string text;
    // Only a key going down takes the waiting text; a release leaves it alone.
    if (key.type == SDL_KEYDOWN && typed_) {
        text = std::move(*typed_);
        typed_.reset();
    }
    // SDL reports the text that a key types right behind the key.
    SDL_Event typed;
    // Looks at the very next event, whatever its type. Asking for text input alone could find text
    // further back that belongs to a later key.
    if (key.type == SDL_KEYDOWN && SDL_PeepEvents(&typed, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1
        && typed.type == SDL_TEXTINPUT) {
        // Taken off the queue even if its text is not used, or Translate would meet it again as
        // text without a key.
        SDL_PeepEvents(&typed, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
        if (!inputMethod_->TypesText())
            text = lumocore::ToUTF16(typed.text.text);
    }
    Inject(KeyChanged{*mapped, key.type == SDL_KEYDOWN, std::move(text)});
}

int DesktopDisplay::WatchEvent(void* display, SDL_Event* event)
{
    // Looked up as SDL dispatches the press, before it takes the events after it: a program that types through a key
    // of its own (as xdotool does) maps the key only for as long as it presses it.
    if (event->type == SDL_SYSWMEVENT && event->syswm.msg && event->syswm.msg->subsystem == SDL_SYSWM_X11
        && event->syswm.msg->msg.x11.event.type == KeyPress) {
        auto& self = *static_cast<DesktopDisplay*>(display);
        XKeyEvent press = event->syswm.msg->msg.x11.event.xkey;
        // The serial lets TakeKeyPress find this text again once the same press comes through the
        // queue.
        self.lookedUp_.push_back({press.serial, press.keycode, self.inputMethod_->TextOf(press)});
    }
    return 1;
}

void DesktopDisplay::TakeKeyPress(const XKeyEvent& press)
{
    // A press that SDL reported no key for leaves its text behind.
    InjectPendingText();
    // Drops lookups whose press never came through: with 7, 8 and 9 waiting, press 8 discards 7,
    // uses 8 and leaves 9. If none matches, the queue ends up empty.
    while (!lookedUp_.empty() && lookedUp_.front().serial != press.serial)
        lookedUp_.pop_front();
    if (lookedUp_.empty())
        return;
    // Text and keycode are taken out first, since pop_front destroys the entry.
    auto text = std::move(lookedUp_.front().text);
    const auto keycode = lookedUp_.front().keycode;
    lookedUp_.pop_front();
    if (!text)
        return;
    // A composed sequence ends in a press of no key, which SDL does not report.
    if (keycode == 0)
        return InjectText(lumocore::ToUTF16(*text));
    // Waits for the key event that SDL queues for the same press. If none takes it, the next press
    // or the end of ReadDevices sends it as plain text.
    typed_ = lumocore::ToUTF16(*text);
}

void DesktopDisplay::InjectText(std::u16string text)
{
    if (text.empty())
        return;
    // Text without a key goes out as a full stroke, down and up, with the text on the down half
    // only.
    Inject(KeyChanged{Key::Text, true, std::move(text)});
    Inject(KeyChanged{Key::Text, false, {}});
}

void DesktopDisplay::InjectPendingText()
{
    if (!typed_)
        return;
    InjectText(std::move(*typed_));
    // Moving the text out leaves the optional still holding a value, so without the reset it would
    // count as pending.
    typed_.reset();
}

void DesktopDisplay::TranslateWindowEvent(const SDL_WindowEvent& window)
{
    auto* surface = SurfaceOfWindow(window.windowID);
    if (!surface)
        return;
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Inject(FocusChanged{surface->Id()});
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Inject(FocusChanged{kNoSurface});
        break;
    case SDL_WINDOWEVENT_CLOSE:
        Inject(CloseRequested{surface->Id()});
        break;
    case SDL_WINDOWEVENT_LEAVE:
        Inject(MouseLeft{});
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        surface->Repaint();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // Hidden by the program, the window was not minimized, and SDL may not know yet where the program put it.
        if (surface->DesktopState() == SurfaceState::Minimized) {
            // Popups go away with their minimized owner and return in the RESTORED case below.
            PopupsFollow(*surface, false);
            ReportPlacement(*surface);
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
        PopupsFollow(*surface, true);
        ReportPlacement(*surface);
        break;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // One change can bring several of these events, such as a new size and MAXIMIZED;
        // ReportPlacement decides whether there is something to tell.
        ReportPlacement(*surface);
        break;
    default:
        break;
    }
}

void DesktopDisplay::PopupsFollow(const DesktopSurface& owner, bool ownerShown)
{
    // The cast holds because MakeSurface creates nothing but DesktopSurface.
    for (const auto id : Stacking())
        if (auto* surface = static_cast<DesktopSurface*>(FindSurface(id));
            surface->Kind() == SurfaceKind::Popup && surface->Owner() == owner.Id())
            surface->FollowOwner(ownerShown);
}

void DesktopDisplay::ReportPlacement(DesktopSurface& surface)
{
    const auto bounds = surface.DesktopBounds();
    const auto state = surface.DesktopState();
    // Bounds and state are read from the surface, not from the event, and go out only if
    // TakeNewPlacement accepts them.
    if (surface.TakeNewPlacement(bounds, state))
        Inject(SurfacePlaced{surface.Id(), bounds, state});
}

} // namespace display::detail
