/*
 * Ties a view to its node: DoPostCreate hands the node two callbacks that lead to the virtual Draw
 * and HandleMouse, and Make creates such a view from a boss class and sets it up. Init and
 * ReadWrite are two ways to give the view its widget id and resource.
 */
#include "hostlib/widgets/views/LmHostedWidgetView.h"

#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "platform/lumo/scrivet/Scrivet.h"

using lumoui::ui::UI_Node;

void LmHostedWidgetView::Init(WidgetID widget, const ZqRect& frame, ResourceID resource)
{
    SetWidgetID(widget);
    // An empty frame leaves the present one alone; Make relies on this when it passes {}.
    if (frame.Width() > 0 && frame.Height() > 0)
        SetFrame(frame, true);
    resource_ = resource;
}

void LmHostedWidgetView::ReadWrite(IZqStream& stream, ImplementationID)
{
    // One Xfer serves both directions, so the values go through local copies that are stored back
    // only when reading. The order of the three is the stream's format.
    auto widget = ToNumber(GetWidgetID());
    auto resource = ToNumber(resource_);
    auto plugIn = ToNumber(plugIn_);
    stream.Xfer(widget, resource, plugIn);
    if (!stream.IsReading())
        return;
    SetWidgetID(WidgetID{widget});
    resource_ = ResourceID{resource};
    plugIn_ = PluginID{plugIn};
}

ZqRect LmHostedWidgetView::GetInnerContentFrame() const
{
    const auto* node = Get_UI_Node();
    if (!node)
        return {};
    const auto bounds = node->GetLocalBounds();
    return {0, 0, bounds.width, bounds.height};
}

// The node may outlive the view: each call first asks whether the view is still there.
void LmHostedWidgetView::DoPostCreate()
{
    const InterfacePtr<IHostedWidgetNode> hosted(this);
    UI_Node* node = hosted ? hosted->GetNode() : nullptr;
    if (!node)
        return;
    // Both callbacks capture a bare this, so they may touch it only after the expiry test on
    // alive.
    const auto alive = hosted->WatchLifetime();
    node->UI_SetCustomDrawFunction(
        std::make_shared<UI_Node::CustomDrawFunction>([this, alive](const UI_Node& drawn, lumoui::Scrivet& context) {
            if (alive.expired() || !drawn.IsVisibleInTree())
                return true;
            const auto saved = context.Save();
            Draw(context);
            return true;
        }));
    node->UI_SetMouseHandler([this, alive](UI_Node&, const lumoui::ui::MouseEvent& event) {
        if (alive.expired())
            return false;
        // Holds a reference during the call, so the view stays alive even if HandleMouse makes its
        // other owners let go.
        const auto keep = InterfacePtr<IZqUnknown>::Retain(this);
        return HandleMouse(event);
    });
}

InterfacePtr<IControlView> LmHostedWidgetView::Make(lumoui::IntrusivePtr<UI_Node> node, WidgetID widget,
                                                    ClassID bossClass, ResourceID resource, PluginID plugIn)
{
    auto view = WidgetFactory::MakeWidget(std::move(node), widget, bossClass);
    auto* hosted = dynamic_cast<LmHostedWidgetView*>(view.get());
    if (!hosted)
        return {};
    // Set before Init, which is virtual, so that an override can already read the plug-in that the
    // resource belongs to.
    hosted->SetRsrcPluginID(plugIn);
    hosted->Init(widget, {}, resource);
    return view;
}
