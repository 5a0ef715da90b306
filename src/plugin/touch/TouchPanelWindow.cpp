#include "plugin/touch/TouchPanelWindow.h"

#include "hostlib/dialogs/IDialog.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IMenuWindowOrder.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/window/AbstractWindow.h"
#include "platform/lumo/app/TouchContainer.h"

namespace {

/// The palette that holds the panel's node.
TY_UI_TouchPalette* PaletteOf(const IZqUnknown* wrapper)
{
    const InterfacePtr<IHostedWidgetNode> hosted(wrapper);
    for (lumoui::ui::UI_Node* node = hosted ? hosted->GetNode() : nullptr; node; node = node->GetParent())
        if (auto* palette = dynamic_cast<TY_UI_TouchPalette*>(node))
            return palette;
    return nullptr;
}

/// A fly-out panel is a modeless window of the touch window: its palette.
class TouchPanelWindow final : public CZqUnknown<IDialog> {
public:
    using CZqUnknown::CZqUnknown;

    void Open() override
    {
        if (auto* palette = PaletteOf(this))
            palette->ShowAnchored(palette->GetAnchor(), true);
    }
    void CloseDialog(bool cancelled) override
    {
        cancelled_ = cancelled;
        if (auto* palette = PaletteOf(this))
            palette->ShowAnchored(nullptr, false);
    }
    [[nodiscard]] bool IsOpen() const override
    {
        const auto* palette = PaletteOf(this);
        return palette && palette->IsVisible();
    }
    [[nodiscard]] bool WasCancelled() const override { return cancelled_; }
    [[nodiscard]] InterfacePtr<IPanelControlData> GetDialogPanel() const override
    {
        return InterfacePtr<IPanelControlData>(this);
    }
    [[nodiscard]] Kind GetKind() const override { return Kind::kModeless; }
    /// A fly-out panel has no standard Cancel button to give way to an opener's.
    void SetOwnCancelAnswer(bool own) override { ownCancelAnswer_ = own; }
    [[nodiscard]] bool HasOwnCancelAnswer() const override { return ownCancelAnswer_; }
    /// It lives in the touch window, not in a window of its own.
    [[nodiscard]] HWND GetWindow() const override { return nullptr; }

    /// The wrapper takes the size of the view it holds, and the palette its own from it.
    void FitToContent() override
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        lumoui::ui::UI_Node* wrapper = hosted ? hosted->GetNode() : nullptr;
        if (!wrapper)
            return;
        float width = 0;
        float height = 0;
        for (const auto& child : wrapper->GetChildren()) {
            const auto bounds = child->GetBounds();
            width = std::max(width, bounds.x + bounds.width);
            height = std::max(height, bounds.y + bounds.height);
        }
        const auto bounds = wrapper->GetBounds();
        wrapper->SetBounds({bounds.x, bounds.y, width, height});
        if (auto* palette = PaletteOf(this))
            palette->Refit();
    }

    void Prepare(Kind, HWND, std::u16string title) override { title_ = std::move(title); }
    void SetTitle(const ZqString& title) override { title_ = title.Translated().GetWideString(); }
    [[nodiscard]] ZqString GetTitle() const override { return ZqString::Literal(title_); }

private:
    bool cancelled_ = false;
    bool ownCancelAnswer_ = false;
    std::u16string title_;
};

/// The menu's parts stand where its view resource lays them out: the window asks for no other order unless told.
template <class Order>
class MenuOrder final : public CZqUnknown<Order> {
public:
    using CZqUnknown<Order>::CZqUnknown;

    [[nodiscard]] bool Get() const override { return wanted_; }
    void Set(bool wanted) override { wanted_ = wanted; }

private:
    bool wanted_ = false;
};

/// A panel floats over the touch window, in the place that its palette gives it.
class TouchPanelSysWindow final : public AbstractWindow {
public:
    using AbstractWindow::AbstractWindow;

    [[nodiscard]] bool DoesFloat() const override { return true; }
};

using TouchMenuVerticalOrder = MenuOrder<IMenuVerticalOrder>;
using TouchMenuSideOrder = MenuOrder<IMenuSideOrder>;

REGISTER_IMPLEMENTATION(TouchPanelWindow, kTouchPanelWindowImpl);
REGISTER_IMPLEMENTATION(TouchPanelSysWindow, kTouchPanelSysWindowImpl);
REGISTER_IMPLEMENTATION(TouchMenuVerticalOrder, kTouchMenuVerticalOrderImpl);
REGISTER_IMPLEMENTATION(TouchMenuSideOrder, kTouchMenuSideOrderImpl);

} // namespace

void AttachPanelObservers(IControlView* view, bool attach)
{
    if (!view)
        return;
    if (const InterfacePtr<IObserver> observer(view); observer)
        attach ? observer->AutoAttach() : observer->AutoDetach();
    const InterfacePtr<IPanelControlData> panel(view);
    for (int32_t i = 0; panel && i < panel->Length(); ++i)
        AttachPanelObservers(panel->GetWidget(i).get(), attach);
}
