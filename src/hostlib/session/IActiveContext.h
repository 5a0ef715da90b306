#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/InterfacePtr.h"

class IDocument;
class ISelectionManager;
namespace lumoui::ui {
class UI_RootNode;
}

/// On the session: where the user works now, the view in front, whose selection the menus and the keyboard act on.
/// Places are in the coordinates of the window that shows the view.
class IActiveContext : public IZqUnknown {
public:
    static constexpr ZqIID kIID{290};

    /// Announced on the session's subject: under this interface's id when another view comes to the front or the
    /// last one goes, and under `kContextViewProtocol` when the view in front scrolls, zooms or changes its size.
    static constexpr ClassID kContextViewChanged{290};
    /// When the view that comes to the front shows another document than the one before it, or none, the
    /// announcement's `changedBy` points at this id, the document's interface.
    static constexpr ZqIID kContextDocumentChanged{3586};
    static constexpr ZqIID kContextViewProtocol{1554};
    static constexpr ClassID kContextViewMoved{1555};
    /// Also under `kContextViewProtocol`: the view in front begins or ends showing what a drag of its items moves, or
    /// the outline and readout of a drag that resizes or draws, which what floats over the view should leave in sight.
    static constexpr ClassID kContextViewDragShown{1556};
    static constexpr ClassID kContextViewDragEnded{1557};

    /// The boss of the view in front, which carries its selection; null when no view is in front.
    [[nodiscard]] virtual IZqUnknown* GetContextView() const = 0;
    /// The document that the view in front shows; null when no view is in front.
    [[nodiscard]] virtual IDocument* GetContextDocument() const { return nullptr; }
    /// Empty when no view is in front.
    [[nodiscard]] virtual InterfacePtr<ISelectionManager> GetContextSelection() const = 0;
    [[nodiscard]] virtual ZqRect GetContextViewBounds() const = 0;
    /// Where a rectangle of the view's document, in pasteboard points, lies in the window.
    [[nodiscard]] virtual ZqRect PasteboardToWindow(const ZqRect& rect) const = 0;
    /// The tree of nodes that shows the view in front, whose coordinates the window's are; null when no view is in
    /// front.
    [[nodiscard]] virtual lumoui::ui::UI_RootNode* GetContextRoot() const { return nullptr; }
    /// Opens a menu of the menu manager at a point of the window, over the view in front.
    virtual void PopUpContextMenu(const ZqString& name, ZqPoint at) = 0;
};
