#pragma once

#include "host/layout/DocumentWindow.h"

#include <functional>
#include <memory>
#include <vector>

class IDocument;

/// The document windows of the frame, at least one for each open document, in the order they were opened. The front
/// window is the palette library's target document: the one whose tab was chosen last, or the newest. A window's
/// close box closes that window when its document has others, and asks to close the document when it is the last.
class DocumentWindows {
public:
    /// `closeRequested` is asked when the user closes a window's tab; it closes the document, or does not.
    DocumentWindows(HWND frame, std::function<void(IDocument&)> closeRequested);
    ~DocumentWindows();
    DocumentWindows(const DocumentWindows&) = delete;
    DocumentWindows& operator=(const DocumentWindows&) = delete;

    /// Follows the document list: a window for each new document, which comes to the front, none for a closed one.
    void Sync();
    /// Null without a window.
    [[nodiscard]] DocumentWindow* Front() const;
    /// The document's first window.
    [[nodiscard]] DocumentWindow* WindowOf(const IDocument& document) const;
    [[nodiscard]] int CountOf(const IDocument& document) const;
    /// Opens another window onto the document, numbered after its others, and brings it to the front.
    DocumentWindow& NewWindow(IDocument& document);
    /// Closes one window, asking nothing; another of the same document comes to the front if it was in front.
    void CloseWindow(DocumentWindow& window);
    /// What the window's close box does: closes the window, through the close-presentation command where there is
    /// one, when its document has another; else asks to close the document.
    void RequestClose(DocumentWindow& window);
    [[nodiscard]] const std::vector<std::unique_ptr<DocumentWindow>>& Windows() const { return windows_; }
    void PlaceAll();

private:
    [[nodiscard]] DocumentWindow::Events EventsFor();
    /// What a window asked to close by its presentation does: closes, or asks to close the document when it is its
    /// last window.
    void CloseUnlessLast(DocumentWindow& window);
    void RemoveWindows(const std::function<bool(DocumentWindow&)>& leaves);
    static std::int32_t OnLayoutCompleted(TarnHostEventType kind, void* callRef, void* userData,
                                          TarnDictionary arguments);

    HWND frame_;
    std::function<void(IDocument&)> closeRequested_;
    std::vector<std::unique_ptr<DocumentWindow>> windows_;
    /// While windows come and go the list is not walked; the sync places them all at its end.
    bool syncing_ = false;
};
