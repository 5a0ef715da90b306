#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/tarn/api/TarnTypes.h"
#include "platform/windows/core/Types.h"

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
/// A document may have several windows, numbered from 1 in the order they opened; each is a presentation in the
/// document's presentation list while it lives.
class DocumentWindow {
public:
    struct Events {
        /// The user clicked the tab's close box; asked after the library's event is over.
        std::function<void(DocumentWindow&)> closeRequested;
        /// The window became the one the user works in.
        std::function<void(DocumentWindow&)> activated;
        /// Its view came to the front, told once what brought it there is over, and only while it is still there.
        std::function<void(DocumentWindow&)> cameToFront;
        /// The window is asked to close by its presentation, once the asker's event is over.
        std::function<void(DocumentWindow&)> closeWindow;
    };

    DocumentWindow(IDocument& document, int number, HWND frame, Events events);
    /// Told of every window as it starts to close, while it is still whole.
    static void SetClosingListener(std::function<void(const DocumentWindow&)> listener);
    /// Told of a window whose document the palette library took out of full screen, as when another came in front.
    static void SetFullScreenEndedListener(std::function<void(const DocumentWindow&)> listener);
    ~DocumentWindow();
    DocumentWindow(const DocumentWindow&) = delete;
    DocumentWindow& operator=(const DocumentWindow&) = delete;

    /// Null once the document has closed.
    [[nodiscard]] IDocument* GetDocument() const;
    [[nodiscard]] LayoutView& View() const { return *view_; }
    /// The library's document, whose tab this is.
    [[nodiscard]] void* TarnDocument() const { return document_; }
    [[nodiscard]] HWND GetSysWindow() const { return window_; }
    /// The floating system window that shows this window alone, or null while it is a tab of the frame.
    [[nodiscard]] HWND OwnSysWindow() const;
    /// The document window of a system window, or of the nearest of its parents; null for none.
    [[nodiscard]] static DocumentWindow* FromSysWindow(HWND window);

    /// The tab's title and tip follow the document's name and file.
    void UpdateLabels();
    [[nodiscard]] ZqString GetTitle() const;
    /// 1 for a document's first window, 2 for its second, and so on; the title of the second and later ends in ":N".
    [[nodiscard]] int Number() const { return number_; }
    [[nodiscard]] IDocumentPresentation* Presentation() const { return presentation_.get(); }
    /// The document has closed: the window leaves no word in the document's list as it goes.
    void ForgetDocument();
    /// Closes this window only, once the caller's event is over.
    void Close();
    /// Asks to close the window as its close box does, once the caller's event is over.
    void RequestClose();
    /// The palette library made this window its target: its view comes to the front.
    void WindowActivated();
    /// Has `cameToFront` told once the event under way is over.
    void TellCameToFront();
    /// The palette library took the window out of full screen.
    void LeftFullScreen();
    [[nodiscard]] bool IsMarkedModified() const;
    void SetModifiedMarker(bool modified);
    /// Brings the window to the front: its tab selected, its floating window raised, its view the front one.
    void Activate();
    /// Puts the window over its document where the library last laid it out, shown only while it can be seen; while
    /// its view is lent, the window stays hidden.
    void Place();

    /// Lends the view to the touch workspace, which places it in its own window: the view leaves this window's tree
    /// and the window hides.
    void LendView();
    /// Takes the view back from wherever it was placed, and shows the window over its document again.
    void TakeViewBack();
    [[nodiscard]] bool IsViewLent() const { return viewLent_; }
    /// The size box, which shows only while the window floats alone.
    void ShowOwnControls(bool show);

private:
    class Root;
    class SizeBox;

    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void TellPresentationList(bool opened);

    HWND frame_;
    int number_;
    Events events_;
    InterfacePtr<IDocumentPresentation> presentation_;
    bool documentOpen_ = true;
    /// A close asked for by the close box is waiting to be asked.
    bool closeRequested_ = false;
    /// Its coming to the front is waiting to be told.
    bool frontToldLater_ = false;
    bool viewLent_ = false;
    /// Lives as long as the window, so that a handler can tell whether the window went while it ran.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    void* document_ = nullptr;
    HWND window_ = nullptr;
    lumoui::IntrusivePtr<LayoutView> view_;
    lumoui::IntrusivePtr<Root> root_;
    std::unique_ptr<lumoui::ui::UI_WindowHost> host_;
};
