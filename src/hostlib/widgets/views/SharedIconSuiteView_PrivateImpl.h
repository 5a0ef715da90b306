#pragma once

#include "hostlib/object_model/Ids.h"
#include "platform/lumo/controls/touch/UI_PictureButton.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/windows/window/Rects.h"

#include <cstdint>

/// What the views that show an icon of the host's resources on a picture button share: loading the icon by its
/// resource for the scale that is wanted, remembering the scale and the interface's brightness that it was loaded
/// for, and answering the button's requests for pictures. The view that holds it says how big the icon is.
class SharedIconSuiteView_PrivateImpl {
public:
    SharedIconSuiteView_PrivateImpl() = default;
    virtual ~SharedIconSuiteView_PrivateImpl();
    SharedIconSuiteView_PrivateImpl(const SharedIconSuiteView_PrivateImpl&) = delete;
    SharedIconSuiteView_PrivateImpl& operator=(const SharedIconSuiteView_PrivateImpl&) = delete;

    [[nodiscard]] virtual std::int32_t GetIconWidth() const = 0;
    [[nodiscard]] virtual std::int32_t GetIconHeight() const = 0;
    [[nodiscard]] virtual RECT GetIconBounds() const = 0;
    /// Whether the view draws the pressed picture itself, and whether it keeps the picture's own colours.
    [[nodiscard]] virtual bool DrawsOwnPushedState() const = 0;
    [[nodiscard]] virtual bool KeepsIconColors() const = 0;

    [[nodiscard]] float GetUIScaleOfLoadedIcon() const { return loadedScale_; }
    [[nodiscard]] float GetUIScaleOfDesiredIcon() const { return desiredScale_; }
    [[nodiscard]] bool GetIsUIInterfaceBright() const { return bright_; }
    void SetUIScaleOfLoadedIcon(float scale) { loadedScale_ = scale; }
    void SetUIScaleOfDesiredIcon(float scale) { desiredScale_ = scale > 0 ? scale : 1; }
    void SetIsUIInterfaceBright(bool bright) { bright_ = bright; }

    /// Loads the icon of the resource (or of `fallback` when it has none) for the desired scale and the present
    /// brightness, and reports its size in pixels. False, with no picture, when neither resource has an icon.
    bool LoadIcon(std::int32_t resource, PluginID plugIn, std::int32_t fallback, bool disabledToo, std::int32_t& width,
                  std::int32_t& height);
    [[nodiscard]] bool HasIcon() const { return icon_ != nullptr; }

    void ResetButtonImageSuppliers();
    void SetButtonImageSupplier(lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface> up,
                                lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface> down);
    /// Whether the interface's brightness differs now from what the icon was loaded for.
    [[nodiscard]] bool CompareUIInterfaceBrightness() const;
    /// Draws the file's picture at `ratio` of its natural size.
    void SetScaleRatioOnFileImage(float ratio) { ratio_ = ratio > 0 ? ratio : 1; }

    [[nodiscard]] lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface>
    GetButtonImageUp(const lumoui::controls::PictureSupplyMessage& message) const;
    [[nodiscard]] lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface>
    GetButtonImageDown(const lumoui::controls::PictureSupplyMessage& message) const;

    /// Whether the interface is bright now: the light theme is.
    [[nodiscard]] static bool IsInterfaceBrightNow();

private:
    lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface> icon_;
    lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface> up_;
    lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface> down_;
    float loadedScale_ = 1;
    float desiredScale_ = 1;
    float ratio_ = 1;
    bool bright_ = false;
};
