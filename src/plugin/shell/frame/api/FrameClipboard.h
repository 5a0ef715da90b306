#pragma once

#include "platform/windows/core/Types.h"

/// How the frame hears that the clipboard changed: as a listener, or in the older chain of viewers when listening is
/// not to be had. The frame joins once it is created and leaves when it is destroyed.
class FrameClipboard {
public:
    /// `useViewerChain` stands for a system without listeners.
    void Join(HWND frame, bool useViewerChain = false);
    void Leave();

    [[nodiscard]] HWND Window() const { return window_; }
    [[nodiscard]] HWND NextViewer() const { return nextViewer_; }
    [[nodiscard]] bool UsesViewerChain() const { return usesViewerChain_; }

    /// As the application becomes active: in the chain of viewers, the frame takes its place again at the head of
    /// the chain when another program took it meanwhile.
    void RejoinViewerChain();

    /// WM_DRAWCLIPBOARD: passes it along the chain, unless it comes back round while being passed.
    void OnDrawClipboard(UINT message, WPARAM wParam, LPARAM lParam);
    /// WM_CHANGECBCHAIN: `leaving` leaves the chain, and `next` follows it.
    void OnChangeChain(HWND leaving, HWND next, UINT message);

    /// The frame's, for the life of the process.
    static FrameClipboard& Instance();

private:
    HWND window_ = nullptr;
    HWND nextViewer_ = nullptr;
    bool usesViewerChain_ = false;
    bool inDrawClipboard_ = false;
    bool inChangeChain_ = false;
};
