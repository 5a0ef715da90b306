#pragma once

#include "hostlib/widgets/views/LmIconSuiteBaseView.h"

/// An icon view whose icon comes from a plug-in's resources: the SVG file "icons/<resource id>.svg" of its folder,
/// loaded as the view is set up (`CommonInit`).
class LmIconSuiteView : public LmIconSuiteBaseView {
public:
    using LmIconSuiteBaseView::LmIconSuiteBaseView;

    /// Puts the view in its first state and loads the icon of its resource.
    void CommonInit() override;

    /// Shows the icon of that resource (`LoadResourceIcon`); without such a file the view shows none. Answers whether
    /// it was found.
    bool LoadIconW(ResourceID resource, PluginID plugIn);
    /// Shows the icon of the new resource at once.
    void SetRsrcID(ResourceID resource) override;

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
