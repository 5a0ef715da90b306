#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/commands/ICommand.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "platform/windows/core/Types.h"

class IMasterSpreadList;

/// A utility: the view at the front, the one that the user works in.
class FrontDocumentUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{118846};

    /// The front view's boss, not referenced; null when no document is open.
    [[nodiscard]] virtual const IZqUnknown* GetFrontView() const = 0;
    /// The document that the front view shows, not referenced; null when no document is open.
    [[nodiscard]] virtual const IZqUnknown* GetFrontDocument() const { return nullptr; }
    /// Told, as the tools are set up, whether the default layout tool has the tool option 512 (`ITool::HasFlag`).
    virtual void SetLayoutToolOption(bool /*on*/) { }
    [[nodiscard]] virtual bool GetLayoutToolOption() const { return false; }
    /// Whether the front document fills the screen alone, as a presentation. The user may watch it while another
    /// program has the focus, so the application does not count as in the background then.
    [[nodiscard]] virtual bool IsFrontDocumentFullScreen() const { return false; }
    /// Whether a document (a boss that `GetFrontDocument` answered) can be worked on, as it cannot while it closes.
    [[nodiscard]] virtual bool IsDocumentUsable(const IZqUnknown* document) const { return document != nullptr; }
    /// A point of the screen in the pasteboard coordinates of the view, a boss that `GetFrontView` answered.
    [[nodiscard]] virtual ZqPoint ScreenToLayout(const IZqUnknown* /*view*/, POINT /*screen*/) const { return {}; }
    /// A document window has come to the front: the view it shows is drawn anew, since only the front view shows the
    /// selection.
    virtual void RedrawFrontView() { }
    /// The same for a window that shares its view with the document's other windows
    /// (`IPresentationTargetOption`): every view of the front document is drawn anew.
    virtual void RedrawFrontDocumentViews() { }

    // The pages and spreads that a layout view shows. `view` is a layout view's boss; for anything else these answer
    // none.

    /// The page that shows most of itself in the view; empty when it shows none.
    [[nodiscard]] virtual UIDRef GetCurrentVisiblePage(const IZqUnknown* /*view*/) const { return {}; }
    /// The spread that the view shows, when it is no master spread; `kInvalidUID` otherwise.
    [[nodiscard]] virtual UID GetCurrentSpread(const IZqUnknown* /*view*/) const { return kInvalidUID; }
    /// The master spread of `masters` that the view shows; `kInvalidUID` when it shows none of them.
    [[nodiscard]] virtual UID GetCurrentMasterSpread(const IZqUnknown* /*view*/,
                                                     const IMasterSpreadList* /*masters*/) const
    {
        return kInvalidUID;
    }
    /// Adds a page after `page`, in a spread of its own after the page's spread, as one step of the history, and shows
    /// it in the front view; answers the new page, empty when none was added.
    virtual UIDRef AddPageAfter(const UIDRef& /*page*/) { return {}; }
    /// How many document windows show a layout view.
    [[nodiscard]] virtual int32_t GetLayoutWindowCount() const { return 0; }
    /// A command that brings the view's spread into sight: with `what` 0 the whole spread, with 1 its current page;
    /// with `fit` non-zero fitted into the window. Empty for what is no layout view.
    [[nodiscard]] virtual InterfacePtr<ICommand> MakeViewCommand(const IZqUnknown* /*view*/, int32_t /*what*/,
                                                                 int32_t /*fit*/) const
    {
        return {};
    }
    /// A command that zooms the view, a layout view's boss, about its centre to `scale` (its `IViewScale`), as far as
    /// the view can show it. Empty for what is no layout view of a document.
    [[nodiscard]] virtual InterfacePtr<ICommand> MakeZoomCommand(const IZqUnknown* /*view*/, ZqReal /*scale*/) const
    {
        return {};
    }
    /// Whether `presentation` (the `IDocumentPresentation` around the front view, or null) shows text set vertically,
    /// over which the I-beam lies on its side. This program sets no text vertically.
    [[nodiscard]] virtual bool ShowsVerticalText(const IZqUnknown* /*presentation*/) const { return false; }
    /// The window of `presentation` is about to be asked about its preview mode: its views catch up with a change of
    /// the preference that they have not yet heard of.
    virtual void SyncPreviewMode(IZqUnknown* /*presentation*/) { }
    /// The object of interface `iid` that belongs to `widget` (a panel's or another control's view): its own, or else
    /// that of the nearest widget that holds it; with a reference for the caller, empty when none has one.
    [[nodiscard]] virtual InterfacePtr<IZqUnknown> QueryWidgetInterface(const IZqUnknown* /*widget*/,
                                                                        ZqIID /*iid*/) const
    {
        return {};
    }
};

/// On a view: what it keeps of its drawing, which must be drawn again where the selection was.
class IViewRedrawCache : public IZqUnknown {
public:
    static constexpr ZqIID kIID{118810};

    /// `region` stays the caller's. With `now`, before the view is next shown.
    virtual void InvalidateRegion(HRGN region, bool now) = 0;
};
