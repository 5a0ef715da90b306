#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/panels/hosting/DeferredFit.h"
#include "plugin/panels/hosting/PanelWrapperIDs.h"
#include "plugin/panels/hosting/Tarn_OS_ViewContainer.h"
#include "plugin/panels/hosting/ViewContainerOwner.h"

#include <algorithm>
#include <cmath>

double GetViewScaleFactorReal()
{
    const UINT dpi = GetDpiForSystem();
    return dpi > 0 ? double(dpi) / USER_DEFAULT_SCREEN_DPI : 1.0;
}

namespace {

constexpr double kTolerance = 1e-8;

lumoui::ui::UI_Node* NodeOf(const IZqUnknown* widget)
{
    const InterfacePtr<IHostedWidgetNode> hosted(widget);
    return hosted ? hosted->GetNode() : nullptr;
}

/// Gives a host widget new dimensions in layout units, keeping its place.
void ResizeWidget(IControlView& widget, ZqPoint dimensions)
{
    if (const InterfacePtr<IPanelWrapperView> wrapper{&widget}) {
        wrapper->Resize(dimensions, true);
        return;
    }
    auto* node = NodeOf(&widget);
    if (!node)
        return;
    auto bounds = node->GetBounds();
    bounds.width = float(dimensions.x);
    bounds.height = float(dimensions.y);
    node->SetBounds(bounds);
}

/// The view that carries a panel in a palette. Its node is a view container with a window of its own.
class LmPalettePanelWrapperView final : public CZqUnknown<IPanelWrapperView>, ViewContainerOwner {
public:
    explicit LmPalettePanelWrapperView(IZqUnknown* boss)
        : CZqUnknown(boss)
        , container_(new Tarn_OS_ViewContainer(this))
    {
        // The panel's node joins this one as soon as the panel is added, which may come before any other call.
        AttachNode();
    }

    ~LmPalettePanelWrapperView() override { container_->DestroyPlatformWindow(); }

    // IControlView

    void SetWidgetID(WidgetID widget) override { widget_ = widget; }
    [[nodiscard]] WidgetID GetWidgetID() const override { return widget_; }
    [[nodiscard]] ZqRect GetFrame() const override { return frame_; }
    void Show(bool show) override { container_->UI_Show(show); }
    [[nodiscard]] bool IsVisible() const override { return container_->IsVisible(); }
    void Enable(bool enable, bool invalidate) override
    {
        container_->UI_SetDisabled(!enable);
        if (invalidate)
            container_->Invalidate();
    }
    [[nodiscard]] bool IsEnabled() const override { return container_->IsEnabled(); }
    void SetFrame(const ZqRect& frame, bool invalidate) override
    {
        SetFrame(frame);
        if (invalidate)
            container_->Invalidate();
    }
    [[nodiscard]] ZqPoint ConstrainDimensions(ZqPoint dimensions) const override
    {
        return {std::max<ZqReal>(dimensions.x, 0), std::max<ZqReal>(dimensions.y, 0)};
    }
    void Invalidate(bool) override { container_->Invalidate(); }
    [[nodiscard]] ZqPoint ConvertToWindow(ZqPoint local) const override { return local; }
    [[nodiscard]] ZqPoint ConvertFromWindow(ZqPoint inWindow) const override { return inWindow; }

    // IPanelWrapperView

    void Init(WidgetID widget, const ZqRect& frame) override
    {
        AttachNode();
        widget_ = widget;
        const double scale = GetScaleFactor();
        SetFrame(scale == 1.0 ? frame : Scaled(frame, scale));
    }

    void Resize(ZqPoint requested, bool invalidate) override;

    [[nodiscard]] HWND GetPlatformWindow() override { return container_->GetPlatformWindow(true); }

    [[nodiscard]] HWND GetParentSysWindow() override
    {
        if (!container_->GetPlatformWindow(true))
            return nullptr;
        // Before a palette adopts it, the window has no parent but the desktop.
        const HWND parent = GetAncestor(container_->GetPlatformWindow(false), GA_PARENT);
        return parent == GetDesktopWindow() ? nullptr : parent;
    }

    [[nodiscard]] bool AncestorsAreVisible(bool checkParents) override;

    [[nodiscard]] double GetScaleFactor() const override { return GetViewScaleFactorReal(); }

    /// The frame is kept in layout units, so that the wrapper opens at any scale as it was saved.
    void ReadWrite(IZqStream& stream, ImplementationID)
    {
        AttachNode();
        const double scale = GetScaleFactor();
        if (stream.IsReading()) {
            ZqRect frame;
            stream.Xfer(frame);
            SetFrame(scale == 1.0 ? frame : Scaled(frame, scale));
            return;
        }
        ZqRect unscaled = scale == 1.0 ? frame_ : Scaled(frame_, 1.0 / scale);
        stream.Xfer(unscaled);
    }

    // ViewContainerOwner

    IControlView& GetOwnerView() override { return *this; }
    void ParentsVisibleStateChanged(bool) override { }
    void ParentsEnableStateChanged(bool, bool) override { }
    void WindowActivated() override { }
    void WindowDeactivated() override { }
    void HandleDeferredFit(WidgetID panel) override;

private:
    [[nodiscard]] static ZqRect Scaled(const ZqRect& frame, double scale)
    {
        return {frame.left * scale, frame.top * scale, frame.right * scale, frame.bottom * scale};
    }

    void AttachNode()
    {
        if (attached_)
            return;
        if (const InterfacePtr<IHostedWidgetNode> hosted{this}) {
            hosted->SetNode(container_);
            attached_ = true;
        }
    }

    /// The frame, in pixels, is the size of the platform window; the node tree inside follows it in layout units.
    void SetFrame(const ZqRect& frame)
    {
        frame_ = frame;
        if (const HWND window = container_->GetPlatformWindow(false))
            SetWindowPos(window, nullptr, 0, 0, int(std::lround(frame.Width())), int(std::lround(frame.Height())),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        const double scale = GetScaleFactor();
        container_->SetBounds({0, 0, float(frame.Width() / scale), float(frame.Height() / scale)});
    }

    [[nodiscard]] InterfacePtr<IControlView> Panel() const
    {
        const InterfacePtr<IPanelControlData> children(this);
        return children ? children->GetWidget(0) : InterfacePtr<IControlView>{};
    }

    /// The children fill the wrapper. Adding the change to each child's own size instead would grow a panel twice
    /// when its own change of size is what resized the wrapper.
    void ResizeChildren(ZqPoint dimensions)
    {
        const InterfacePtr<IPanelControlData> children(this);
        if (!children)
            return;
        for (int32_t index = 0; index < children->Length(); ++index) {
            const auto child = children->GetWidget(index);
            if (child && NodeOf(child))
                ResizeWidget(*child, dimensions);
        }
    }

    void FollowWithPanel(ZqPoint requested, bool invalidate);

    lumoui::IntrusivePtr<Tarn_OS_ViewContainer> container_;
    WidgetID widget_{};
    ZqRect frame_;
    bool geometryBusy_ = false;
    bool attached_ = false;
};

void LmPalettePanelWrapperView::Resize(ZqPoint requested, bool invalidate)
{
    AttachNode();
    const double scale = GetScaleFactor();
    const ZqPoint working = scale == 1.0 ? requested : ZqPoint{requested.x * scale, requested.y * scale};
    const ZqRect frame = frame_;
    const bool unchanged =
        std::abs(working.x - frame.Width()) < kTolerance && std::abs(working.y - frame.Height()) < kTolerance;
    // A nested resize while this one runs, and one to the present size, leave the frame alone; the panel may still
    // have to follow.
    if (geometryBusy_ || unchanged) {
        FollowWithPanel(requested, invalidate);
        return;
    }
    geometryBusy_ = true;
    const ZqPoint delta{working.x - frame.Width(), working.y - frame.Height()};
    if (frame.Width() + delta.x < -kTolerance || frame.Height() + delta.y < -kTolerance) {
        geometryBusy_ = false;
        return;
    }
    SetFrame({frame.left, frame.top, frame.left + working.x, frame.top + working.y});
    if (invalidate)
        container_->Invalidate();
    ResizeChildren(requested);
    geometryBusy_ = false;
    FollowWithPanel(requested, invalidate);
}

void LmPalettePanelWrapperView::FollowWithPanel(ZqPoint requested, bool invalidate)
{
    const auto panel = Panel();
    if (!panel)
        return;
    const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    if (!manager || !manager->IsPanelResizable(panel->GetWidgetID()))
        return;
    const PaletteRef container = manager->GetPaletteRefContainingPanel(panel);
    if (!container.control || container.type != PaletteRefType::kTabPanelContainer)
        return;
    ResizeWidget(*panel, requested);
    (void)invalidate;
    manager->FitPaletteToPanel(panel);
}

bool LmPalettePanelWrapperView::AncestorsAreVisible(bool checkParents)
{
    if (!checkParents)
        return true;
    if (!GetParentSysWindow())
        return false;
    const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    const auto panel = Panel();
    if (!manager || !panel)
        return false;
    const PaletteRef palette = manager->GetPaletteRefContainingPanel(panel);
    if (!palette.control)
        return false;
    bool latent = false;
    TARN_CHECKRESULT(TarnWidgetGetLatentVisibility(palette.control, &latent));
    if (!latent)
        return false;
    bool effective = false;
    TARN_CHECKRESULT(TarnWidgetGetEffectiveVisibility(palette.control, &effective));
    return effective;
}

void LmPalettePanelWrapperView::HandleDeferredFit(WidgetID widget)
{
    const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    if (!manager || !manager->HasPanelWithWidgetID(widget))
        return;
    if (auto* panel = manager->GetPanelFromWidgetID(widget))
        RunDeferredFit(*manager, *panel);
}

} // namespace

InterfacePtr<IDeferredFitCounter> DeferredFitCounterOf(const IControlView& panel)
{
    const InterfacePtr<IWidgetParent> parent(&panel);
    return parent ? parent->QueryParent<IDeferredFitCounter>() : InterfacePtr<IDeferredFitCounter>{};
}

void RunDeferredFit(IPanelMgr& manager, IControlView& panel)
{
    ASSERT_MSG(TarnLayoutEngineHint::Depth() <= 0,
               "PanelMgr::HandleDeferredFitPaletteToPanel called while TARN layout is running!");
    if (const auto counter = DeferredFitCounterOf(panel))
        counter->SetCount(std::max(counter->GetCount() - 1, 0));
    if (TarnLayoutEngineHint::Depth() < 1)
        manager.FitPaletteToPanel(&panel);
}

namespace {

/// The keyboard goes into the wrapper's window, to the panel's control that has the focus, as the one its view marks
/// or the one that had the keyboard last; a panel without one keeps the keyboard where it was.
class PanelWrapperActiveChild final : public CZqUnknown<IActiveChildWidget> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] InterfacePtr<IControlView> GetActiveChild() const override
    {
        const InterfacePtr<IPanelControlData> children(this);
        if (!children)
            return {};
        if (auto focused = children->GetKeyboardFocus())
            return focused;
        return children->GetWidget(0);
    }

    void SetActiveChild(IControlView* widget, bool activate) override
    {
        const InterfacePtr<IPanelWrapperView> wrapper(this);
        Tarn_OS_ViewContainer* container =
            wrapper ? Tarn_OS_ViewContainer::FromWindow(wrapper->GetPlatformWindow()) : nullptr;
        if (!activate || !container || !NodeOf(widget))
            return;
        container->TakeKeyboard();
    }
};

/// The fits posted to the wrapper while the palette library lays out, so that each one is run once afterwards.
class DeferredFitCounter final : public CZqUnknown<IDeferredFitCounter> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] std::int32_t GetCount() const override { return count_; }
    void SetCount(std::int32_t count) override { count_ = count; }

private:
    std::int32_t count_ = 0;
};

REGISTER_IMPLEMENTATION(LmPalettePanelWrapperView, kPalettePanelWrapperViewImpl);
REGISTER_IMPLEMENTATION(DeferredFitCounter, kDeferredFitCounterImpl);
REGISTER_IMPLEMENTATION(PanelWrapperActiveChild, kPanelWrapperActiveChildImpl);

} // namespace
