#pragma once

// The icons on the tabs of document windows, and where on the screen a document window shows its title.

#include "hostlib/base/ZqPoint.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>

class IDocumentPresentation;

class ITarnHostedDocumentIconUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID = IdFromName<ZqIID>("ITarnHostedDocumentIconUtils");

    /// Puts the icon file numbered `resource` on the window's tab, in its variant for the interface's brightness,
    /// drawn for the screen's scale; answers the image shown (a `lumoui::scrivet::ImageInterface`), or null when
    /// there is none and the tab shows the library's own mark.
    virtual void* UpdateDocumentIcon(std::uint32_t resource, IDocumentPresentation* presentation) = 0;
    /// The tab icon of every window of every open document, as after the interface's brightness changed.
    virtual void UpdateAllDocumentIcons() = 0;
    /// The tab icon of one window, as it opens.
    virtual void UpdateDocumentIconForPresentation(IDocumentPresentation* presentation) = 0;

    /// The palette library's dock that holds `widget`, the widget itself when it is one; null when none does.
    [[nodiscard]] virtual void* FindEnclosingDock(void* widget) const = 0;
    /// The library's tab group that holds `widget`; null when none does.
    [[nodiscard]] virtual void* FindEnclosingTabGroup(void* widget) const = 0;
    /// Whether `widget` is a dock anchored to no edge of the frame: one that floats on its own.
    [[nodiscard]] virtual bool IsAnchoredDock(void* widget) const = 0;
    /// Where on the screen the front document window shows its title, in whole pixels: the top middle of its own
    /// window when it floats alone, the middle of its tab when it is one of a group's, (0, 0) when it is neither.
    [[nodiscard]] virtual ZqPoint GetDocumentTitleAnchorPoint() const = 0;
};
