#include "plugin/shell/frame/api/FrameClipboard.h"

#include "platform/windows/input/Clipboard.h"
#include "platform/windows/messages/Messages.h"

#include <utility>

namespace {

/// Sets a flag for as long as it lives, so that a handler can tell that it was entered again.
class Reentry {
public:
    explicit Reentry(bool& flag)
        : flag_(flag)
        , entered_(!std::exchange(flag, true))
    {
    }
    ~Reentry()
    {
        if (entered_)
            flag_ = false;
    }
    Reentry(const Reentry&) = delete;
    Reentry& operator=(const Reentry&) = delete;

    [[nodiscard]] bool Entered() const { return entered_; }

private:
    bool& flag_;
    bool entered_;
};

} // namespace

FrameClipboard& FrameClipboard::Instance()
{
    static FrameClipboard clipboard;
    return clipboard;
}

void FrameClipboard::Join(HWND frame, bool useViewerChain)
{
    window_ = frame;
    usesViewerChain_ = useViewerChain;
    if (useViewerChain)
        nextViewer_ = SetClipboardViewer(frame);
    else
        AddClipboardFormatListener(frame);
}

void FrameClipboard::Leave()
{
    if (usesViewerChain_) {
        if (window_)
            ChangeClipboardChain(window_, nextViewer_);
        window_ = nullptr;
        nextViewer_ = nullptr;
        return;
    }
    if (window_)
        RemoveClipboardFormatListener(window_);
    window_ = nullptr;
}

void FrameClipboard::RejoinViewerChain()
{
    if (!usesViewerChain_ || !window_ || GetClipboardViewer() == window_)
        return;
    ChangeClipboardChain(window_, nextViewer_);
    nextViewer_ = SetClipboardViewer(window_);
    if (nextViewer_ == window_)
        nextViewer_ = nullptr;
}

void FrameClipboard::OnDrawClipboard(UINT message, WPARAM wParam, LPARAM lParam)
{
    const Reentry reentry(inDrawClipboard_);
    if (reentry.Entered() && nextViewer_)
        SendMessageW(nextViewer_, message, wParam, lParam);
}

void FrameClipboard::OnChangeChain(HWND leaving, HWND next, UINT message)
{
    const Reentry reentry(inChangeChain_);
    if (!reentry.Entered())
        return;
    if (leaving == nextViewer_) {
        if (window_ && window_ != next)
            nextViewer_ = next;
        return;
    }
    if (nextViewer_)
        SendMessageW(nextViewer_, message, reinterpret_cast<WPARAM>(leaving), reinterpret_cast<LPARAM>(next));
}
