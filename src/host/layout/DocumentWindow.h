#pragma once

#include "hostlib/base/ZqString.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/tarn/api/TarnTypes.h"
#include "platform/windows/Types.h"

#include <functional>
#include <memory>

class IDocument;
class LayoutView;

namespace lumoui::ui {
class UI_WindowHost;
}

/// One document window: a document of the palette library, shown as a tab in the document area or in a floating
/// window of its own, and the window that shows the document's layout view over it. The library lays the document
/// out; this window follows it into whichever window shows it, and hides while its tab is not the selected one.
class DocumentWindow {
public:
    struct Events {
        /// The user clicked the tab's close box; asked after the library's event is over.
        std::function<void(DocumentWindow&)> closeRequested;
        /// The window became the one the user works in.
        std::function<void(DocumentWindow&)> activated;
    };

    DocumentWindow(IDocument& document, HWND frame, Events events);
    ~DocumentWindow();
    DocumentWindow(const DocumentWindow&) = delete;
    DocumentWindow& operator=(const DocumentWindow&) = delete;

    /// Null once the document has closed.
    [[nodiscard]] IDocument* GetDocument() const;
    [[nodiscard]] LayoutView& View() const { return *view_; }
    /// The library's document, whose tab this is.
    [[nodiscard]] void* TarnDocument() const { return document_; }
    [[nodiscard]] HWND GetSysWindow() const { return window_; }
    /// The document window of a system window, or of the nearest of its parents; null for none.
    [[nodiscard]] static DocumentWindow* FromSysWindow(HWND window);

    /// The tab's title and tip follow the document's name and file.
    void UpdateLabels();
    [[nodiscard]] ZqString GetTitle() const;
    /// Brings the window to the front: its tab selected, its floating window raised, its view the front one.
    void Activate();
    /// Puts the window over its document where the library last laid it out, shown only while it can be seen.
    void Place();

private:
    class Root;

    static std::int32_t OnTarnEvent(TarnHostEventType kind, void* callRef, void* userData, TarnDictionary arguments);
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND frame_;
    Events events_;
    void* document_ = nullptr;
    HWND window_ = nullptr;
    lumoui::IntrusivePtr<LayoutView> view_;
    lumoui::IntrusivePtr<Root> root_;
    std::unique_ptr<lumoui::ui::UI_WindowHost> host_;
};
