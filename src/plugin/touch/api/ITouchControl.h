#pragma once

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/base/ZqReal.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "platform/lumo/core/RefCounted.h"

#include <cstdint>
#include <utility>

namespace lumoui::controls {
class UI_PictureButton;
}
namespace lumoui::ui {
class UI_Node;
}
class TyTouchContainerView;

/// The boss class of a touch control, kept in the application's database.
inline constexpr ClassID kTouchControlBoss{91311};
/// The order of the one control that opens the context menu on the selection rather than a panel.
inline constexpr ZqReal kTouchContextMenuOrder = 100.0;

/// One entry of the touch workspace's control bar: a 50 x 50 picture button with an icon and a localized name, and
/// the panel that flies out of the bar when it is tapped.
class ITouchControl : public IZqUnknown {
public:
    static constexpr ZqIID kIID{67329};

    /// The resource pair of a control's panel view: its id and its plug-in.
    using ViewResource = std::pair<std::int32_t, PluginID>;

    virtual void SetResourceIDs(std::int32_t iconResource, const PluginID& iconPlugIn, std::int32_t viewResource,
                                const PluginID& viewPlugIn) = 0;
    [[nodiscard]] virtual const ZqString& GetName() const = 0;
    virtual void SetName(const ZqString& name) = 0;
    [[nodiscard]] virtual ZqLocaleId GetLocale() const = 0;
    virtual void SetLocale(ZqLocaleId locale) = 0;
    [[nodiscard]] virtual ZqReal GetOrder() const = 0;
    /// A change of less than 1e-8 is none.
    virtual void SetOrder(const ZqReal& order) = 0;
    /// The control's button, 50 x 50, that tells the control when it is tapped.
    [[nodiscard]] virtual lumoui::controls::UI_PictureButton* GetButtonView() = 0;
    /// The view that shows the button, whose scale the icon follows.
    virtual void SetOwnerView(TyTouchContainerView* owner) = 0;
    virtual void LoadIcon() = 0;
    /// Makes the control's panel, once.
    virtual void CreatePanel() = 0;
    /// For the context-menu control only: opens the context menu at `anchor`.
    virtual void ShowContextMenuOnObject(const ZqRect& anchor, bool flag) = 0;
    [[nodiscard]] virtual std::int32_t GetPanelKind() const = 0;
    virtual void SetPanelKind(std::int32_t kind) = 0;
    /// The embedded window's adapter of a panel of kind 1; null otherwise or before the panel is made.
    [[nodiscard]] virtual lumocore::IntrusivePtr<lumoui::ui::UI_Node> GetPanelSubViewAdapter() = 0;
    [[nodiscard]] virtual ViewResource GetViewResource() const = 0;
};

/// Two orders are one when they differ by less than 1e-8.
[[nodiscard]] inline bool IsSameTouchOrder(ZqReal a, ZqReal b)
{
    return (a > b ? a - b : b - a) < 1e-8;
}
