#include "host/scripting/VeltControlWidget.h"

#include "host/scripting/VeltWindowWidget.h"

#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/PropertyIds.h"

#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/buttons/RadioButton.h"
#include "platform/lumo/controls/buttons/RadioGroup.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/controls/values/ProgressBar.h"
#include "platform/lumo/controls/values/Slider.h"
#include "platform/lumo/ui/UI_RootNode.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

using namespace lumoui::controls;
using JqCore::String;
using Kind = VeltControlWidget::Kind;
using lumoui::ui::UI_Node;

/// A slider's own range until the script gives one.
constexpr double kDefaultMaximum = 100;

template <Kind kind>
Velt::UIWidget* MakeWidget(Velt::ElementBase* element, int)
{
    return new VeltControlWidget(element, kind);
}

struct ClassControl {
    const char16_t* className;
    Velt::WidgetCreator creator;
};

constexpr std::array kClassControls{
    ClassControl{u"Window", MakeWidget<Kind::kPanel>},
    ClassControl{u"Group", MakeWidget<Kind::kPanel>},
    ClassControl{u"Panel", MakeWidget<Kind::kPanel>},
    ClassControl{u"Button", MakeWidget<Kind::kButton>},
    ClassControl{u"IconButton", MakeWidget<Kind::kButton>},
    ClassControl{u"Checkbox", MakeWidget<Kind::kCheckBox>},
    ClassControl{u"RadioButton", MakeWidget<Kind::kRadioButton>},
    ClassControl{u"StaticText", MakeWidget<Kind::kLabel>},
    ClassControl{u"EditText", MakeWidget<Kind::kTextField>},
    ClassControl{u"Slider", MakeWidget<Kind::kSlider>},
    ClassControl{u"Progressbar", MakeWidget<Kind::kProgressBar>},
};

std::u16string Text(const String& text)
{
    return text.text();
}

} // namespace

Velt::WidgetCreator VeltControlWidget::creatorFor(const String& className)
{
    for (const auto& entry : kClassControls) {
        if (className == String(entry.className))
            return entry.creator;
    }
    return nullptr;
}

VeltControlWidget::VeltControlWidget(Velt::ElementBase* element, Kind kind)
    : UIWidget(element)
    , kind_(kind)
{
    makeNode();
    connect();
    // The parent's widget holds the node, where the parent has one.
    Velt::ElementBase* parent = element ? element->getParent() : nullptr;
    if (auto* parentWidget = parent ? dynamic_cast<VeltControlWidget*>(parent->getWidget()) : nullptr)
        parentWidget->node().AddChild(node_);
}

VeltControlWidget::~VeltControlWidget()
{
    if (auto* button = dynamic_cast<ButtonBase*>(node_.get()))
        button->SetOnActivate({});
    if (auto* field = dynamic_cast<TextField*>(node_.get())) {
        field->SetOnChange({});
        field->SetOnCommit({});
    }
    if (auto* slider = dynamic_cast<Slider*>(node_.get()))
        slider->SetOnChange({});
    node_->RemoveFromParent();
}

void VeltControlWidget::invalidate()
{
    UIWidget::invalidate();
    node_->RemoveFromParent();
}

void VeltControlWidget::makeNode()
{
    switch (kind_) {
    case Kind::kPanel:
        node_ = lumoui::MakeRef<UI_Node>();
        break;
    case Kind::kButton:
        node_ = lumoui::MakeRef<Button>();
        break;
    case Kind::kCheckBox:
        node_ = lumoui::MakeRef<CheckBox>();
        break;
    case Kind::kRadioButton: {
        // Radio buttons of one parent choose among themselves.
        Velt::ElementBase* parent = getElement() ? getElement()->getParent() : nullptr;
        auto* parentWidget = parent ? dynamic_cast<VeltControlWidget*>(parent->getWidget()) : nullptr;
        std::shared_ptr<RadioGroup> group = RadioGroup::Create();
        if (parentWidget) {
            if (!parentWidget->radioGroup_)
                parentWidget->radioGroup_ = group;
            group = parentWidget->radioGroup_;
        }
        node_ = lumoui::MakeRef<RadioButton>(std::u16string(), group);
        break;
    }
    case Kind::kLabel:
        node_ = lumoui::MakeRef<Label>();
        break;
    case Kind::kTextField:
        node_ = lumoui::MakeRef<TextField>();
        break;
    case Kind::kSlider:
        node_ = lumoui::MakeRef<Slider>(0.0, kDefaultMaximum);
        break;
    case Kind::kProgressBar:
        node_ = lumoui::MakeRef<ProgressBar>();
        break;
    }
}

void VeltControlWidget::connect()
{
    if (auto* button = dynamic_cast<ButtonBase*>(node_.get())) {
        button->SetOnActivate([this] {
            if (kind_ != Kind::kButton)
                userChanged(Velt::kVeProperty_Value, nullptr);
            if (Velt::ElementBase* element = getElement()) {
                const JqCore::RefPtr<JqCore::LiveObject> keep(element);
                element->callHandler(String(u"onClick"));
                VeltWindowWidget::buttonActivated(*element);
            }
        });
    }
    if (auto* field = dynamic_cast<TextField*>(node_.get())) {
        field->SetOnChange([this] { userChanged(Velt::kVeProperty_Text, "onChanging"); });
        field->SetOnCommit([this] {
            if (Velt::ElementBase* element = getElement())
                element->callHandler(String(u"onChange"));
        });
    }
    if (auto* slider = dynamic_cast<Slider*>(node_.get()))
        slider->SetOnChange([this] { userChanged(Velt::kVeProperty_Value, "onChanging"); });
}

void VeltControlWidget::userChanged(std::uint32_t id, const char* handler)
{
    Velt::ElementBase* element = getElement();
    if (!element)
        return;
    markPropertyChanged(id);
    if (handler)
        element->callHandler(String(handler));
}

void VeltControlWidget::getPreferredSize(std::uint32_t& width, std::uint32_t& height)
{
    auto* control = dynamic_cast<Control*>(node_.get());
    if (!control)
        refuse();
    const lumoui::SizeF size = control->GetPreferredSize();
    width = std::uint32_t(std::ceil(size.width));
    height = std::uint32_t(std::ceil(size.height));
}

void VeltControlWidget::getWidgetBounds(JqCore::Rect& bounds)
{
    getBounds(bounds);
}

void VeltControlWidget::getWindowRelativeBounds(JqCore::Rect& bounds)
{
    // The node tree of a script window starts at the window's own node.
    const UI_Node* top = node_.get();
    while (top->GetParent() && dynamic_cast<const lumoui::ui::UI_RootNode*>(top->GetParent()) == nullptr)
        top = top->GetParent();
    lumoui::PointF origin{};
    for (const UI_Node* node = node_.get(); node != top; node = node->GetParent()) {
        origin.x += node->GetBounds().x;
        origin.y += node->GetBounds().y;
    }
    const auto& own = node_->GetBounds();
    bounds = {origin.x, origin.y, origin.x + own.width, origin.y + own.height};
    if (node_.get() == top)
        bounds = {0, 0, own.width, own.height};
}

bool VeltControlWidget::isActive()
{
    return node_->HasKeyboardFocus();
}

void VeltControlWidget::setActive(bool active)
{
    if (active) {
        node_->UI_GainKeyboardFocus(lumoui::ui::FocusReason::kProgram);
        return;
    }
    if (auto* root = node_->GetRootNode(); root && node_->HasKeyboardFocus())
        root->SetFocusedNode(nullptr, lumoui::ui::FocusReason::kProgram);
}

void VeltControlWidget::getBounds(JqCore::Rect& bounds)
{
    const auto& own = node_->GetBounds();
    bounds = {own.x, own.y, own.x + own.width, own.y + own.height};
}

void VeltControlWidget::setBounds(const JqCore::Rect& bounds)
{
    node_->SetBounds(
        lumoui::RectF{float(bounds.left), float(bounds.top), float(bounds.width()), float(bounds.height())});
}

bool VeltControlWidget::isEnabled()
{
    return node_->IsEnabled();
}

void VeltControlWidget::setEnabled(bool enabled)
{
    node_->UI_SetDisabled(!enabled);
}

String& VeltControlWidget::getHelpTip(String& out)
{
    auto* control = dynamic_cast<Control*>(node_.get());
    out = control ? String(control->GetToolTip()) : String();
    return out;
}

void VeltControlWidget::setHelpTip(const String& tip)
{
    if (auto* control = dynamic_cast<Control*>(node_.get()))
        control->SetToolTip(Text(tip));
}

bool VeltControlWidget::getBoolValue()
{
    if (auto* box = dynamic_cast<CheckBox*>(node_.get()))
        return box->IsChecked();
    if (auto* radio = dynamic_cast<RadioButton*>(node_.get()))
        return radio->IsChosen();
    refuse();
}

void VeltControlWidget::setBoolValue(bool value)
{
    if (auto* box = dynamic_cast<CheckBox*>(node_.get())) {
        box->SetChecked(value);
        return;
    }
    auto* radio = dynamic_cast<RadioButton*>(node_.get());
    if (!radio)
        refuse();
    const auto& group = radio->GetGroup();
    const auto index = group->IndexOf(*radio);
    if (value && index)
        group->Choose(*index);
}

String& VeltControlWidget::getText(String& out)
{
    switch (kind_) {
    case Kind::kButton:
        return out = String(static_cast<Button&>(*node_).GetTitle());
    case Kind::kCheckBox:
        return out = String(static_cast<CheckBox&>(*node_).GetTitle());
    case Kind::kRadioButton:
        return out = String(static_cast<RadioButton&>(*node_).GetTitle());
    case Kind::kLabel:
        return out = String(static_cast<Label&>(*node_).GetText());
    case Kind::kTextField:
        return out = String(static_cast<TextField&>(*node_).GetText());
    default:
        refuse();
    }
}

void VeltControlWidget::setText(const String& text)
{
    switch (kind_) {
    case Kind::kButton:
        static_cast<Button&>(*node_).SetTitle(Text(text));
        return;
    case Kind::kCheckBox:
        static_cast<CheckBox&>(*node_).SetTitle(Text(text));
        return;
    case Kind::kRadioButton:
        static_cast<RadioButton&>(*node_).SetTitle(Text(text));
        return;
    case Kind::kLabel:
        static_cast<Label&>(*node_).SetText(Text(text));
        return;
    case Kind::kTextField:
        static_cast<TextField&>(*node_).SetText(Text(text));
        return;
    default:
        refuse();
    }
}

String& VeltControlWidget::getTitle(String& out)
{
    return getText(out);
}

void VeltControlWidget::setTitle(const String& title)
{
    setText(title);
}

void VeltControlWidget::getValues(double& value, double& minValue, double& maxValue)
{
    if (auto* slider = dynamic_cast<Slider*>(node_.get())) {
        value = slider->GetValue();
        minValue = slider->GetMinimum();
        maxValue = slider->GetMaximum();
        return;
    }
    auto* bar = dynamic_cast<ProgressBar*>(node_.get());
    if (!bar)
        refuse();
    // The bar goes from 0 to 1; the script's range is the widget's.
    minValue = barRange_.first;
    maxValue = barRange_.second;
    value = minValue + double(bar->GetValue()) * (maxValue - minValue);
}

void VeltControlWidget::setValues(double value, double minValue, double maxValue)
{
    if (auto* slider = dynamic_cast<Slider*>(node_.get())) {
        slider->SetRange(minValue, maxValue);
        slider->SetValue(value);
        return;
    }
    auto* bar = dynamic_cast<ProgressBar*>(node_.get());
    if (!bar)
        refuse();
    barRange_ = {minValue, maxValue};
    const double range = maxValue - minValue;
    bar->SetValue(range > 0 ? float((value - minValue) / range) : 0.0f);
}

bool VeltControlWidget::isVisible()
{
    return node_->IsVisible();
}

void VeltControlWidget::setVisible(bool visible)
{
    node_->SetVisible(visible);
}

void VeltControlWidget::notify(const String& eventName, const JqCore::Array&)
{
    if (eventName == String(u"onClick")) {
        if (auto* button = dynamic_cast<ButtonBase*>(node_.get())) {
            button->Activate();
            return;
        }
    }
    if (Velt::ElementBase* element = getElement())
        element->callHandler(eventName);
}
