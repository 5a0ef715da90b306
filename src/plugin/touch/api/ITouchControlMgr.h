#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "plugin/touch/api/ITouchControl.h"

/// The touch controls, in ascending order, on the panel manager's boss. The list is kept with the application's
/// database; the controls themselves exist only while the touch workspace is up.
class ITouchControlMgr : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91230};

    virtual void AddControl(ITouchControl* control) = 0;
    /// The button of the control at `index`; the controls must be instantiated.
    [[nodiscard]] virtual lumoui::controls::UI_PictureButton* GetControlView(std::int32_t index) = 0;
    [[nodiscard]] virtual std::int32_t GetControlCount() const = 0;
    /// Without a reference; null while the controls are not instantiated.
    [[nodiscard]] virtual ITouchControl* GetControl(std::int32_t index) const = 0;
    /// The first instantiated control whose panel is that view.
    [[nodiscard]] virtual ITouchControl* FindControl(const ITouchControl::ViewResource& view) const = 0;
    virtual void InstantiateControls() = 0;
    virtual void ReleaseControls() = 0;
    /// The control of order 100, without a reference; null, after an assertion, when there is none.
    [[nodiscard]] virtual ITouchControl* GetContextMenuControl() = 0;
};
