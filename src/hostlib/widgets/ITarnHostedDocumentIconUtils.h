#pragma once

// The icons on the tabs of document windows.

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
};
