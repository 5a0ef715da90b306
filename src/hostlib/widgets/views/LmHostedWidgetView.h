#pragma once

#include "hostlib/widgets/CControlView.h"

class IZqStream;

namespace lumoui::scrivet {
class Scrivet;
}

/// A widget view that draws itself on its node: it keeps the resource it was made from, paints through `Draw` and
/// hears the mouse through `HandleMouse`. The base of the window library's small views.
class LmHostedWidgetView : public CControlView {
public:
    using CControlView::CControlView;

    /// Sets the view up as its resource describes it: its widget id, its frame when one is given, and its resource.
    virtual void Init(WidgetID widget, const ZqRect& frame, ResourceID resource);
    /// Moves the widget id and the resource through the stream.
    virtual void ReadWrite(IZqStream& stream, ImplementationID implementation);

    [[nodiscard]] ResourceID GetRsrcID() const override { return resource_; }
    /// Keeps the resource; a view that shows it shows it anew.
    void SetRsrcID(ResourceID resource) override { resource_ = resource; }
    [[nodiscard]] PluginID GetRsrcPluginID() const { return plugIn_; }
    void SetRsrcPluginID(PluginID plugIn) { plugIn_ = plugIn; }

    /// The area that the view paints, in its own coordinates.
    [[nodiscard]] virtual ZqRect GetInnerContentFrame() const;

    /// Gives the node the view's drawing and its handling of the mouse.
    void DoPostCreate() override;

    /// A widget of `bossClass`, whose view is a hosted widget view, for `node`, set up from the plug-in's resource;
    /// empty when the class makes another kind of view.
    [[nodiscard]] static InterfacePtr<IControlView> Make(lumoui::IntrusivePtr<lumoui::ui::UI_Node> node,
                                                         WidgetID widget, ClassID bossClass, ResourceID resource,
                                                         PluginID plugIn);

    /// Paints the whole view; the framework clips it to the node.
    virtual void Draw(lumoui::scrivet::Scrivet& context) { (void)context; }

protected:
    /// In the node's coordinates; answers whether the view took the event.
    virtual bool HandleMouse(const lumoui::ui::MouseEvent& event)
    {
        (void)event;
        return false;
    }

private:
    ResourceID resource_{};
    PluginID plugIn_{};
};
