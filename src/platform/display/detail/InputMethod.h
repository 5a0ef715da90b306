#pragma once

#include "platform/display/detail/DesktopSurface.h"

#include <map>
#include <optional>
#include <string>

namespace display::detail {

/// The X input method of the desktop, opened when the user first types rather than when the display opens: opening
/// it reads the locale's whole compose table, which would otherwise be a fifth of the program's start. Until then
/// SDL is kept from opening one of its own, and once it is open the display looks up what each key types through it,
/// composed sequences and all, in place of SDL, which has none.
class InputMethod {
public:
    /// Runs `open`, which initialises SDL's video, without letting SDL open an input method, unless SDL would take
    /// the text from an input method of its own over D-Bus. Answers whether one was held back.
    template <typename Open>
    static bool HoldBackWhile(Open&& open)
    {
        if (!MayHoldBack()) {
            open();
            return false;
        }
        Holding(true);
        try {
            open();
        } catch (...) {
            Holding(false);
            throw;
        }
        return Holding(false);
    }

    /// With `heldBack` false, SDL has an input method of its own and this one never opens.
    InputMethod(::Display* x11, bool heldBack);
    ~InputMethod();

    InputMethod(const InputMethod&) = delete;
    InputMethod& operator=(const InputMethod&) = delete;

    /// Whether the display takes the text of keys from here rather than from SDL.
    [[nodiscard]] bool TypesText() const { return heldBack_ && method_; }

    /// A key went down, as the X server reports it once SDL had it filtered: the text it types, if this input method
    /// types text. The first press opens the method; if the method then keeps the press for a sequence, it types
    /// nothing yet. A composed sequence ends in a press of no key that types the whole.
    std::optional<std::string> TextOf(XKeyEvent& press);

    void OnFocus(::Window window, bool focused);
    /// The window is gone: its input context goes too.
    void Forget(::Window window);

private:
    static bool MayHoldBack();
    /// Sets whether the program holds back an input method; answers whether one was asked for meanwhile.
    static bool Holding(bool hold);

    /// False if the desktop has no input method to give.
    bool Open();
    XIC ContextOf(::Window window);

    ::Display* x11_;
    bool heldBack_;
    bool tried_ = false;
    XIM method_ = nullptr;
    std::map<::Window, XIC> contexts_;
};

} // namespace display::detail
