#pragma once

// The state behind the library's functions: the widget tree, each widget's event target, the theme, the frame and
// the switches. There is one for the process, as the functions have no context argument.

#include "platform/tarn/api/FloatingWindows.h"
#include "platform/tarn/api/TarnTypes.h"
#include "platform/tarn/events/Dictionary.h"
#include "platform/tarn/events/EventTarget.h"
#include "platform/tarn/tree/Tree.h"
#include "platform/tarn/view/ThemeStore.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace tarn {

class Library {
public:
    static Library& Get();

    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    void Reset();

    [[nodiscard]] Tree& tree() { return *tree_; }
    [[nodiscard]] ThemeStore& theme() { return theme_; }

    /// The live widget behind a handle, or null for anything else.
    [[nodiscard]] Widget* WidgetOf(const void* handle) const;
    [[nodiscard]] Widget* WidgetOf(const void* handle, WidgetKind kind) const;
    [[nodiscard]] EventTarget* TargetOf(Widget& widget);
    [[nodiscard]] EventTarget* TargetFromHandle(const void* handle) const;
    /// The target of the frame or of one of its host views, made on first use.
    [[nodiscard]] EventTarget* TargetOfWindow(HWND window);
    /// Sends `kind` to the target of the frame or host view, when it has one.
    std::int32_t Send(HWND window, TarnHostEventType kind, TarnDictionary arguments);
    /// The window is gone: its target hears nothing more, and lives on only while its installers retain it.
    void ForgetWindow(HWND window);
    /// Tells a host view's handlers that the frame moved or sized it, and that the view should lay itself out.
    void SendHostViewLaidOut(HWND hostView);
    void ReleaseTarget(EventTarget& target);

    /// Sends `kind` to the target of `widget`; answers the status of the handler that took it.
    std::int32_t Send(Widget& widget, TarnHostEventType kind, TarnDictionary arguments);
    std::int32_t Send(EventTarget& target, TarnHostEventType kind, TarnDictionary arguments);

    void SetFrame(HWND frame) { frame_ = frame; }
    [[nodiscard]] HWND Frame() const { return frame_; }
    /// The frame's content on the screen, where docks are laid out.
    [[nodiscard]] Bounds FrameBounds() const;
    /// Lays the docks out in the frame's content, floating windows below the frame's bars with their title bars.
    void Layout();
    /// The display's pixels to one unit of the library's own metrics: the host's answer, or else the system's.
    [[nodiscard]] float DisplayScale();
    /// Called after every layout of the tree, whatever started it.
    void SetLayoutListener(void (*listener)(void*), void* context)
    {
        layoutListener_ = listener;
        layoutContext_ = context;
    }

    /// The top-level window of a floating dock, and the dock of such a window.
    [[nodiscard]] HWND FloatingWindowOf(const Widget& dock) const { return floating_.WindowOf(dock); }
    [[nodiscard]] const Widget* FloatingDockOf(HWND window) const { return floating_.DockOf(window); }
    [[nodiscard]] const FloatingWindows& Floating() const { return floating_; }

    [[nodiscard]] std::int32_t& ScreenModeOf(Widget& document) { return screenModes_[&document]; }
    [[nodiscard]] Widget* TargetDocument() const;
    /// Makes `document` the target without telling anyone, as a new document is; one full screen leaves it.
    void SetTargetDocument(Widget* document);
    /// Makes `document` the target and tells the old and the new target.
    void ChangeTargetDocument(Widget* document);
    /// The library closes no document itself: it asks the document's handlers, which may ask the user first.
    void RequestDocumentClose(Widget& document);
    /// Puts a document in a screen mode; one full screen without the interface fills the frame alone, and its
    /// handlers hear when it goes full screen or leaves it.
    void ChangeScreenMode(Widget& document, std::int32_t mode);

    bool applicationBarSuppressed = false;
    bool controlBarsSuppressed = false;
    bool toolbarsSuppressed = false;
    std::uint32_t tabGroupSuppression = 0;
    bool documentFocusLocked = false;
    Bounds lastTargetDisplay;
    /// Where the mouse was last seen over the docks, for what shows only under it.
    std::optional<Point> pointer;

private:
    Library();
    void DeleteTargets();
    void OnTreeEvent(const TreeEvent& event);
    void SendAdded(Widget& widget);
    void SendWindowAdded(const Widget& dock);

    std::unique_ptr<Tree> tree_;
    FloatingWindows floating_;
    ThemeStore theme_;
    std::map<const Widget*, EventTarget*> widgetTargets_;
    std::map<HWND, EventTarget*> windowTargets_;
    std::set<const EventTarget*> targets_;
    std::map<const Widget*, std::int32_t> screenModes_;
    Widget* targetDocument_ = nullptr;
    HWND frame_ = nullptr;
    void (*layoutListener_)(void*) = nullptr;
    void* layoutContext_ = nullptr;
};

/// A dictionary the library makes for one event and frees after it.
class ScopedDictionary {
public:
    ScopedDictionary();
    ~ScopedDictionary();
    ScopedDictionary(const ScopedDictionary&) = delete;
    ScopedDictionary& operator=(const ScopedDictionary&) = delete;

    [[nodiscard]] TarnDictionary Handle() const { return handle_; }
    [[nodiscard]] Dictionary& Values() const;

private:
    TarnDictionary handle_ = nullptr;
};

/// Puts `widget` as the event's direct object, typed as a leaf control or a control as its kind is.
void PutDirectObject(Dictionary& values, Widget& widget);

/// Tells the handlers of the library's frame what happened to it; answers whether one of them took it.
bool TellFrameHandlers(HWND container, TARNFrameEvent event);

/// The dictionary behind a handle that `TarnDictionaryCreate` gave, or null.
Dictionary* DictionaryOf(TarnDictionary handle);

/// Writes an entry point's answer through its out-parameter, which callers may leave null.
template <typename T>
TARNResult Answer(T* out, T value)
{
    if (!out)
        return kTarnBadParameter;
    *out = value;
    return kTarnNoError;
}

} // namespace tarn
