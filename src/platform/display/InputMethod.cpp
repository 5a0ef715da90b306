#include "platform/display/detail/InputMethod.h"

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>

namespace {

std::atomic<bool> gHolding{false};
std::atomic<bool> gAskedWhileHolding{false};

using OpenInputMethod = XIM (*)(::Display*, struct _XrmHashBucketRec*, char*, char*);

OpenInputMethod XlibOpenInputMethod()
{
    static const auto open = reinterpret_cast<OpenInputMethod>(dlsym(RTLD_NEXT, "XOpenIM"));
    return open;
}

} // namespace

// SDL opens the input method as its video starts and offers no way to leave that for later, so the call comes here
// first. Held back, it answers that there is none, which SDL takes in its stride; otherwise, and for anyone else, it
// opens Xlib's.
extern "C" [[gnu::visibility("default")]] XIM XOpenIM(::Display* display, struct _XrmHashBucketRec* database,
                                                      char* name, char* className)
{
    if (gHolding) {
        gAskedWhileHolding = true;
        return nullptr;
    }
    const auto open = XlibOpenInputMethod();
    return open ? open(display, database, name, className) : nullptr;
}

namespace display::detail {

bool InputMethod::MayHoldBack()
{
    if (!XlibOpenInputMethod())
        return false;
    // SDL takes text from IBus or Fcitx over D-Bus where it finds either, and its own handling of keys must then stay
    // as it is: wherever the environment names one, or IBus has left its address for this user.
    for (const char* variable : {"XMODIFIERS", "SDL_IM_MODULE", "GTK_IM_MODULE", "QT_IM_MODULE"}) {
        const char* value = std::getenv(variable);
        if (value && (std::strstr(value, "ibus") || std::strstr(value, "fcitx")))
            return false;
    }
    if (std::getenv("IBUS_ADDRESS"))
        return false;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path addresses = config && *config ? std::filesystem::path(config) / "ibus" / "bus"
                                            : home            ? std::filesystem::path(home) / ".config" / "ibus" / "bus"
                                                              : std::filesystem::path();
    std::error_code error;
    return addresses.empty() || std::filesystem::is_empty(addresses, error) || error;
}

bool InputMethod::Holding(bool hold)
{
    if (hold)
        gAskedWhileHolding = false;
    gHolding = hold;
    return gAskedWhileHolding;
}

InputMethod::InputMethod(::Display* x11, bool heldBack)
    : x11_(x11)
    , heldBack_(heldBack)
{
}

InputMethod::~InputMethod()
{
    for (const auto& [window, context] : contexts_)
        XDestroyIC(context);
    if (method_)
        XCloseIM(method_);
}

bool InputMethod::Open()
{
    if (tried_)
        return method_ != nullptr;
    tried_ = true;
    // The method follows the user's locale and modifiers, which the program itself does not take on.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    const char* previous = XSetLocaleModifiers(nullptr);
    const std::string modifiers = previous ? previous : "";
    std::setlocale(LC_ALL, "");
    XSetLocaleModifiers("");
    method_ = XlibOpenInputMethod()(x11_, nullptr, nullptr, nullptr);
    std::setlocale(LC_ALL, locale.c_str());
    XSetLocaleModifiers(modifiers.c_str());
    return method_ != nullptr;
}

XIC InputMethod::ContextOf(::Window window)
{
    if (const auto found = contexts_.find(window); found != contexts_.end())
        return found->second;
    XIC context = XCreateIC(method_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, window,
                            XNFocusWindow, window, nullptr);
    if (context) {
        contexts_.emplace(window, context);
        XSetICFocus(context);
    }
    return context;
}

std::optional<std::string> InputMethod::TextOf(XKeyEvent& press)
{
    if (!heldBack_)
        return {};
    const bool opening = !tried_;
    if (!Open())
        return {};
    const bool known = contexts_.contains(press.window);
    XIC context = ContextOf(press.window);
    if (!context)
        return std::string();
    // SDL filtered this press before the window had a context: it is filtered now, so that a sequence may start
    // with it.
    if ((opening || !known) && XFilterEvent(reinterpret_cast<XEvent*>(&press), 0))
        return std::string();
    std::string text(64, '\0');
    KeySym key = NoSymbol;
    Status status = 0;
    int length = Xutf8LookupString(context, &press, text.data(), static_cast<int>(text.size()), &key, &status);
    if (status == XBufferOverflow && length > 0) {
        text.resize(static_cast<std::size_t>(length));
        length = Xutf8LookupString(context, &press, text.data(), length, &key, &status);
    }
    if ((status != XLookupChars && status != XLookupBoth) || length <= 0)
        return std::string();
    text.resize(std::min(text.size(), static_cast<std::size_t>(length)));
    // As SDL takes them: a key that types a control character types no text.
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < ' ' || first == 0x7F)
        return std::string();
    return text;
}

void InputMethod::OnFocus(::Window window, bool focused)
{
    const auto found = contexts_.find(window);
    if (found == contexts_.end())
        return;
    if (focused)
        XSetICFocus(found->second);
    else
        XUnsetICFocus(found->second);
}

void InputMethod::Forget(::Window window)
{
    const auto found = contexts_.find(window);
    if (found == contexts_.end())
        return;
    XDestroyIC(found->second);
    contexts_.erase(found);
}

} // namespace display::detail
