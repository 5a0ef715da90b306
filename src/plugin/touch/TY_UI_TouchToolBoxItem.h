#pragma once

#include "hostlib/object_model/Ids.h"
#include "hostlib/widgets/views/SharedIconSuiteView_PrivateImpl.h"
#include "platform/lumo/controls/touch/UI_PictureButton.h"

#include <cstdint>
#include <memory>

/// A button of the touch tool bar: a tool's icon, or an edit action's, shown down while its tool is the one chosen. A
/// button of a place in the bar that holds several tools marks its corner, since a tap there opens the tools' strip.
class TY_UI_TouchToolBoxItem : public lumoui::controls::UI_PictureButton {
public:
    /// The size of every button, in layout units.
    static constexpr float kSize = 34;

    TY_UI_TouchToolBoxItem(std::int32_t iconID, PluginID iconPluginID, bool hasSubTools);
    ~TY_UI_TouchToolBoxItem() override;

    /// The icon at the scale, loaded again when the scale or the interface's brightness has changed since; null when
    /// the resource has none.
    [[nodiscard]] lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface> GetIcon(float scale);

    [[nodiscard]] bool HasSubTools() const { return hasSubTools_; }
    /// A spring-loaded button acts once for each tap; one that is not stays down while its tool is chosen.
    void SetSpringLoaded(bool springLoaded) { springLoaded_ = springLoaded; }
    [[nodiscard]] bool IsSpringLoaded() const { return springLoaded_; }
    void SetDownState(bool down);
    [[nodiscard]] bool IsDown() const { return down_; }

    lumoui::SizeF GetPreferredSize() const override { return {kSize, kSize}; }

protected:
    void UI_DrawContent(lumoui::Scrivet& context) override;

private:
    class Icons;

    std::int32_t iconID_;
    PluginID iconPluginID_;
    bool hasSubTools_;
    bool springLoaded_ = false;
    bool down_ = false;
    std::unique_ptr<Icons> icons_;
};
