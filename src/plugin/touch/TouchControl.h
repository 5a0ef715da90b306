#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/views/SharedIconSuiteView_PrivateImpl.h"
#include "plugin/touch/api/ITouchControl.h"

#include <memory>

class IZqStream;
class TyTouchPanelView;

/// The implementation of a touch control: kept with the application's database, with its button and, from the first
/// `CreatePanel`, its panel.
class TouchControl final : public CZqUnknown<ITouchControl> {
public:
    /// Every control's button: 50 x 50.
    static constexpr ZqRect kButtonRect{0, 0, 50, 50};

    /// The icon support of a control's button.
    class PrivateImpl final : public SharedIconSuiteView_PrivateImpl {
    public:
        explicit PrivateImpl(lumoui::controls::UI_PictureButton* button)
            : button_(button)
        {
        }

        std::int32_t GetIconWidth() const override { return static_cast<std::int32_t>(kButtonRect.Width()); }
        std::int32_t GetIconHeight() const override { return static_cast<std::int32_t>(kButtonRect.Height()); }
        RECT GetIconBounds() const override;
        bool DrawsOwnPushedState() const override { return false; }
        bool KeepsIconColors() const override { return false; }

        /// The function through which the button asks for its picture; kept here, a copy on the button.
        std::shared_ptr<lumoui::controls::UI_PictureButton::ImageSupplyFunction> supply;

    private:
        lumoui::controls::UI_PictureButton* button_;
    };

    explicit TouchControl(IZqUnknown* boss);
    ~TouchControl() override;

    void SetResourceIDs(std::int32_t iconResource, const PluginID& iconPlugIn, std::int32_t viewResource,
                        const PluginID& viewPlugIn) override;
    const ZqString& GetName() const override { return name_; }
    void SetName(const ZqString& name) override;
    ZqLocaleId GetLocale() const override { return locale_; }
    void SetLocale(ZqLocaleId locale) override;
    ZqReal GetOrder() const override { return order_; }
    void SetOrder(const ZqReal& order) override;
    lumoui::controls::UI_PictureButton* GetButtonView() override;
    void SetOwnerView(TyTouchContainerView* owner) override { owner_ = owner; }
    void LoadIcon() override;
    void CreatePanel() override;
    void ShowContextMenuOnObject(const ZqRect& anchor, bool flag) override;
    std::int32_t GetPanelKind() const override { return panelKind_; }
    void SetPanelKind(std::int32_t kind) override { panelKind_ = kind; }
    lumocore::IntrusivePtr<lumoui::ui::UI_Node> GetPanelSubViewAdapter() override;
    ViewResource GetViewResource() const override { return {viewResource_, viewPlugIn_}; }

    /// Name, icon resource and plug-in, view resource and plug-in, panel kind, order; not the locale. A stream that
    /// runs out leaves the control as it was.
    void ReadWrite(IZqStream& stream, ImplementationID id);

    [[nodiscard]] std::int32_t GetIconResource() const { return iconResource_; }
    [[nodiscard]] PluginID GetIconPlugIn() const { return iconPlugIn_; }
    [[nodiscard]] TyTouchPanelView* GetPanelView() const { return panel_.get(); }
    [[nodiscard]] TyTouchPanelView* GetContextMenuView() const { return contextMenu_.get(); }
    /// Takes its panel and context menu out of the touch window, as the touch workspace goes; they are made again
    /// on their next use.
    void ReleaseViews();
    [[nodiscard]] const PrivateImpl& GetIconSupport() const { return *icons_; }

private:
    void OnButtonChanged();
    void ShowContextMenu(const ZqRect& anchor, bool flag, bool fromPalette);

    ZqString name_;
    std::int32_t iconResource_ = 0;
    PluginID iconPlugIn_{};
    std::int32_t viewResource_ = 0;
    PluginID viewPlugIn_{};
    ZqLocaleId locale_{};
    ZqReal order_ = 0;
    std::unique_ptr<TyTouchPanelView> panel_;
    /// The context menu of the control of order 100, made on first use.
    std::unique_ptr<TyTouchPanelView> contextMenu_;
    TyTouchContainerView* owner_ = nullptr;
    std::int32_t iconWidth_ = 0;
    std::int32_t iconHeight_ = 0;
    std::int32_t panelKind_ = 0;
    lumocore::IntrusivePtr<lumoui::controls::UI_PictureButton> button_;
    std::unique_ptr<PrivateImpl> icons_;
};
