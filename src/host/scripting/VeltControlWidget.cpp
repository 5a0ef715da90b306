#include "host/scripting/VeltControlWidget.h"

#include "host/scripting/VeltContainerNodes.h"
#include "host/scripting/VeltControlTypes.h"
#include "host/scripting/VeltCustomView.h"
#include "host/scripting/VeltDrawingResources.h"
#include "host/scripting/VeltWindowWidget.h"

#include "libs/scripting_ui/Alignment.h"
#include "libs/scripting_ui/ElementBase.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/PlatformServices.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/TextHelpers.h"
#include "libs/scripting_ui/UIFont.h"
#include "libs/scripting_ui/UIImage.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/buttons/RadioButton.h"
#include "platform/lumo/controls/buttons/RadioGroup.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/lists/TreeView.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/controls/values/ProgressBar.h"
#include "platform/lumo/controls/values/Slider.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/UI_RootNode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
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
    if constexpr (kind == Kind::kListItem)
        return new VeltListItemWidget(element);
    else
        return new VeltControlWidget(element, kind);
}

/// The creators by kind, in the order of the kinds.
constexpr std::array kCreators{
    MakeWidget<Kind::kPanel>,       MakeWidget<Kind::kButton>,      MakeWidget<Kind::kCheckBox>,
    MakeWidget<Kind::kRadioButton>, MakeWidget<Kind::kLabel>,       MakeWidget<Kind::kTextField>,
    MakeWidget<Kind::kSlider>,      MakeWidget<Kind::kProgressBar>, MakeWidget<Kind::kImage>,
    MakeWidget<Kind::kListBox>,     MakeWidget<Kind::kDropDown>,    MakeWidget<Kind::kTreeView>,
    MakeWidget<Kind::kCustom>,      MakeWidget<Kind::kListItem>,
};
static_assert(kCreators.size() == std::size_t(Kind::kListItem) + 1);

/// The picture of an image: the platform image of ours is the decoded picture of the image's first state.
lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface> PictureOf(Velt::UIImage* image)
{
    return lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface>(
        image ? static_cast<lumoui::scrivet::RasterImage*>(image->getPlatformImage()) : nullptr);
}

/// The picture that an item's row shows, or null.
lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface> ItemPicture(Velt::ElementBase& item)
{
    auto* widget = dynamic_cast<VeltListItemWidget*>(item.getWidget());
    return lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface>(widget ? widget->picture() : nullptr);
}

/// Whether an item divides the others of its list rather than being one of them.
bool IsSeparator(Velt::ElementBase& item)
{
    JqCore::Variant type;
    item.getProperty(Velt::kVeProperty_Type, type);
    return type.getString() == JqCore::String(u"separator");
}

/// Whether the user may choose an item: its widget keeps what the element last gave it.
bool ItemEnabled(Velt::ElementBase& item)
{
    auto* widget = dynamic_cast<VeltListItemWidget*>(item.getWidget());
    return !widget || widget->isEnabled();
}

/// The text an item shows in its list's row.
std::u16string ItemText(Velt::ElementBase& item)
{
    JqCore::Variant text;
    item.get(Velt::kVeProperty_Text, text);
    return text.isDefined() ? Velt::stripMnemonic(text.getString()).text() : std::u16string();
}

void CollectItems(const Velt::ElementBase& parent, bool allLevels, std::vector<Velt::ElementBase*>& out)
{
    for (const auto word : parent.getChildren()) {
        auto* item = reinterpret_cast<Velt::ElementBase*>(word);
        out.push_back(item);
        if (allLevels)
            CollectItems(*item, true, out);
    }
}

std::u16string Text(const String& text)
{
    return text.text();
}

/// An edit field that tells its widget when the person may have moved the selection, by the keyboard or the mouse, so
/// that the element reads it anew.
class SelectingTextField : public TextField {
public:
    explicit SelectingTextField(std::function<void()> moved)
        : moved_(std::move(moved))
    {
    }
    bool UI_DoMouseDown(UI_Node& target, const lumoui::ui::MouseEvent& event) override
    {
        return told(TextField::UI_DoMouseDown(target, event));
    }
    bool UI_DoMouseMove(UI_Node& target, const lumoui::ui::MouseEvent& event) override
    {
        return told(TextField::UI_DoMouseMove(target, event));
    }
    bool UI_DoMouseDoubleClick(UI_Node& target, const lumoui::ui::MouseEvent& event) override
    {
        return told(TextField::UI_DoMouseDoubleClick(target, event));
    }
    bool UI_DoKeyboardEvent(UI_Node& target, const lumoui::ui::KeyboardEvent& event) override
    {
        return told(TextField::UI_DoKeyboardEvent(target, event));
    }
    /// The widget goes: the field, which others may still hold, tells nobody.
    void forget() { moved_ = nullptr; }

private:
    bool told(bool handled)
    {
        if (handled && moved_)
            moved_();
        return handled;
    }
    std::function<void()> moved_;
};

} // namespace

Velt::WidgetCreator VeltControlWidget::creatorFor(const String& className)
{
    // A script's window is a node of our framework that holds its controls.
    if (className == String(u"Window"))
        return MakeWidget<Kind::kPanel>;
    if (className == String(u"Custom"))
        return MakeWidget<Kind::kCustom>;
    const VeltControlType* type = findVeltControlType(className);
    return type ? kCreators[std::size_t(type->widget)] : nullptr;
}

VeltControlWidget::VeltControlWidget(Velt::ElementBase* element, Kind kind)
    : UIWidget(element)
    , kind_(kind)
    , state_(std::make_unique<VeltGState>(this))
{
    if (showsItems())
        itemList_ = std::make_unique<ItemList>(*this);
    makeNode();
    connect();
    const VeltControlType* type = element ? findVeltControlType(element->getClassName()) : nullptr;
    if (type && (type->managers & VeltManager::kTitle)) {
        title_ = std::make_unique<Title>(*this);
        title_->setWidget(this, 0);
        titleNode_ = lumoui::MakeRef<VeltTitleNode>(*this);
        titleNode_->SetVisible(false);
        drawing_ = std::make_unique<VeltDrawingSurface>(*titleNode_);
        // A title takes the theme's text colours until the script gives the control a foreground pen.
        state_->setForegroundColorIndices(std::int32_t(lumoui::theme::ColorRole::kText),
                                          std::int32_t(lumoui::theme::ColorRole::kDisabledText));
    }
    // The parent's widget holds the node, where the parent has one.
    Velt::ElementBase* parent = element ? element->getParent() : nullptr;
    if (auto* parentWidget = parent ? dynamic_cast<VeltControlWidget*>(parent->getWidget()) : nullptr) {
        if (titleNode_)
            parentWidget->node().AddChild(titleNode_);
        parentWidget->node().AddChild(node_);
        if (auto* tabs = dynamic_cast<VeltTabbedPanelNode*>(&parentWidget->node()))
            tabs->PagesChanged();
    }
}

VeltControlWidget::~VeltControlWidget()
{
    if (auto* button = dynamic_cast<ButtonBase*>(node_.get()))
        button->SetOnActivate({});
    if (auto* field = dynamic_cast<TextField*>(node_.get())) {
        field->SetOnChange({});
        field->SetOnCommit({});
    }
    if (auto* field = dynamic_cast<SelectingTextField*>(node_.get()))
        field->forget();
    if (auto* slider = dynamic_cast<Slider*>(node_.get()))
        slider->SetOnChange({});
    if (auto* rows = dynamic_cast<RowView*>(node_.get()))
        rows->SetOnSelect({});
    if (auto* dropDown = dynamic_cast<DropDown*>(node_.get()))
        dropDown->SetOnChange({});
    leaveParent();
}

void VeltControlWidget::invalidate()
{
    UIWidget::invalidate();
    leaveParent();
}

void VeltControlWidget::leaveParent()
{
    auto* tabs = dynamic_cast<VeltTabbedPanelNode*>(node_->GetParent());
    if (titleNode_)
        titleNode_->RemoveFromParent();
    node_->RemoveFromParent();
    if (tabs)
        tabs->PagesChanged();
}

void VeltControlWidget::makeNode()
{
    const String className = getElement() ? getElement()->getClassName() : String();
    switch (kind_) {
    case Kind::kPanel:
        // A panel frames its children under its caption; a tabbed panel shows one of its tabs at a time.
        if (className == String(u"Panel"))
            node_ = lumoui::MakeRef<VeltPanelNode>();
        else if (className == String(u"TabbedPanel"))
            node_ = lumoui::MakeRef<VeltTabbedPanelNode>();
        else if (className == String(u"Tab"))
            node_ = lumoui::MakeRef<VeltTabNode>();
        else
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
        node_ = lumoui::MakeRef<SelectingTextField>([this] {
            if (getElement())
                markPropertyChanged(Velt::kVeProperty_TextSelection);
        });
        break;
    case Kind::kSlider:
        node_ = lumoui::MakeRef<Slider>(0.0, kDefaultMaximum);
        break;
    case Kind::kProgressBar:
        node_ = lumoui::MakeRef<ProgressBar>();
        break;
    case Kind::kImage:
        node_ = lumoui::MakeRef<ImageView>();
        break;
    case Kind::kListBox:
        node_ = lumoui::MakeRef<ListView>();
        break;
    case Kind::kDropDown:
        node_ = lumoui::MakeRef<DropDown>();
        break;
    case Kind::kTreeView:
        treeModel_ = std::make_shared<TreeModel>();
        node_ = lumoui::MakeRef<TreeView>(treeModel_);
        break;
    case Kind::kCustom: {
        auto node = lumoui::MakeRef<VeltCustomNode>(*this);
        drawing_ = std::make_unique<VeltDrawingSurface>(*node);
        node_ = node;
        break;
    }
    case Kind::kListItem:
        // Items have a widget of their own class.
        node_ = lumoui::MakeRef<UI_Node>();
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
    const auto selected = [this] {
        if (!rebuilding_)
            userChanged(Velt::kVeProperty_Selection, "onChange");
    };
    if (auto* rows = dynamic_cast<RowView*>(node_.get()))
        rows->SetOnSelect(selected);
    if (auto* dropDown = dynamic_cast<DropDown*>(node_.get()))
        dropDown->SetOnChange(selected);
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

Velt::UIWidgetGState* VeltControlWidget::getGState()
{
    return state_.get();
}

void* VeltControlWidget::getInterface(int kind)
{
    if (kind == Velt::UIWidgetDrawingInterface::kKind && drawing_)
        return drawing_.get();
    if (kind == Velt::UIWidgetListInterface::kKind && itemList_)
        return itemList_.get();
    return UIWidget::getInterface(kind);
}

void VeltControlWidget::getPreferredSize(std::uint32_t& width, std::uint32_t& height)
{
    controlPreferredSize(width, height);
    if (!title_)
        return;
    title_->setControlSize(width, height);
    double titled[2]{};
    title_->getPreferredSize(titled[0], titled[1]);
    width = std::uint32_t(std::ceil(titled[0]));
    height = std::uint32_t(std::ceil(titled[1]));
}

void VeltControlWidget::controlPreferredSize(std::uint32_t& width, std::uint32_t& height)
{
    // A group or panel is as large as the layout of its children makes it, which the layout stores.
    if (kind_ == Kind::kPanel) {
        width = height = 0;
        return;
    }
    auto* control = dynamic_cast<Control*>(node_.get());
    if (!control)
        refuse();
    lumoui::SizeF size = control->GetPreferredSize();
    // A field given a width in characters is as wide as that many "X" and its insets.
    Velt::ElementBase* element = getElement();
    JqCore::Variant characters;
    if (element && kind_ == Kind::kTextField)
        element->getProperty(Velt::kVeProperty_Characters, characters);
    if (characters.isNumber() && characters.getNumber() > 0) {
        const auto& font = lumoui::theme::CurrentTheme().FontFor(lumoui::theme::FontRole::kBody);
        const float letter = lumoui::scrivet::MeasureText(u"X", font).width;
        size.width = float(characters.getNumber()) * letter + lumoui::theme::CurrentTheme().GetMetrics().Spacing(4);
    }
    width = std::uint32_t(std::ceil(size.width));
    height = std::uint32_t(std::ceil(size.height));
}

void VeltControlWidget::getWidgetBounds(JqCore::Rect& bounds)
{
    bounds = JqCore::Rect{};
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
    // A titled control's bounds hold its title too.
    if (frame_) {
        const double left = origin.x - own.x + frame_->left;
        const double top = origin.y - own.y + frame_->top;
        bounds = {left, top, left + frame_->width(), top + frame_->height()};
    }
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
    if (frame_) {
        bounds = *frame_;
        return;
    }
    const auto& own = node_->GetBounds();
    bounds = {own.x, own.y, own.x + own.width, own.y + own.height};
}

void VeltControlWidget::setBounds(const JqCore::Rect& bounds)
{
    if (title_) {
        frame_ = bounds;
        placeTitle();
        return;
    }
    node_->SetBounds(
        lumoui::RectF{float(bounds.left), float(bounds.top), float(bounds.width()), float(bounds.height())});
}

void VeltControlWidget::placeTitle()
{
    if (!title_ || !frame_)
        return;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    controlPreferredSize(width, height);
    title_->setControlSize(width, height);
    title_->setFrame(*frame_);
}

VeltControlWidget::Title::Title(VeltControlWidget& owner)
    : TitleLayoutManager(1)
    , owner_(owner)
{
}

void VeltControlWidget::Title::applyTitleRect(const JqCore::Rect& rect)
{
    UI_Node& node = *owner_.titleNode_;
    node.SetBounds({float(rect.left), float(rect.top), float(rect.width()), float(rect.height())});
    node.SetVisible(hasTitle() && owner_.node_->IsVisible());
    // The text, its justification or its shortening may have changed within the same box.
    node.Invalidate();
}

UI_Node* VeltControlWidget::titleNode() const
{
    return titleNode_.get();
}

void VeltControlWidget::drawTitle(lumoui::scrivet::Scrivet& context)
{
    if (!title_ || !drawing_)
        return;
    auto& surface = static_cast<VeltDrawingSurface&>(*drawing_);
    surface.bind(&context);
    title_->drawTitle(0, 0, titleNode_->IsEnabledInTree());
    surface.bind(nullptr);
}

void VeltControlWidget::Title::applyControlRect(const JqCore::Rect& rect)
{
    owner_.node_->SetBounds({float(rect.left), float(rect.top), float(rect.width()), float(rect.height())});
}

bool VeltControlWidget::isEnabled()
{
    return node_->IsEnabled();
}

void VeltControlWidget::setEnabled(bool enabled)
{
    node_->UI_SetDisabled(!enabled);
    if (titleNode_) {
        titleNode_->UI_SetDisabled(!enabled);
        titleNode_->Invalidate();
    }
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
    case Kind::kPanel:
        return out = caption_;
    default:
        refuse();
    }
}

void VeltControlWidget::setText(const String& given)
{
    // Our controls draw no mnemonics: a label shows its text without the marks, an edit field what it holds.
    const String text = kind_ == Kind::kTextField ? given : Velt::stripMnemonic(given);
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
    case Kind::kPanel:
        caption_ = given;
        if (auto* panel = dynamic_cast<VeltPanelNode*>(node_.get()))
            panel->SetCaption(Text(text));
        else if (auto* tab = dynamic_cast<VeltTabNode*>(node_.get()))
            tab->SetCaption(Text(text));
        return;
    default:
        refuse();
    }
}

String& VeltControlWidget::getTitle(String& out)
{
    if (title_)
        return out = titleText_;
    return getText(out);
}

void VeltControlWidget::setTitle(const String& title)
{
    if (!title_) {
        setText(title);
        return;
    }
    titleText_ = title;
    measureTitle(shownTitle());
    titleNode_->SetVisible(title_->hasTitle() && node_->IsVisible());
    placeTitle();
}

void VeltControlWidget::setTitleLayout(JqCore::LiveObject*)
{
    if (!title_)
        return;
    // The element holds the layout; measured anew, the title takes the place it gives.
    measureTitle(shownTitle());
    placeTitle();
}

String VeltControlWidget::shownTitle() const
{
    // An element whose kind takes mnemonics keeps the mark, which the drawing interface leaves out as it draws; for
    // the others the mark is no part of what shows.
    const Velt::ElementBase* element = getElement();
    if (element && (element->getKindFlags() & Velt::ElementKind::kMnemonic))
        return titleText_;
    return Velt::stripMnemonic(titleText_);
}

void VeltControlWidget::measureTitle(const String& shown)
{
    // The title is measured and drawn in the control's font; a control without one of its own shows its title in
    // the application's dialog font.
    if (!state_->getFont())
        if (Velt::VeltBase* global = Velt::VeltBase::getInstance())
            if (JqCore::LiveObject* dialog = global->findApplicationFont(String(u"dialog")))
                state_->setFont(static_cast<Velt::UIFont*>(dialog->getAs(Velt::UIFont::kTag)));
    title_->setTitle(shown);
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

void VeltControlWidget::getScrollDeltas(double& stepDelta, double& jumpDelta)
{
    auto* slider = dynamic_cast<Slider*>(node_.get());
    if (!slider)
        refuse();
    stepDelta = slider->GetArrowStep();
    jumpDelta = slider->GetPageStep();
}

void VeltControlWidget::setScrollDeltas(double stepDelta, double jumpDelta)
{
    auto* slider = dynamic_cast<Slider*>(node_.get());
    if (!slider)
        refuse();
    slider->SetKeySteps(stepDelta, jumpDelta);
}

String& VeltControlWidget::getJustify(String& out)
{
    return out = justify_;
}

void VeltControlWidget::setJustify(const String& justify)
{
    justify_ = justify;
    auto* label = dynamic_cast<Label*>(node_.get());
    if (!label)
        return;
    if (justify.ucmp(String(u"center")) == 0)
        label->SetAlignment(lumoui::scrivet::TextAlignment::kCenter);
    else if (justify.ucmp(String(u"right")) == 0)
        label->SetAlignment(lumoui::scrivet::TextAlignment::kRight);
    else
        label->SetAlignment(lumoui::scrivet::TextAlignment::kLeft);
}

void VeltControlWidget::getTextSelection(std::uint32_t& start, std::uint32_t& end)
{
    auto* field = dynamic_cast<TextField*>(node_.get());
    if (!field)
        refuse();
    start = std::uint32_t(field->GetModel().SelectionStart());
    end = std::uint32_t(field->GetModel().SelectionEnd());
}

void VeltControlWidget::setTextSelection(std::uint32_t start, std::uint32_t end)
{
    auto* field = dynamic_cast<TextField*>(node_.get());
    if (!field)
        refuse();
    const std::size_t length = field->GetText().size();
    field->GetModel().Select(std::min<std::size_t>(start, length), std::min<std::size_t>(end, length));
    field->Invalidate();
}

bool VeltControlWidget::isVisible()
{
    return node_->IsVisible();
}

void VeltControlWidget::setVisible(bool visible)
{
    node_->SetVisible(visible);
    if (titleNode_)
        titleNode_->SetVisible(visible && title_->hasTitle());
}

void VeltControlWidget::setImage(Velt::UIImage* image)
{
    lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface> picture = PictureOf(image);
    if (auto* view = dynamic_cast<ImageView*>(node_.get())) {
        view->SetImage(std::move(picture));
        return;
    }
    if (auto* button = dynamic_cast<Button*>(node_.get())) {
        button->SetPicture(std::move(picture));
        return;
    }
    // What a custom element shows is what its onDraw draws, which may be its image.
    if (kind_ == Kind::kCustom)
        return;
    refuse();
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

// --- lists ---

std::vector<Velt::ElementBase*> VeltControlWidget::items() const
{
    std::vector<Velt::ElementBase*> out;
    if (Velt::ElementBase* element = getElement())
        CollectItems(*element, kind_ == Kind::kTreeView, out);
    return out;
}

std::optional<std::size_t> VeltControlWidget::selectedRow() const
{
    if (auto* list = dynamic_cast<ListView*>(node_.get()))
        return list->GetSelectedRow();
    if (auto* dropDown = dynamic_cast<DropDown*>(node_.get()))
        return dropDown->GetChosen();
    if (auto* tree = dynamic_cast<TreeView*>(node_.get())) {
        const TreeModel::Item* chosen = tree->GetSelectedItem();
        for (std::size_t i = 0; chosen && i < treeItems_.size(); ++i) {
            if (treeItems_[i].first == chosen)
                return i;
        }
    }
    return std::nullopt;
}

bool VeltControlWidget::selectItem(Velt::ElementBase* item)
{
    const auto all = items();
    std::optional<std::size_t> index;
    if (const auto it = std::find(all.begin(), all.end(), item); item && it != all.end())
        index = std::size_t(it - all.begin());
    const auto before = selectedRow();
    if (before == index)
        return false;
    rebuilding_ = true;
    if (auto* list = dynamic_cast<ListView*>(node_.get())) {
        list->SelectRow(index);
    } else if (auto* dropDown = dynamic_cast<DropDown*>(node_.get())) {
        dropDown->Choose(index);
    } else if (auto* tree = dynamic_cast<TreeView*>(node_.get())) {
        if (!index) {
            tree->SelectRow(std::nullopt);
        } else {
            // The item's row shows once every item above it is open.
            auto* modelItem = static_cast<TreeModel::Item*>(const_cast<void*>(treeItems_[*index].first));
            for (TreeModel::Item* above = modelItem->parent; above && above != &treeModel_->GetRoot();
                 above = above->parent)
                tree->SetExpanded(*above, true);
            tree->SelectRow(treeModel_->RowOf(*modelItem));
        }
    }
    rebuilding_ = false;
    // The items read whether they are selected anew.
    for (Velt::ElementBase* shown : all) {
        if (Velt::UIWidget* widget = shown->getWidget())
            widget->markPropertyChanged(Velt::kVeProperty_Selected);
    }
    return true;
}

void VeltControlWidget::itemsChanged()
{
    const auto all = items();
    Velt::ElementBase* selected = nullptr;
    if (const auto row = selectedRow(); row && *row < all.size())
        selected = all[*row];
    std::vector<std::u16string> texts;
    std::vector<lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface>> pictures;
    std::vector<bool> separators;
    std::vector<bool> enabled;
    for (auto* item : all) {
        texts.push_back(ItemText(*item));
        pictures.push_back(ItemPicture(*item));
        separators.push_back(IsSeparator(*item));
        enabled.push_back(ItemEnabled(*item));
    }

    rebuilding_ = true;
    if (auto* list = dynamic_cast<ListView*>(node_.get())) {
        list->SetItems(std::move(texts));
        list->SetRowsEnabled(std::move(enabled));
        list->SetRowSeparators(std::move(separators));
        list->SetRowPictures(std::move(pictures));
    } else if (auto* dropDown = dynamic_cast<DropDown*>(node_.get())) {
        dropDown->SetChoices(std::move(texts));
        for (std::size_t i = 0; i < enabled.size(); ++i)
            dropDown->SetChoiceEnabled(i, enabled[i]);
        dropDown->SetChoiceSeparators(std::move(separators));
        dropDown->SetChoicePictures(std::move(pictures));
    } else if (auto* tree = dynamic_cast<TreeView*>(node_.get())) {
        tree->SelectRow(std::nullopt);
        treeModel_->Clear();
        treeItems_.clear();
        std::vector<std::pair<Velt::ElementBase*, TreeModel::Item*>> parents{{getElement(), &treeModel_->GetRoot()}};
        for (std::size_t i = 0; i < all.size(); ++i) {
            Velt::ElementBase* item = all[i];
            while (parents.size() > 1 && parents.back().first != item->getParent())
                parents.pop_back();
            TreeModel::Item& added = treeModel_->AddItem(*parents.back().second, texts[i]);
            added.picture = pictures[i];
            JqCore::Variant expanded;
            item->get(Velt::kVeProperty_Expanded, expanded);
            added.expanded = expanded.getBool();
            treeItems_.emplace_back(&added, item);
            parents.emplace_back(item, &added);
        }
        tree->ItemsChanged();
    }
    rebuilding_ = false;
    selectItem(selected);
}

void VeltControlWidget::ItemList::getItemSize(std::uint32_t& width, std::uint32_t& height)
{
    auto* rows = dynamic_cast<RowView*>(owner_.node_.get());
    if (!rows)
        UIWidgetListInterface::getItemSize(width, height);
    width = std::uint32_t(std::ceil(rows->GetBounds().width));
    height = std::uint32_t(std::ceil(rows->GetRowHeight()));
}

void VeltControlWidget::ItemList::setItemSize(std::uint32_t width, std::uint32_t height)
{
    auto* rows = dynamic_cast<RowView*>(owner_.node_.get());
    if (!rows)
        UIWidgetListInterface::setItemSize(width, height);
    rows->SetRowHeight(float(height));
}

bool VeltControlWidget::ItemList::getSelection(JqCore::SimpleArray& out)
{
    const auto all = owner_.items();
    if (const auto row = owner_.selectedRow(); row && *row < all.size())
        out.addPointer(all[*row]);
    // One row at most is selected.
    return false;
}

bool VeltControlWidget::ItemList::setSelection(const JqCore::SimpleArray& items)
{
    return owner_.selectItem(items.isEmpty() ? nullptr : items.getPointer<Velt::ElementBase>(0));
}

void VeltControlWidget::ItemList::revealItem(Velt::UIWidget* itemWidget)
{
    auto* rows = dynamic_cast<RowView*>(owner_.node_.get());
    const auto all = owner_.items();
    Velt::ElementBase* item = itemWidget ? itemWidget->getElement() : nullptr;
    const auto it = std::find(all.begin(), all.end(), item);
    if (!rows || it == all.end())
        return;
    if (auto* tree = dynamic_cast<TreeView*>(rows)) {
        const auto* modelItem =
            static_cast<const TreeModel::Item*>(owner_.treeItems_[std::size_t(it - all.begin())].first);
        rows->ScrollRowIntoView(tree->GetModel().RowOf(*modelItem));
        return;
    }
    rows->ScrollRowIntoView(std::size_t(it - all.begin()));
}

void VeltControlWidget::ItemList::itemInserted(Velt::UIWidget*, int)
{
    owner_.itemsChanged();
}

void VeltControlWidget::ItemList::itemRemoved(Velt::UIWidget*, bool)
{
    owner_.itemsChanged();
}

bool VeltControlWidget::ItemList::isItemSelected(Velt::ElementBase* item)
{
    const auto all = owner_.items();
    const auto row = owner_.selectedRow();
    return item && row && *row < all.size() && all[*row] == item;
}

bool VeltControlWidget::ItemList::isItemExpanded(Velt::ElementBase* item)
{
    for (const auto& [modelItem, element] : owner_.treeItems_) {
        if (element == item)
            return static_cast<const TreeModel::Item*>(modelItem)->expanded;
    }
    return false;
}

void VeltControlWidget::ItemList::setItemExpanded(Velt::ElementBase* item, bool expanded)
{
    auto* tree = dynamic_cast<TreeView*>(owner_.node_.get());
    for (const auto& [modelItem, element] : owner_.treeItems_) {
        if (element == item && tree)
            tree->SetExpanded(*static_cast<TreeModel::Item*>(const_cast<void*>(modelItem)), expanded);
    }
}

void VeltControlWidget::ItemList::itemChanged(Velt::ElementBase*)
{
    owner_.itemsChanged();
}

// --- list items ---

namespace {

/// The list widget that shows an item: the nearest ancestor's that shows items, so that a tree's nodes of any
/// level reach the tree.
Velt::UIWidgetListInterface* ShowingList(Velt::ElementBase* item)
{
    for (Velt::ElementBase* parent = item ? item->getParent() : nullptr; parent; parent = parent->getParent()) {
        if (auto* list = Velt::widgetInterface<Velt::UIWidgetListInterface>(parent->getWidget()))
            return list;
        if (!parent->getAs(Velt::ElementTag::kListItem))
            return nullptr;
    }
    return nullptr;
}

/// An item's link to the list that shows it; checks are the item's own, since rows show none.
class ItemLink : public Velt::UIWidgetListItemInterface {
public:
    explicit ItemLink(Velt::ElementBase* element)
        : UIWidgetListItemInterface(element)
        , element_(element)
    {
    }
    void refresh() override
    {
        if (auto* list = ShowingList(element_))
            list->itemChanged(element_);
    }
    bool isChecked() override { return checked_; }
    void setChecked(bool checked) override { checked_ = checked; }
    bool isExpanded() override
    {
        auto* list = ShowingList(element_);
        return list && list->isItemExpanded(element_);
    }
    void setExpanded(bool expanded) override
    {
        if (auto* list = ShowingList(element_))
            list->setItemExpanded(element_, expanded);
    }
    bool isSelected() override
    {
        auto* list = ShowingList(element_);
        return list && list->isItemSelected(element_);
    }

private:
    Velt::ElementBase* element_;
    bool checked_ = false;
};

} // namespace

VeltListItemWidget::VeltListItemWidget(Velt::ElementBase* element)
    : UIWidget(element)
    , item_(std::make_unique<ItemLink>(element))
{
}

VeltListItemWidget::~VeltListItemWidget() = default;

void* VeltListItemWidget::getInterface(int kind)
{
    return kind == Velt::UIWidgetListItemInterface::kKind ? item_.get() : nullptr;
}

void VeltListItemWidget::getPreferredSize(std::uint32_t& width, std::uint32_t& height)
{
    width = height = 0;
    Velt::Factory* factory = Velt::Factory::getFactory();
    if (Velt::ElementBase* element = getElement(); element && factory && factory->getPlatformServices())
        factory->getPlatformServices()->measureElement(*element, width, height);
}

void VeltListItemWidget::setText(const String& text)
{
    text_ = text;
    item_->refresh();
}

void VeltListItemWidget::setEnabled(bool enabled)
{
    enabled_ = enabled;
    item_->refresh();
}

void VeltListItemWidget::setImage(Velt::UIImage* image)
{
    picture_ = PictureOf(image);
    item_->refresh();
}
