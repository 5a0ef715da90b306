#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "platform/windows/Types.h"

/// A utility: the view at the front, the one that the user works in.
class FrontDocumentUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{118846};

    /// The front view's boss, not referenced; null when no document is open.
    [[nodiscard]] virtual const IZqUnknown* GetFrontView() const = 0;
    /// The document that the front view shows, not referenced; null when no document is open.
    [[nodiscard]] virtual const IZqUnknown* GetFrontDocument() const { return nullptr; }
    /// A point of the screen in the pasteboard coordinates of the view, a boss that `GetFrontView` answered.
    [[nodiscard]] virtual ZqPoint ScreenToLayout(const IZqUnknown* /*view*/, POINT /*screen*/) const { return {}; }
    /// A document window has come to the front: the view it shows is drawn anew, since only the front view shows the
    /// selection.
    virtual void RedrawFrontView() { }
    /// The same for a window that shares its view with the document's other windows
    /// (`IPresentationTargetOption`): every view of the front document is drawn anew.
    virtual void RedrawFrontDocumentViews() { }
};

/// On a view: what it keeps of its drawing, which must be drawn again where the selection was.
class IViewRedrawCache : public IZqUnknown {
public:
    static constexpr ZqIID kIID{118810};

    /// `region` stays the caller's. With `now`, before the view is next shown.
    virtual void InvalidateRegion(HRGN region, bool now) = 0;
};
