#include "host/panels/SampleKit.h"

#include "host/documents/FrameCommands.h"
#include "host/layout/LayoutView.h"
#include "platform/lumo/controls/values/NumberField.h"

#include "hostlib/base/Resources.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dialogs/ViewResource.h"
#include "hostlib/document/IRulerUnits.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/panels/IControlSet.h"
#include "hostlib/widgets/panels/IPanelMenuData.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/lumo/controls/containers/Box.h"

#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace SampleKit {

namespace {

using namespace lumoui;

constexpr char kKitName[] = "$$$/HostPanels/Kit";
constexpr char kKitMenu[] = "HostKitMenu";
constexpr float kSetWidth = 100;
constexpr float kKitHeight = 34;
constexpr float kStartWidth = 300;

/// The name of each control set, by its node id in the view.
constexpr std::array<std::pair<const char*, const char*>, 3> kSetNames{{
    {"HostKitPosition", "$$$/HostKit/Position"},
    {"HostKitSize", "$$$/HostKit/Size"},
    {"HostKitLock", "$$$/HostKit/Locking"},
}};

/// The kit view: it places nothing itself, leaving its children where the kit's layout puts them, and lays the kit
/// out again whenever its palette gives it another size.
class KitNode final : public ui::UI_Node {
public:
    std::function<void()> onResized;

protected:
    void UI_DoBoundsChanged() override { LayOut(); }

    /// Its palette has its width only once it is open: the kit is laid out again before it is first drawn there.
    void UI_Draw(Scrivet& context) override
    {
        if (!drawn_) {
            drawn_ = true;
            LayOut();
        }
        ui::UI_Node::UI_Draw(context);
    }

private:
    void LayOut()
    {
        // The layout sizes the kit view itself, which must not start it again.
        if (laying_ || !onResized)
            return;
        laying_ = true;
        // A palette stretches its panel to its own height; a row kit keeps the height of its sets.
        auto bounds = GetBounds();
        bounds.height = kKitHeight;
        SetBounds(bounds);
        onResized();
        laying_ = false;
    }

    bool laying_ = false;
    bool drawn_ = false;
};

std::optional<ViewResource::Widgets> LoadSets()
{
    const auto file = Resources::Find("host_panels", "30105.view");
    if (!file)
        return std::nullopt;
    auto loaded = ViewResource::LoadWidgets(*file);
    auto* widgets = std::get_if<ViewResource::Widgets>(&loaded);
    return widgets ? std::optional(std::move(*widgets)) : std::nullopt;
}

/// Moves the view's control sets into the kit node, each 100 wide and as high as it needs.
void Adopt(const ViewResource::Widgets& sets, KitNode& kit)
{
    const auto children = sets.top->GetChildren();
    for (const auto& child : children) {
        child->RemoveFromParent();
        const float height = controls::PreferredSizeOf(*child).height;
        child->SetBounds({0, (kKitHeight - height) / 2, kSetWidth, height});
        kit.AddChild(child);
    }
}

void NameSets(IControlView& view)
{
    const InterfacePtr<IPanelControlData> children(&view);
    for (const auto& [widget, name] : kSetNames) {
        const InterfacePtr<ITextControlData> text{children ? children->FindWidget(WidgetIdFromName(widget)).get()
                                                           : nullptr};
        if (text)
            text->SetString(ZqString(name), true, false, false);
    }
    if (const InterfacePtr<ITextControlData> text{&view})
        text->SetString(ZqString(kKitName), true, false, false);
}

/// What is selected in the front view, and the box round it; none while nothing is.
std::optional<std::pair<UIDList, ZqRect>> FrontSelection()
{
    const LayoutView* view = LayoutView::Front();
    const auto selection = view && view->GetDocument() ? view->Selection() : nullptr;
    if (!selection || selection->GetItems().Length() == 0)
        return std::nullopt;
    return std::pair(selection->GetItems(), selection->GetBounds());
}

/// How many points one of the document's horizontal units is: the kit's X and W are in the units of its rulers.
double PointsPerHorizontalUnit(const UIDList& items)
{
    IDataBase* dataBase = items.GetDataBase();
    const InterfacePtr<IRulerUnits> units(dataBase ? UIDRef(dataBase, dataBase->GetRootUID()) : UIDRef());
    return units ? PointsPerUnit(units->GetHorizontalUnits()) : 1;
}

constexpr int kShownDecimals = 2;

/// Whether an entry says the same as the field showed for `points`: Enter on a field left as it was changes nothing,
/// though the selection stands between the numbers that the field can show.
bool SaysAsShown(double entered, double points, double perUnit)
{
    const auto shown = controls::NumberField::Parse(controls::NumberField::Format(points / perUnit, kShownDecimals));
    return shown && *shown == entered;
}

void MoveSelectionTo(double x)
{
    const auto selected = FrontSelection();
    if (!selected)
        return;
    const double perUnit = PointsPerHorizontalUnit(selected->first);
    if (!SaysAsShown(x, selected->second.left, perUnit))
        FrameCommands::MoveItems(selected->first, {x * perUnit - selected->second.left, 0});
}

void ResizeSelectionTo(double width)
{
    const auto selected = FrontSelection();
    // Several frames have no one width to set.
    if (!selected || selected->first.Length() != 1 || width <= 0)
        return;
    const double perUnit = PointsPerHorizontalUnit(selected->first);
    if (SaysAsShown(width, selected->second.Width(), perUnit))
        return;
    ZqRect bounds = selected->second;
    bounds.right = bounds.left + width * perUnit;
    FrameCommands::ResizeItem(selected->first.GetRef(0), bounds);
}

/// The kit's number field of that node id, as its panel shows it; null while the kit has no panel.
controls::NumberField* KitField(const char* id)
{
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    const InterfacePtr<IHostedWidgetNode> hosted(panels ? panels->GetPanelFromActionID(kKitAction) : nullptr);
    ui::UI_Node* kit = hosted ? hosted->GetNode() : nullptr;
    return kit ? dynamic_cast<controls::NumberField*>(kit->FindNode(id)) : nullptr;
}

/// A field that the user types into keeps what is typed until it is entered; one that only has the keyboard, showing
/// what it was given, follows the selection.
bool Typing(const controls::NumberField& field)
{
    return field.HasKeyboardFocus()
           && field.GetText() != controls::NumberField::Format(field.GetValue(), kShownDecimals);
}

constexpr char kXField[] = "HostKitX";
constexpr char kWidthField[] = "HostKitW";

} // namespace

void ShowSelection()
{
    controls::NumberField* x = KitField(kXField);
    controls::NumberField* width = KitField(kWidthField);
    const auto selected = FrontSelection();
    for (controls::NumberField* field : {x, width}) {
        if (!field)
            continue;
        field->UI_SetDisabled(!selected);
        if (!selected)
            field->SetText({});
    }
    // An entry edits the selection; each field is found again as it commits, so that none is held here.
    if (x) {
        x->SetOnCommit([] {
            if (const auto* field = KitField(kXField))
                MoveSelectionTo(field->GetValue());
        });
    }
    if (width) {
        width->SetOnCommit([] {
            if (const auto* field = KitField(kWidthField))
                ResizeSelectionTo(field->GetValue());
        });
    }
    if (!selected)
        return;
    const double perUnit = PointsPerHorizontalUnit(selected->first);
    if (x && !Typing(*x))
        x->SetValue(selected->second.left / perUnit);
    if (width) {
        if (!Typing(*width))
            width->SetValue(selected->second.Width() / perUnit);
        // Several frames have no one width to set.
        width->UI_SetDisabled(selected->first.Length() != 1);
    }
}

void Register(IPanelMgr& panels)
{
    if (panels.HasPanelWithActionID(kKitAction))
        return;
    const auto sets = LoadSets();
    if (!sets)
        return;
    auto kit = MakeRef<KitNode>();
    kit->SetNodeId("HostKit");
    // Its palette starts as wide as the kit: too narrow for the third set.
    kit->SetBounds({0, 0, kStartWidth, kKitHeight});
    Adopt(*sets, *kit);
    const auto view = WidgetFactory::MakeWidgetTree(kit, [&sets, top = kit.get()](const ui::UI_Node& node) {
        if (&node == top)
            return kControlSetRowKitBoss;
        const auto found = sets->classes.find(&node);
        return found == sets->classes.end() ? kInvalidClass : found->second;
    });
    const InterfacePtr<IControlSet> controlSets(view.get());
    if (!controlSets)
        return;
    NameSets(*view);
    // The first set keeps from the palette's edge the room that the sets keep from the lines between them.
    if (const InterfacePtr<IKitMarginFlag> margins{view.get()})
        margins->SetHasMargins(true);
    if (const InterfacePtr<IPanelMenuData> menu{view.get()})
        menu->SetMenuName(ZqString::Literal(kKitMenu));
    controlSets->RecordVisibleControlSets();
    panels.AdoptPanel(PaletteRefType::kTabPanelContainer, view.get(), true, ZqString(kKitName).Translated(), kKitAction,
                      {}, 0, 0, {}, {});
    controlSets->UpdateControlSets();
    panels.HidePanelByActionID(kKitAction);
    // The node may outlive its widget; the widget's lifetime tells.
    const InterfacePtr<IHostedWidgetNode> hosted(view.get());
    kit->onResized = [alive = hosted->WatchLifetime(), kit = controlSets.get()] {
        if (!alive.expired())
            kit->UpdateControlSets();
    };
    ShowSelection();
}

} // namespace SampleKit
