/*
 * Turns simulated actions of a user into events on the display's queue, keeping the mouse
 * position, the held keys and any title bar press between calls. Left presses on a title bar start
 * a drag or arm the close button and reach the program as placement or close events. Nothing here
 * changes a surface directly: the program acts on the events once it takes them.
 */
#include "platform/display/InputInjector.h"

#include <algorithm>

namespace display {

SurfaceId InputInjector::SurfaceUnderMouse() const
{
    const auto* surface = display_.SurfaceAt(position_);
    return surface ? surface->Id() : kNoSurface;
}

void InputInjector::MoveMouse(Point position)
{
    position_ = position;
    // During a drag the mouse moves the window, and no MouseMoved is queued. If the surface has
    // gone, moves are swallowed until the button is released.
    if (drag_) {
        if (const auto* surface = display_.FindSurface(drag_->surface)) {
            // The grip keeps the window under the same spot of the mouse. Pressed at (150, 190) on
            // a window at (100, 200), the grip is (50, -10); a move to (180, 220) puts the origin
            // at (130, 230).
            const auto bounds = surface->Properties().bounds.MovedTo(position - drag_->grip);
            display_.Inject(SurfacePlaced{drag_->surface, bounds, SurfaceState::Normal});
        }
        return;
    }
    display_.Inject(MouseMoved{SurfaceUnderMouse(), position});
}

bool InputInjector::PressTitleBar()
{
    const auto* surface = display_.SurfaceAt(position_);
    // SurfaceAt also finds surfaces by their outline, so the title bar has to be checked on its
    // own.
    if (!surface || !display_.TitleBarOf(*surface).Contains(position_))
        return false;
    FocusUnderMouse();
    if (display_.CloseButtonOf(*surface).Contains(position_))
        closing_ = surface->Id();
    else
        drag_ = TitleBarDrag{surface->Id(), position_ - surface->Properties().bounds.Origin()};
    return true;
}

void InputInjector::FocusUnderMouse()
{
    const auto* surface = display_.SurfaceAt(position_);
    if (!surface || surface->Id() == display_.FocusedSurface())
        return;
    if (surface->Kind() == SurfaceKind::Popup)
        return;
    display_.Inject(FocusChanged{surface->Id()});
}

void InputInjector::PressButton(MouseButton button)
{
    if (button == MouseButton::Left && PressTitleBar())
        return;
    // Queued before the press, so the program learns of the new focus first.
    FocusUnderMouse();
    display_.Inject(MouseButtonChanged{SurfaceUnderMouse(), position_, button, true});
}

void InputInjector::ReleaseButton(MouseButton button)
{
    if (button == MouseButton::Left && drag_) {
        drag_.reset();
        return;
    }
    if (button == MouseButton::Left && closing_) {
        // Looked up again by id, since the surface may have been removed since the press. Released
        // off the button, the press is dropped without an event.
        const auto* surface = display_.FindSurface(*closing_);
        if (surface && display_.CloseButtonOf(*surface).Contains(position_))
            display_.Inject(CloseRequested{*closing_});
        closing_.reset();
        return;
    }
    display_.Inject(MouseButtonChanged{SurfaceUnderMouse(), position_, button, false});
}

void InputInjector::Click(Point position, MouseButton button)
{
    MoveMouse(position);
    PressButton(button);
    ReleaseButton(button);
}

void InputInjector::TurnWheel(double vertical, double horizontal)
{
    // The event holds horizontal before vertical, the reverse of the parameters.
    display_.Inject(WheelTurned{SurfaceUnderMouse(), position_, horizontal, vertical});
}

bool InputInjector::IsHeld(Key key) const
{
    return std::ranges::find(heldKeys_, key) != heldKeys_.end();
}

void InputInjector::PressKey(Key key)
{
    std::u16string text;
    // Control characters and shortcuts type nothing.
    const auto character = CharacterOf(key, IsHeld(Key::Shift));
    if (character >= 0x20 && !IsHeld(Key::Control) && !IsHeld(Key::Alt))
        text = character;
    // Pressing a held key again records it once but still queues another key down, as a repeating
    // key does.
    if (!IsHeld(key))
        heldKeys_.push_back(key);
    display_.Inject(KeyChanged{key, true, std::move(text)});
}

void InputInjector::ReleaseKey(Key key)
{
    std::erase(heldKeys_, key);
    display_.Inject(KeyChanged{key, false, {}});
}

void InputInjector::PressChord(const KeyChord& chord)
{
    // PressKey looks at the keys already held, so modifiers must come first in a chord: Shift has
    // to be down before the letter that it changes.
    for (const auto key : chord)
        PressKey(key);
    for (auto key = chord.rbegin(); key != chord.rend(); ++key)
        ReleaseKey(*key);
}

void InputInjector::Type(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto character = text[i];
        const bool pair = character >= 0xD800 && character < 0xDC00 && i + 1 < text.size();
        if (const auto chord = pair ? std::nullopt : ChordFor(character)) {
            PressChord(*chord);
            continue;
        }
        // What no key types comes as an input method's text.
        const auto typed = text.substr(i, pair ? 2 : 1);
        // Steps over the second half of a surrogate pair: 0xD83D 0xDE00 goes out as one text of
        // two units, and the loop goes on after both.
        i += pair ? 1 : 0;
        display_.Inject(KeyChanged{Key::Text, true, std::u16string(typed)});
        display_.Inject(KeyChanged{Key::Text, false, {}});
    }
}

void InputInjector::DropFiles(Point position, std::vector<std::filesystem::path> files)
{
    // Set without MoveMouse, so a drop queues no mouse move of its own, and before
    // SurfaceUnderMouse, which reads it.
    position_ = position;
    display_.Inject(FilesDropped{SurfaceUnderMouse(), position, std::move(files)});
}

} // namespace display
