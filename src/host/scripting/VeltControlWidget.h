#pragma once

#include "libs/scripting_ui/UIElementInterface.h"
#include "libs/scripting_ui/UIWidget.h"

#include "platform/lumo/ui/UI_Node.h"

#include <memory>
#include <utility>

namespace lumoui::controls {
class RadioGroup;
}

/// The platform widget of a script's element in the reference host: one of our framework's controls, placed in the
/// node of the parent element's widget. What the element puts reaches the control, and what the user does with the
/// control comes back to the element as a changed property and a call of its handler ("onClick", "onChanging",
/// "onChange").
class VeltControlWidget : public Velt::UIWidget {
public:
    /// What the control is, by the element class it serves.
    enum class Kind { kPanel, kButton, kCheckBox, kRadioButton, kLabel, kTextField, kSlider, kProgressBar };

    VeltControlWidget(Velt::ElementBase* element, Kind kind);
    ~VeltControlWidget() override;

    /// The creator of the widget of an element class ("Button", "StaticText", "Group"...), or null for a class
    /// that has no control here.
    [[nodiscard]] static Velt::WidgetCreator creatorFor(const JqCore::String& className);

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] lumoui::ui::UI_Node& node() const { return *node_; }

    [[nodiscard]] void* getNativeObject() const override { return node_.get(); }
    /// The control leaves the screen with the element that it served.
    void invalidate() override;
    void getPreferredSize(std::uint32_t& width, std::uint32_t& height) override;
    void getWidgetBounds(JqCore::Rect& bounds) override;
    void getWindowRelativeBounds(JqCore::Rect& bounds) override;
    [[nodiscard]] bool isActive() override;
    void setActive(bool active) override;
    void getBounds(JqCore::Rect& bounds) override;
    void setBounds(const JqCore::Rect& bounds) override;
    [[nodiscard]] bool isEnabled() override;
    void setEnabled(bool enabled) override;
    JqCore::String& getHelpTip(JqCore::String& out) override;
    void setHelpTip(const JqCore::String& tip) override;
    [[nodiscard]] bool getBoolValue() override;
    void setBoolValue(bool value) override;
    JqCore::String& getText(JqCore::String& out) override;
    void setText(const JqCore::String& text) override;
    JqCore::String& getTitle(JqCore::String& out) override;
    void setTitle(const JqCore::String& title) override;
    void getValues(double& value, double& minValue, double& maxValue) override;
    void setValues(double value, double minValue, double maxValue) override;
    [[nodiscard]] bool isVisible() override;
    void setVisible(bool visible) override;
    /// "onClick" clicks a button as the user would; other events call the element's handler of that name.
    void notify(const JqCore::String& eventName, const JqCore::Array& args) override;
    using UIWidget::notify;

private:
    void makeNode();
    void connect();
    /// The user changed the property: the element reads it anew, then hears of it.
    void userChanged(std::uint32_t id, const char* handler);

    Kind kind_;
    lumocore::IntrusivePtr<lumoui::ui::UI_Node> node_;
    /// The radio buttons among this panel's children share one group.
    std::shared_ptr<lumoui::controls::RadioGroup> radioGroup_;
    /// The range a script gave a progress bar, which itself goes from 0 to 1.
    std::pair<double, double> barRange_{0, 100};
};
