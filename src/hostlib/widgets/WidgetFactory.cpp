#include "hostlib/widgets/WidgetFactory.h"

#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/events/IEventHandler.h"
#include "hostlib/events/LmEvent.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/ISuppressedUI.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/control_data/IComboboxAttributes.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/buttons/IconButton.h"
#include "platform/lumo/controls/buttons/Link.h"
#include "platform/lumo/controls/buttons/RadioButton.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/lists/TreeView.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/text/ComboBox.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/controls/values/ProgressBar.h"
#include "platform/lumo/controls/values/Slider.h"

#include <type_traits>

using namespace lumoui;
using namespace lumoui::controls;

namespace {

const BossClass kWidget{kWidgetBoss,
                        {kControlViewImpl, kHostedWidgetNodeImpl, kWidgetParentImpl, kSubjectImpl, kTipImpl}};
// Any panel may name the menu that its palette opens, should it become one.
const BossClass kPanelWidget{kPanelWidgetBoss, kWidgetBoss, {kPanelControlDataImpl, kPanelMenuDataImpl}};
const BossClass kTextWidget{
    kTextWidgetBoss, kWidgetBoss, {kTextControlDataImpl, kTextRangeSelectionImpl, kMeasureClassControlDataImpl}};
const BossClass kButtonWidget{kButtonWidgetBoss, kWidgetBoss, {kBooleanControlDataImpl, kTextControlDataImpl}};
// A press focuses a check box; its event handler can take the focus to it or away from it.
const BossClass kCheckBoxWidget{
    kCheckBoxWidgetBoss, kWidgetBoss, {kTriStateControlDataImpl, kTextControlDataImpl, kWidgetEventHandlerImpl}};
const BossClass kListWidget{
    kListWidgetBoss, kWidgetBoss, {kStringRowsDataImpl, kListWidgetDataImpl, kListRowSelectorImpl}};
const BossClass kProgressWidget{kProgressWidgetBoss, kWidgetBoss, {kProgressBarControlDataImpl}};
const BossClass kDropDownWidget{kDropDownWidgetBoss, kWidgetBoss, {kDropDownStringsImpl, kDropDownSelectionImpl}};
const BossClass kPageListDropDownWidget{kPageListDropDownWidgetBoss, kDropDownWidgetBoss, {kObjectListValueImpl}};
const BossClass kSliderWidget{kSliderWidgetBoss, kWidgetBoss, {kRealValueDataImpl}};
const BossClass kIconButtonWidget{kIconButtonWidgetBoss, kWidgetBoss, {kBooleanControlDataImpl}};
const BossClass kTriStateButtonWidget{kTriStateButtonWidgetBoss, kButtonWidgetBoss, {kTriStateControlDataImpl}};
const BossClass kTreeWidget{kTreeWidgetBoss, kWidgetBoss, {kTreeSelectionControllerImpl, kTreeViewWidgetMgrImpl}};
const BossClass kTreeRowWidget{kTreeRowWidgetBoss, kPanelWidgetBoss, {kTreeRowNodeImpl}};
const BossClass kLinkWidget{kLinkWidgetBoss, kWidgetBoss, {kBooleanControlDataImpl, kTextControlDataImpl}};
const BossClass kPictureWidget{kPictureWidgetBoss, kWidgetBoss, {kPictureControlDataImpl}};

/// What the user does to a control is told to the widget's observers. The node may outlive its boss, and an observer
/// may close the window that holds both.
std::function<void()> Announcer(IControlView& widget, ClassID change, ZqIID protocol)
{
    const InterfacePtr<IHostedWidgetNode> hosted(&widget);
    return [boss = static_cast<IZqUnknown*>(&widget), alive = hosted->WatchLifetime(), muted = hosted.get(), change,
            protocol] {
        if (alive.expired() || muted->IsMuted())
            return;
        const auto keep = InterfacePtr<IZqUnknown>::Retain(boss);
        BroadcastChange(boss, change, protocol);
    };
}

/// A combo box whose boss carries attributes names its list and tells of the suggestions picked from it.
void ConnectComboBox(IControlView& widget, ComboBox& combo)
{
    const InterfacePtr<IComboboxAttributes> attributes(&widget);
    if (!attributes)
        return;
    combo.SetListNodeId(std::to_string(ToNumber(attributes->GetSuggestionListID())));
    combo.SetOnSuggestionChosen(
        Announcer(widget, kListSelectionChangedMessage, attributes->GetSuggestionChosenProtocol()));
}

void Connect(IControlView& widget, ui::UI_Node& node)
{
    if (auto* box = dynamic_cast<CheckBox*>(&node)) {
        const auto selected = Announcer(widget, kTrueStateMessage, ITriStateControlData::kIID);
        const auto unselected = Announcer(widget, kFalseStateMessage, ITriStateControlData::kIID);
        box->SetOnActivate([box, selected, unselected] { box->IsChecked() ? selected() : unselected(); });
    } else if (auto* radio = dynamic_cast<RadioButton*>(&node)) {
        // A click or an arrow key chooses the button, whichever was chosen before; the one that was chosen tells of
        // losing the choice, so that an observer of one button of a cluster hears of every change.
        radio->SetOnActivate(Announcer(widget, kTrueStateMessage, ITriStateControlData::kIID));
        radio->SetOnUnchosen(Announcer(widget, kFalseStateMessage, ITriStateControlData::kIID));
    } else if (auto* button = dynamic_cast<Button*>(&node)) {
        // A button whose boss keeps a three-state value tells of its clicks under that value's protocol.
        const ZqIID protocol =
            InterfacePtr<ITriStateControlData>(&widget) ? ITriStateControlData::kIID : IBooleanControlData::kIID;
        button->SetOnActivate(Announcer(widget, kTrueStateMessage, protocol));
    } else if (auto* link = dynamic_cast<Link*>(&node)) {
        link->SetOnActivate(Announcer(widget, kTrueStateMessage, IBooleanControlData::kIID));
    } else if (auto* icon = dynamic_cast<IconButton*>(&node)) {
        // A toggle tells whether it turned on or off; a plain icon button is only ever clicked.
        const auto on = Announcer(widget, kTrueStateMessage, IBooleanControlData::kIID);
        const auto off = Announcer(widget, kFalseStateMessage, IBooleanControlData::kIID);
        icon->SetOnActivate([icon, on, off] { icon->IsOn() || !icon->IsToggle() ? on() : off(); });
    } else if (auto* dropDown = dynamic_cast<DropDown*>(&node)) {
        dropDown->SetOnChange(Announcer(widget, kDropDownSelectionChangedMessage, IDropDownStrings::kIID));
    } else if (auto* tree = dynamic_cast<TreeView*>(&node)) {
        tree->SetOnSelect(Announcer(widget, kListSelectionChangedMessage, ITreeSelectionController::kIID));
    } else if (auto* slider = dynamic_cast<Slider*>(&node)) {
        slider->SetOnChange(Announcer(widget, kRealValueChangedMessage, IRealValueData::kIID));
        slider->SetOnTracking(Announcer(widget, kBeginTrackingMessage, IRealValueData::kIID),
                              Announcer(widget, kEndTrackingMessage, IRealValueData::kIID));
    } else if (auto* field = dynamic_cast<TextField*>(&node)) {
        field->SetOnChange(Announcer(widget, kTextChangedMessage, ITextControlData::kIID));
        if (auto* combo = dynamic_cast<ComboBox*>(field))
            ConnectComboBox(widget, *combo);
    } else if (auto* list = dynamic_cast<ListView*>(&node)) {
        list->SetOnSelect(Announcer(widget, kListSelectionChangedMessage, IStringRowsData::kIID));
    }
}

/// A widget with an event handler of its own is offered the mouse and the keys before its node: the handler's answer
/// decides whether the node, and for a key the nodes that hold it, see the event too. The node may outlive the boss.
template <class Event>
std::function<bool(ui::UI_Node&, const Event&)> Offering(IControlView& widget, ui::UI_Node& node)
{
    const InterfacePtr<IHostedWidgetNode> hosted(&widget);
    return [boss = static_cast<IZqUnknown*>(&widget), alive = hosted->WatchLifetime(), &node](ui::UI_Node&,
                                                                                              const Event& input) {
        if (alive.expired())
            return false;
        const auto keep = InterfacePtr<IZqUnknown>::Retain(boss);
        const InterfacePtr<IEventHandler> handler(boss);
        if (!handler)
            return false;
        if constexpr (std::is_same_v<Event, ui::MouseEvent>) {
            // Host events are in the coordinates of their window.
            ui::MouseEvent inWindow = input;
            inWindow.position = node.ConvertToRoot(input.position);
            LmEvent event(inWindow, &node);
            return handler->HandleEvent(&event);
        } else {
            LmEvent event(input, &node);
            return handler->HandleEvent(&event);
        }
    };
}

void ConnectEventHandler(IControlView& widget, ui::UI_Node& node)
{
    if (!InterfacePtr<IEventHandler>(&widget))
        return;
    node.UI_SetMouseHandler(Offering<ui::MouseEvent>(widget, node));
    node.UI_SetKeyboardHandler(Offering<ui::KeyboardEvent>(widget, node));
}

/// The widget's own tip answers when the mouse rests on its control, so that a tip can follow what the widget does.
void ConnectTip(IControlView& widget, ui::UI_Node& node)
{
    auto* control = dynamic_cast<Control*>(&node);
    if (!control || !InterfacePtr<ITip>(&widget))
        return;
    const InterfacePtr<IHostedWidgetNode> hosted(&widget);
    control->SetToolTipProvider([boss = static_cast<IZqUnknown*>(&widget), alive = hosted->WatchLifetime()] {
        if (alive.expired())
            return std::u16string();
        const auto keep = InterfacePtr<IZqUnknown>::Retain(boss);
        const InterfacePtr<ITip> tip(boss);
        return tip ? std::u16string(tip->GetTipText({}).Translated().GetWideString()) : std::u16string();
    });
}

} // namespace

namespace WidgetFactory {

ClassID KindOf(const ui::UI_Node& node)
{
    if (dynamic_cast<const Box*>(&node))
        return kPanelWidgetBoss;
    if (dynamic_cast<const CheckBox*>(&node) || dynamic_cast<const RadioButton*>(&node))
        return kCheckBoxWidgetBoss;
    if (dynamic_cast<const Button*>(&node))
        return kButtonWidgetBoss;
    if (dynamic_cast<const TextField*>(&node) || dynamic_cast<const Label*>(&node))
        return kTextWidgetBoss;
    if (dynamic_cast<const ListView*>(&node))
        return kListWidgetBoss;
    if (dynamic_cast<const ProgressBar*>(&node))
        return kProgressWidgetBoss;
    if (dynamic_cast<const DropDown*>(&node))
        return kDropDownWidgetBoss;
    if (dynamic_cast<const Slider*>(&node))
        return kSliderWidgetBoss;
    if (dynamic_cast<const TreeView*>(&node))
        return kTreeWidgetBoss;
    if (dynamic_cast<const IconButton*>(&node))
        return kIconButtonWidgetBoss;
    if (dynamic_cast<const Link*>(&node))
        return kLinkWidgetBoss;
    return kWidgetBoss;
}

InterfacePtr<IControlView> MakeWidget(IntrusivePtr<ui::UI_Node> node, WidgetID widget, ClassID bossClass)
{
    if (!node)
        return {};
    const ClassID kind = KindOf(*node);
    const auto* model = GetObjectModelInstance();
    // A picture that names no class of its own takes the picture widget's, whose picture can be changed.
    if (bossClass == kInvalidClass || !model || !model->IsKindOf(bossClass, kind))
        bossClass = kind == kWidgetBoss && dynamic_cast<const ImageView*>(node.get()) ? kPictureWidgetBoss : kind;
    auto view = CreateObject<IControlView>(bossClass);
    const InterfacePtr<IHostedWidgetNode> hosted(view.get());
    if (!hosted)
        return {};
    ui::UI_Node& held = *node;
    hosted->SetNode(std::move(node));
    view->SetWidgetID(widget);
    Connect(*view, held);
    ConnectEventHandler(*view, held);
    ConnectTip(*view, held);
    view->DoPostCreate();
    return view;
}

namespace {

InterfacePtr<IControlView> MakeWidgets(const IntrusivePtr<ui::UI_Node>& top, const ClassOf& classOf)
{
    if (!top)
        return {};
    const ClassID asked = classOf ? classOf(*top) : kInvalidClass;
    auto view = MakeWidget(top, WidgetIdFromName(top->GetNodeId()), asked);
    const InterfacePtr<IPanelControlData> panel(view.get());
    if (!panel)
        return view;
    for (const auto& child : top->GetChildren())
        panel->AddWidget(MakeWidgets(child, classOf));
    return view;
}

/// Hides and disables what the deployment suppresses, once every widget knows the widgets that hold it.
void ApplySuppression(IControlView& view, ISuppressedUI& suppressed)
{
    if (suppressed.IsWidgetHidden(view))
        view.Hide();
    if (suppressed.IsWidgetDisabled(view))
        view.Enable(false);
    const InterfacePtr<IPanelControlData> panel(&view);
    if (!panel)
        return;
    for (std::int32_t index = 0; index < panel->Length(); ++index)
        if (const auto child = panel->GetWidget(index))
            ApplySuppression(*child, suppressed);
}

} // namespace

InterfacePtr<IControlView> MakeWidgetTree(const IntrusivePtr<ui::UI_Node>& top, const ClassOf& classOf)
{
    auto view = MakeWidgets(top, classOf);
    if (const auto suppressed = FromSession<ISuppressedUI>(); view && suppressed)
        ApplySuppression(*view, *suppressed);
    return view;
}

} // namespace WidgetFactory
