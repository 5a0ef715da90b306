#pragma once

#include "hostlib/widgets/LmIconSuiteBaseView.h"

/// An icon view whose icon comes from a plug-in's resources: the SVG file "icons/<resource id>.svg" of its folder.
class LmIconSuiteView : public LmIconSuiteBaseView {
public:
    using LmIconSuiteBaseView::LmIconSuiteBaseView;

    /// Sets the view up and loads the icon of its resource.
    void Init(WidgetID widget, const ZqRect& frame, ResourceID resource) override;
    /// Loads the icon again when the stream is read.
    void ReadWrite(IZqStream& stream, ImplementationID implementation) override;

    /// Shows the icon of that resource; without such a file the view shows none. Answers whether it was found.
    bool LoadIconW(ResourceID resource, PluginID plugIn);

    /// The resource that the icon was last loaded from, and whether it was found.
    struct LoadedIcon {
        ResourceID resource{};
        PluginID plugIn{};
        bool found = false;
        int loads = 0;
    };
    [[nodiscard]] const LoadedIcon& GetLoadedIcon() const { return loaded_; }

private:
    LoadedIcon loaded_;
};
