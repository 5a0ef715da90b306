#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>

class IDocument;

/// One window onto a document. A document may have several; each shows the document's name, the second and later
/// ones with their number after a colon ("Poster:2"), and a marker while the document has unsaved changes.
class IDocumentPresentation : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91189};

    /// Null once the document has closed.
    [[nodiscard]] virtual IDocument* GetDocument() const = 0;
    /// The palette library's document widget that shows the window as a tab; null while there is none.
    [[nodiscard]] virtual void* GetPaletteDocument() const = 0;
    /// What the window's tab and the Window menu show, without the modified marker.
    [[nodiscard]] virtual ZqString GetTitle() const = 0;
    /// Shows the document's name and file anew, as after a save under another name.
    virtual void RefreshTitle() = 0;
    /// Brings the window to the front: its tab selected, its view the front one.
    virtual void Activate() = 0;
    /// Closes this window only, asking nothing and saving nothing, while the document has another. A document is never
    /// left open with no window: its last window asks to close the document instead, as its close box does.
    virtual void Close() = 0;

    /// What `RequestClose` answers when the closing goes on once the asker's event is over.
    static constexpr std::int32_t kCloseGoesOnLater = 2;
    /// Asks to close the window as its tab's close box does: its last window closes the document, asking first about
    /// unsaved changes. Answers `kCloseGoesOnLater`, or 0 when nothing is to close.
    virtual std::int32_t RequestClose() { return 0; }
    /// The palette library made the window the one the user works in, or another one.
    virtual void WindowActivated() { }
    virtual void WindowDeactivated() { }
    /// The palette library took the window out of full screen, as when another document came in front.
    virtual void LeftFullScreen() { }

    /// Whether the window floats in a system window of its own rather than being a tab of the application's frame.
    [[nodiscard]] virtual bool IsInOwnWindow() const { return false; }
    /// Minimises the window's own system window; a window in the frame is left as it is.
    virtual void Minimize() { }
    [[nodiscard]] virtual bool IsMinimized() const { return false; }

    /// Whether the window says that its document has unsaved changes.
    [[nodiscard]] virtual bool IsMarkedModified() const = 0;
    virtual void SetModifiedMarker(bool modified) = 0;

    /// The boss of the layout view that the window shows, on which its scale is read (`IViewScale`); null while it
    /// shows none.
    [[nodiscard]] virtual IZqUnknown* GetViewBoss() const { return nullptr; }
};

/// On a document window that may share its view with the document's other windows.
class IPresentationTargetOption : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91201};

    /// Whether the window shows the same view as the document's other windows, so that bringing it to the front draws
    /// them all anew.
    [[nodiscard]] virtual bool SharesViewWithOtherWindows() const = 0;
};

// A presentation's labels as text-control data (`ITextControlData`) under these ids, which are also the protocols
// under which its subject tells of their changes: the tab's title, the tip over the tab, and the extended title,
// which is the tip's label.
inline constexpr ZqIID kDocumentTitleDataIID{91187};
inline constexpr ZqIID kDocumentTooltipDataIID{91188};
inline constexpr ZqIID kDocumentExtendedTitleDataIID{91198};

/// The boss of a document window; it also answers `ISubject`.
inline constexpr auto kDocumentPresentationBoss = IdFromName<ClassID>("DocumentPresentationBoss");
