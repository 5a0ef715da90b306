/*
 * Turns display events into window messages and keeps the mouse and keyboard state behind the
 * input calls. ReadDisplayInput drains the display through Handle: mouse and key events go to the
 * input queue, while activation, placement, close requests and monitor changes act at once.
 * NoteMessageTaken then brings the key state up to a message taken from the queue and picks up its
 * typed text, which TranslateMessage posts as characters, so it has to run between the two. Sent
 * messages run window procedures in the middle of these steps, which is why handles are looked up
 * again afterwards.
 */
#include "platform/windows/input/Input.h"

#include "platform/display/Display.h"
#include "platform/windows/core/Synchronization.h"
#include "platform/windows/core/detail/ThreadQueue.h"
#include "platform/windows/detail/Internal.h"
#include "platform/windows/detail/Window.h"
#include "platform/windows/input/Clipboard.h"
#include "platform/windows/input/DragDrop.h"
#include "platform/windows/input/DroppedFiles.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/system/Monitors.h"

#include <array>
#include <deque>
#include <utility>

using windows::detail::Find;
using windows::detail::QueueLock;

namespace {

constexpr UINT kDoubleClickTime = 500;

// Two snapshots, because input is read ahead of the messages it causes. If Shift+A is pressed and
// released before the A message is taken, `now` already has Shift up, while `taken` still has it
// down and the A is judged with Shift. In each byte 0x80 means down and 0x01 toggled.
struct KeyState {
    std::array<BYTE, 256> taken{}; // As of the message last taken.
    std::array<BYTE, 256> now{};   // As of the input read.
};

/// What the main thread knows of the user's hands.
struct InputState {
    KeyState keys;
    // May outlive its window, so MouseTarget looks it up before using it.
    HWND capture = nullptr;
    // True from an Alt press until another key goes down; decides which message the release of Alt
    // becomes.
    bool altAlone = false;
    HWND focusedByDesktop = nullptr; // Activated by the desktop just before the event in hand.
    HWND tracked = nullptr;          // Wants WM_MOUSELEAVE.
    // The target of the last mouse event that noted one, or null once the mouse has left.
    // TrackMouseEvent compares against it.
    HWND lastUnderMouse = nullptr;
    display::Point mouse;
    // In the order of the queued presses; the message stored with each text is what
    // NoteMessageTaken matches it by.
    std::deque<std::pair<MSG, std::u16string>> typed; // What queued key presses type.
    // The text of the latest press taken that had some, kept for TranslateMessage.
    std::optional<std::pair<MSG, std::u16string>> lastTyped;
};

InputState& State()
{
    static InputState state;
    return state;
}

bool IsDown(const std::array<BYTE, 256>& keys, int key)
{
    return (keys[static_cast<BYTE>(key)] & 0x80) != 0;
}

// Caps Lock flips its toggle bit only on the change from up to down, so auto-repeat leaves it
// alone: a press takes 0x00 to 0x81, the release leaves 0x01, the next press gives 0x80 and its
// release 0x00.
void SetDown(std::array<BYTE, 256>& keys, int key, bool down)
{
    auto& entry = keys[static_cast<BYTE>(key)];
    if (down && !(entry & 0x80) && key == VK_CAPITAL)
        entry ^= 0x01;
    entry = static_cast<BYTE>(down ? (entry | 0x80) : (entry & ~0x80));
}

int VirtualKeyOf(display::MouseButton button)
{
    switch (button) {
    case display::MouseButton::Right:
        return VK_RBUTTON;
    case display::MouseButton::Middle:
        return VK_MBUTTON;
    default:
        return VK_LBUTTON;
    }
}

// The caller picks the snapshot; queued mouse messages use `now`, so that they carry the keys as
// of the event and not as of their dispatch.
WPARAM MouseKeys(const std::array<BYTE, 256>& keys)
{
    WPARAM flags = 0;
    if (IsDown(keys, VK_LBUTTON))
        flags |= MK_LBUTTON;
    if (IsDown(keys, VK_RBUTTON))
        flags |= MK_RBUTTON;
    if (IsDown(keys, VK_MBUTTON))
        flags |= MK_MBUTTON;
    if (IsDown(keys, VK_SHIFT))
        flags |= MK_SHIFT;
    if (IsDown(keys, VK_CONTROL))
        flags |= MK_CONTROL;
    return flags;
}

// Input has a list of its own, apart from posted messages, in the queue of the calling thread. The
// lock is held just for the push.
void QueueInput(const MSG& message)
{
    auto& queue = windows::detail::CurrentQueue();
    const std::lock_guard lock(QueueLock());
    queue.input.push_back(message);
}

// The screen point comes from State().mouse, so a handler stores the position of its event before
// it calls this. The time is also part of what SameMessage compares.
MSG MakeInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto& mouse = State().mouse;
    return MSG{window, message, wParam, lParam, windows::detail::NowMilliseconds(), {mouse.x, mouse.y}};
}

// Packs two 16-bit halves, which can be negative under capture: the screen point (110, 60) with a
// client origin of (100, 80) gives (10, -20). For a window that is gone the origin is zero and the
// point stays on the screen.
LPARAM ClientPoint(HWND handle, display::Point screen)
{
    const auto* window = Find(handle);
    const auto origin = window ? windows::detail::ClientOriginOnScreen(*window) : display::Point{};
    return MAKELPARAM(screen.x - origin.x, screen.y - origin.y);
}

/// The window that the mouse speaks to: the capture, or the deepest enabled window under it.
HWND MouseTarget(display::SurfaceId surface, display::Point position)
{
    // Capture wins wherever the mouse is, and without asking whether the window takes input. A
    // captured window that no longer exists is passed over.
    if (State().capture && Find(State().capture))
        return State().capture;
    // A surface id is the number of its top-level window's handle. If it names no such window, the
    // screen position decides instead.
    HWND root = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(surface));
    if (!Find(root) || Find(root)->IsChild())
        root = WindowFromPoint({position.x, position.y});
    if (!Find(root))
        return nullptr;
    root = GetAncestor(root, GA_ROOT);
    // The whole tree is judged by its root: when that takes no input, none of its children gets
    // the mouse.
    if (!windows::detail::TakesInput(*Find(root)))
        return nullptr;
    return windows::detail::ChildAt(root, position);
}

// A request for WM_MOUSELEAVE is good for one message, so it is cleared here and the window has to
// ask again. Called before the move is queued, so that the old window hears of the leave before
// the new one hears of the move.
void NoteMouseOver(HWND window)
{
    auto& state = State();
    if (state.tracked && state.tracked != window) {
        QueueInput(MakeInput(state.tracked, WM_MOUSELEAVE, 0, 0));
        state.tracked = nullptr;
    }
    state.lastUnderMouse = window;
}

void SetCursorFor(HWND window, display::Point position, UINT message)
{
    // While a window has the capture, the cursor stays as that window set it.
    if (State().capture)
        return;
    const auto hit = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(position.x, position.y));
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(static_cast<int>(hit), message));
}

// The position is stored first, since the messages made below take their screen point from it.
void OnMouseMoved(const display::MouseMoved& event)
{
    State().mouse = event.position;
    const HWND target = MouseTarget(event.surface, event.position);
    NoteMouseOver(target);
    if (!target)
        return;
    SetCursorFor(target, event.position, WM_MOUSEMOVE);
    // The hit test and cursor messages ran window procedures, which may have destroyed the target.
    if (Find(target))
        QueueInput(MakeInput(target, WM_MOUSEMOVE, MouseKeys(State().keys.now), ClientPoint(target, event.position)));
}

// Relies on the order of the message numbers, where each button has down, up and double click in a
// row: for the left button 0x201, 0x202 and 0x203.
UINT ButtonMessage(display::MouseButton button, bool down, bool doubled)
{
    const UINT base = button == display::MouseButton::Right    ? WM_RBUTTONDOWN
                      : button == display::MouseButton::Middle ? WM_MBUTTONDOWN
                                                               : WM_LBUTTONDOWN;
    return down ? (doubled ? base + 2 : base) : base + 1;
}

/// The display counts the clicks; only a class that asks for them gets double clicks.
bool IsDoubleClick(HWND target, const display::MouseButtonChanged& event)
{
    const auto* window = Find(target);
    // Only the second click counts as double; a third in the same run comes as a plain press
    // again.
    return event.clicks == 2 && window && (window->windowClass->info.style & CS_DBLCLKS);
}

/// Asks the window that a click lands in whether it wants activation and the click; false if the click is eaten.
/// A desktop that activates on click does so first: then the click only asks, as the window is active already.
bool ActivateForClick(HWND target, UINT message, display::Point position)
{
    const HWND root = GetAncestor(target, GA_ROOT);
    // The desktop activated this root just before the click, so the root being active does not
    // mean that it was asked.
    const bool focusedByClick = root && State().focusedByDesktop == root;
    // A click in a window that was active before passes without a question.
    if (!root || (root == GetActiveWindow() && !focusedByClick))
        return true;
    const auto hit = SendMessageW(target, WM_NCHITTEST, 0, MAKELPARAM(position.x, position.y));
    const auto answer = SendMessageW(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(root),
                                     MAKELPARAM(static_cast<int>(hit), static_cast<int>(message)));
    const bool activate = answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT;
    // The answer came from a window procedure, so the root is looked up again. A window the
    // desktop has activated already is not activated twice.
    if (activate && !focusedByClick && Find(root) && !(Find(root)->exStyle & WS_EX_NOACTIVATE))
        SetActiveWindow(root);
    return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

void OnMouseButton(const display::MouseButtonChanged& event)
{
    State().mouse = event.position;
    // Done before a target is sought, so that the state stays right even when no window takes the
    // click, and a press carries its own button in its flags.
    SetDown(State().keys.now, VirtualKeyOf(event.button), event.down);
    const HWND target = MouseTarget(event.surface, event.position);
    if (!target)
        return;
    const bool doubled = event.down && IsDoubleClick(target, event);
    const UINT message = ButtonMessage(event.button, event.down, doubled);
    // An eaten press queues nothing. Under capture there is no question of activation, and the
    // press goes straight to the capturing window.
    if (event.down && !State().capture && !ActivateForClick(target, message, event.position))
        return;
    if (!Find(target))
        return;
    QueueInput(MakeInput(target, message, MouseKeys(State().keys.now), ClientPoint(target, event.position)));
}

void OnWheel(const display::WheelTurned& event)
{
    State().mouse = event.position;
    // The wheel scrolls what lies under the mouse, as the desktop does by default, rather than the window with the
    // keyboard: a document's view scrolls while a field of a bar has the keyboard.
    HWND target = MouseTarget(event.surface, event.position);
    if (!target)
        target = GetFocus();
    if (!target || !windows::detail::TakesInput(*Find(target)))
        return;
    const auto keys = static_cast<int>(MouseKeys(State().keys.now));
    // Wheel messages carry the point on the screen, unlike the other mouse messages, which have it
    // in the client area.
    const LPARAM where = MAKELPARAM(event.position.x, event.position.y);
    // The turn is scaled by WHEEL_DELTA, 120: a turn of 2 becomes 240 in the high word, with the
    // key flags in the low one. A turn on both axes queues two messages.
    if (event.vertical != 0)
        QueueInput(
            MakeInput(target, WM_MOUSEWHEEL, MAKEWPARAM(keys, static_cast<int>(event.vertical * WHEEL_DELTA)), where));
    if (event.horizontal != 0)
        QueueInput(MakeInput(target, WM_MOUSEHWHEEL, MAKEWPARAM(keys, static_cast<int>(event.horizontal * WHEEL_DELTA)),
                             where));
}

void OnKey(const display::KeyChanged& event)
{
    auto& keys = State().keys.now;
    const int key = static_cast<int>(event.key);
    // Read before SetDown overwrites it: a key that was down already marks this press as a repeat.
    const bool wasDown = IsDown(keys, key);
    SetDown(keys, key, event.down);
    HWND target = GetFocus();
    // With no focus window, keys go to the active one.
    if (!target)
        target = GetActiveWindow();
    if (!target || !Find(target) || !windows::detail::TakesInput(*Find(target)))
        return;
    // Alt tapped alone comes up as a system key, which opens a menu; after Alt+F it comes up as a plain one.
    auto& altAlone = State().altAlone;
    if (event.down)
        altAlone = key == VK_MENU;
    const bool alt = IsDown(keys, VK_MENU) || (key == VK_MENU && !event.down && altAlone);
    // Control with Alt makes plain key messages, so such a combination can type characters and
    // does not reach for the menu. F10 is a system key even without Alt.
    const bool system = (alt && !IsDown(keys, VK_CONTROL)) || key == VK_F10;
    const UINT message = event.down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    WORD flags = alt ? KF_ALTDOWN : 0;
    if (wasDown)
        flags |= KF_REPEAT;
    if (!event.down)
        flags |= KF_UP;
    // The low word is the repeat count, and each event queues a message of its own, so it is 1.
    // The flags fill the high word.
    const auto input = MakeInput(target, message, static_cast<WPARAM>(key), MAKELPARAM(1, flags));
    QueueInput(input);
    // Stored with an exact copy of the queued message, because the text has no place in the
    // message itself and is found again by comparing the two.
    if (event.down && !event.text.empty())
        State().typed.emplace_back(input, event.text);
}

// Takes over a placement that has already happened on the desktop, so the fields are written
// directly and the window is told afterwards. The messages are sent, not queued.
void OnSurfacePlaced(const display::SurfacePlaced& event)
{
    const HWND handle = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(event.surface));
    auto* window = Find(handle);
    if (!window || window->IsChild())
        return;
    const auto oldRect = window->rect;
    // The surface covers the client area alone, while rect also holds what lies above it. With a
    // rect 630 high and a client area 600 high the difference is 30, so a surface at y 100 and 600
    // high gives a rect at y 70 and 630 high. It has to be measured before rect changes.
    const int caption = oldRect.height - windows::detail::ClientRect(*window).height;
    window->rect = {event.bounds.x, event.bounds.y - caption, event.bounds.width, event.bounds.height + caption};
    // On leaving the normal state, the rect from before this event is the one to return to; while
    // the window stays normal, the line further down keeps normalRect current.
    if (window->state == display::SurfaceState::Normal && event.state != display::SurfaceState::Normal)
        window->normalRect = oldRect;
    const bool stateChanged = window->state != event.state;
    window->state = event.state;
    if (event.state == display::SurfaceState::Normal)
        window->normalRect = window->rect;
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (window->rect.Origin() == oldRect.Origin())
        flags |= SWP_NOMOVE;
    // A change of state counts as a change of size even if the size is the same, so the window is
    // redrawn and told.
    if (window->rect.HasSizeOf(oldRect) && !stateChanged)
        flags |= SWP_NOSIZE;
    if (!window->rect.HasSizeOf(oldRect) || stateChanged)
        windows::detail::DamageTree(*window);
    // Nothing changed, so no message: an event that repeats the known placement stays silent.
    if ((flags & SWP_NOMOVE) && (flags & SWP_NOSIZE))
        return;
    WINDOWPOS position{handle, nullptr, window->rect.x, window->rect.y, window->rect.width, window->rect.height, flags};
    SendMessageW(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
}

void OnCloseRequested(const display::CloseRequested& event)
{
    const HWND handle = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(event.surface));
    auto* window = Find(handle);
    if (!window || !windows::detail::TakesInput(*window))
        return;
    // Goes through the system command, as a close from the window's own menu would, which leaves
    // the decision to the window procedure.
    SendMessageW(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// Registered drop targets come before the WS_EX_ACCEPTFILES style, even if a nearer window has
// that style. Without a target, the search climbs from child to parent and ends at the top-level
// window.
void OnFilesDropped(const display::FilesDropped& event)
{
    HWND target = WindowFromPoint({event.position.x, event.position.y});
    // A window that takes drag and drop takes the files that way (on dispatch); the others only if they accept files.
    if (const HWND registered = windows::DropTargetWindow(target))
        target = registered;
    else
        while (target && !(Find(target)->exStyle & WS_EX_ACCEPTFILES))
            target = Find(target)->IsChild() ? Find(target)->parent : nullptr;
    if (!target || !windows::detail::TakesInput(*Find(target)))
        return;
    const auto where = ClientPoint(target, event.position);
    const HDROP drop = windows::CreateDrop(event.files, {GET_X_LPARAM(where), GET_Y_LPARAM(where)});
    // Once posted, the drop belongs to the receiver of the message. If posting fails nobody else
    // will finish it, so its entry is removed here.
    if (!PostMessageW(target, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0))
        DragFinish(drop);
}

void OnMonitorsChanged()
{
    // A handler may destroy a window that is still to come in the list, hence the lookup at each
    // step.
    for (HWND window : windows::detail::TopLevelWindows())
        if (Find(window))
            SendMessageW(window, WM_DISPLAYCHANGE, 32, 0);
}

void Handle(const display::Event& event)
{
    // The desktop gives the keyboard to a window just before the click that chose it.
    auto& focusedByDesktop = State().focusedByDesktop;
    // The note is cleared by the next event unless that is a mouse button. Focus, press, release
    // keeps it for both button events; focus, move, press has lost it by the press, which is then
    // treated as an ordinary click.
    const HWND justFocused = std::exchange(focusedByDesktop, nullptr);
    if (std::holds_alternative<display::MouseButtonChanged>(event))
        focusedByDesktop = justFocused;
    if (const auto* moved = std::get_if<display::MouseMoved>(&event))
        OnMouseMoved(*moved);
    else if (const auto* button = std::get_if<display::MouseButtonChanged>(&event))
        OnMouseButton(*button);
    else if (const auto* wheel = std::get_if<display::WheelTurned>(&event))
        OnWheel(*wheel);
    else if (std::holds_alternative<display::MouseLeft>(event))
        NoteMouseOver(nullptr);
    else if (const auto* key = std::get_if<display::KeyChanged>(&event))
        OnKey(*key);
    else if (const auto* focus = std::get_if<display::FocusChanged>(&event)) {
        windows::detail::ActivateFromDesktop(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(focus->surface)));
        // Takes the window that ended up active, which need not be the one the event named.
        focusedByDesktop = GetActiveWindow();
    } else if (const auto* placed = std::get_if<display::SurfacePlaced>(&event))
        OnSurfacePlaced(*placed);
    else if (const auto* close = std::get_if<display::CloseRequested>(&event))
        OnCloseRequested(*close);
    else if (const auto* dropped = std::get_if<display::FilesDropped>(&event))
        OnFilesDropped(*dropped);
    else if (std::holds_alternative<display::ClipboardChanged>(event))
        windows::NotifyClipboardChanged();
    else if (std::holds_alternative<display::MonitorsChanged>(event))
        OnMonitorsChanged();
}

bool SameMessage(const MSG& a, const MSG& b)
{
    return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam
           && a.time == b.time;
}

/// What a key types when the display did not say: control characters, and the US layout for injected keys.
std::u16string TypedBy(const MSG& message)
{
    // Uses the keys as of the message being translated; the user may have let go of Shift since.
    const auto& keys = State().keys.taken;
    const auto key = static_cast<int>(message.wParam);
    // Control with a letter gives its place in the alphabet: Ctrl+C is 'C' - 'A' + 1 = 3. With Alt
    // held as well this does not apply.
    if (IsDown(keys, VK_CONTROL) && !IsDown(keys, VK_MENU) && key >= 'A' && key <= 'Z')
        return std::u16string(1, static_cast<char16_t>(key - 'A' + 1));
    switch (key) {
    case VK_RETURN:
        return u"\r";
    case VK_BACK:
        return u"\b";
    case VK_TAB:
        return u"\t";
    case VK_ESCAPE:
        return u"\x1B";
    default:
        break;
    }
    if (IsDown(keys, VK_CONTROL))
        return {};
    const auto unit = display::CharacterOf(static_cast<display::Key>(key), IsDown(keys, VK_SHIFT));
    return unit ? std::u16string(1, unit) : std::u16string();
}

} // namespace

namespace windows::detail {

// Each event is taken off the display before it is handled. A window procedure that runs meanwhile
// and reads input again, through GetAsyncKeyState for example, goes on with the next event and
// does not repeat this one.
void ReadDisplayInput()
{
    auto* display = display::Display::Current();
    if (!display)
        return;
    while (display->HasEvents()) {
        const auto event = display->TakeEvent();
        if (!event)
            break;
        Handle(*event);
    }
}

int DisplayDescriptor()
{
    const auto* display = display::Display::Current();
    return display ? display->EventDescriptor() : -1;
}

void NoteMessageTaken(const MSG& message)
{
    auto& state = State();
    auto& keys = state.keys.taken;
    // Character messages lie in the same range, but their wParam is a character: 'a' is 0x61,
    // which as a key would be 1 on the number pad.
    if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST && message.message != WM_CHAR
        && message.message != WM_SYSCHAR) {
        const bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
        SetDown(keys, static_cast<int>(message.wParam), down);
        // Texts queue up in the order of their presses, so just the front one can belong to this
        // message. A press without text leaves the list as it is.
        if (!state.typed.empty() && SameMessage(state.typed.front().first, message)) {
            state.lastTyped = state.typed.front();
            state.typed.pop_front();
        }
    }
    // The buttons follow the flags in the message, so a press that was never queued is also
    // corrected here. Wheel messages have the same flags in their low word.
    if (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST) {
        SetDown(keys, VK_LBUTTON, (message.wParam & MK_LBUTTON) != 0);
        SetDown(keys, VK_RBUTTON, (message.wParam & MK_RBUTTON) != 0);
        SetDown(keys, VK_MBUTTON, (message.wParam & MK_MBUTTON) != 0);
    }
}

} // namespace windows::detail

BOOL TranslateMessage(const MSG* message)
{
    if (!message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN))
        return FALSE;
    auto& state = State();
    std::u16string text;
    // The message must equal the last one taken that had text; an injected or altered message
    // falls back to TypedBy.
    if (state.lastTyped && SameMessage(state.lastTyped->first, *message))
        text = state.lastTyped->second;
    else
        text = TypedBy(*message);
    if (text.empty())
        return FALSE;
    const UINT charMessage = message->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    auto& queue = windows::detail::CurrentQueue();
    const std::lock_guard lock(QueueLock());
    // Ahead of whatever else is posted, as the typed characters follow their key at once.
    auto position = queue.posted.begin();
    // The insert position moves past each character, so the order holds: typing "ab" before a
    // posted X gives a, b, X.
    for (const auto unit : text) {
        MSG typed = *message;
        typed.message = charMessage;
        typed.wParam = unit;
        position = std::next(queue.posted.insert(position, typed));
    }
    return TRUE;
}

// Follows the messages taken, not the hardware. 0x8000 makes the result negative while the key is
// down, and the lowest bit is the toggle: Caps Lock held down just after being switched on gives
// 0x8001.
SHORT GetKeyState(int key)
{
    const auto entry = State().keys.taken[static_cast<BYTE>(key)];
    return static_cast<SHORT>(((entry & 0x80) ? 0x8000 : 0) | (entry & 0x01));
}

// On the main thread this reads pending input first, which can send messages and run window
// procedures before it returns. Other threads get the state as of the last read. The toggle bit is
// not reported.
SHORT GetAsyncKeyState(int key)
{
    if (windows::detail::IsMainThread())
        windows::detail::ReadDisplayInput();
    return IsDown(State().keys.now, key) ? static_cast<SHORT>(0x8000) : 0;
}

// The buffer has to hold 256 bytes, one for each key.
BOOL GetKeyboardState(BYTE* state)
{
    if (!state)
        return FALSE;
    std::copy(State().keys.taken.begin(), State().keys.taken.end(), state);
    return TRUE;
}

BOOL GetCursorPos(POINT* point)
{
    if (!point)
        return FALSE;
    const auto* display = display::Display::Current();
    // The display knows the current position, which can be ahead of the last event read; the
    // stored one serves when there is no display.
    const auto position = display ? display->MousePosition() : State().mouse;
    *point = {position.x, position.y};
    return TRUE;
}

UINT GetDoubleClickTime()
{
    return kDoubleClickTime;
}

HWND SetCapture(HWND window)
{
    auto& state = State();
    const HWND old = state.capture;
    // An invalid or null window changes nothing; giving up the capture takes ReleaseCapture.
    if (!Find(window))
        return old;
    // Stored before the old window is told, so that its handler already sees the new capture.
    // Setting the same window again sends nothing.
    state.capture = window;
    if (old && old != window && Find(old))
        SendMessageW(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
    return old;
}

HWND GetCapture()
{
    return State().capture;
}

BOOL ReleaseCapture()
{
    auto& state = State();
    const HWND old = state.capture;
    // Cleared before the message is sent: a handler that releases the capture again finds none,
    // and the calls do not go round in circles.
    state.capture = nullptr;
    if (old && Find(old))
        SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

// Only requests for WM_MOUSELEAVE are served; others return FALSE. Cancelling matters just for the
// window that is being tracked.
BOOL TrackMouseEvent(TRACKMOUSEEVENT* request)
{
    if (!request || !(request->dwFlags & TME_LEAVE))
        return FALSE;
    auto& state = State();
    if (request->dwFlags & TME_CANCEL) {
        if (state.tracked == request->hwndTrack)
            state.tracked = nullptr;
        return TRUE;
    }
    if (!Find(request->hwndTrack))
        return FALSE;
    // The mouse is not over the window, so no later move would report its leaving; the message is
    // queued at once and nothing is tracked.
    if (state.lastUnderMouse != request->hwndTrack) {
        QueueInput(MakeInput(request->hwndTrack, WM_MOUSELEAVE, 0, 0));
        return TRUE;
    }
    state.tracked = request->hwndTrack;
    return TRUE;
}
