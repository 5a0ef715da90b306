#pragma once

#include "host/layout/DocumentWindow.h"

#include <functional>
#include <memory>
#include <vector>

class IDocument;

/// The document windows of the frame, one for each open document, in the order they were opened. The front window
/// is the palette library's target document: the one whose tab was chosen last, or the newest.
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
    [[nodiscard]] DocumentWindow* WindowOf(const IDocument& document) const;
    [[nodiscard]] const std::vector<std::unique_ptr<DocumentWindow>>& Windows() const { return windows_; }
    void PlaceAll();

private:
    static std::int32_t OnLayoutCompleted(TarnHostEventType kind, void* callRef, void* userData,
                                          TarnDictionary arguments);

    HWND frame_;
    std::function<void(IDocument&)> closeRequested_;
    std::vector<std::unique_ptr<DocumentWindow>> windows_;
    /// While windows come and go the list is not walked; the sync places them all at its end.
    bool syncing_ = false;
};
