/*
 * Lets the user choose which enabled control sets of a kit are shown. Open hands the kit to a
 * holder on the dialog; the controller copies the kit's choice into a states list that lives on
 * the tree, and the tree's adapter and widget manager make a check box row for each entry. A row's
 * observer writes clicks into that list and not into the kit, so the kit stays as it was until the
 * controller applies the fields. Two kinds of number run through the code: a position in the list,
 * and a control set's number in the kit.
 */
#include "plugin/menus/control_sets/CustomizeKitDialog.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/IDialog.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "hostlib/widgets/panels/IControlSet.h"
#include "hostlib/widgets/trees/CTreeViewWidgetMgr.h"
#include "hostlib/widgets/trees/ITreeRowNode.h"
#include "hostlib/widgets/trees/ITreeViewHierarchyAdapter.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/menus/control_sets/CControlSet.h"
#include "plugin/menus/control_sets/ControlSetStatesData.h"

using namespace lumoui;
using namespace lumoui::controls;

namespace {

constexpr ResourceID kCustomizeKitView{800};
constexpr WidgetID kTreeWidget{343};
constexpr WidgetID kCheckBoxWidget{344};
constexpr auto kRowBoss = IdFromName<ClassID>("ControlSetTreeRowBoss");

/// On the dialog: the kit being customized.
class IControlSetDialogKit : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IControlSetDialogKit");

    virtual void SetKit(InterfacePtr<IControlSet> kit) = 0;
    [[nodiscard]] virtual InterfacePtr<IControlSet> GetKit() const = 0;
};

class ControlSetDialogKit final : public CZqUnknown<IControlSetDialogKit> {
public:
    using CZqUnknown::CZqUnknown;
    void SetKit(InterfacePtr<IControlSet> kit) override { kit_ = std::move(kit); }
    [[nodiscard]] InterfacePtr<IControlSet> GetKit() const override { return kit_; }

private:
    // Empty until Open sets it and emptied again when the dialog's Open call has returned, so the
    // readers of GetKit check for none.
    InterfacePtr<IControlSet> kit_;
};

/// A row of the list: a control set by its number in the kit.
class ControlSetNodeID final : public NodeIDClass {
public:
    static constexpr int32_t kType = 91184;
    explicit ControlSetNodeID(std::int32_t index)
        : index_(index)
    {
    }
    [[nodiscard]] std::int32_t GetIndex() const { return index_; }
    [[nodiscard]] int32_t GetNodeType() const override { return kType; }
    // Orders nodes by kit number: 2 against 5 gives -1. The cast is unchecked, so the other node
    // must be a ControlSetNodeID too.
    [[nodiscard]] int Compare(const NodeIDClass& other) const override
    {
        const auto theirs = static_cast<const ControlSetNodeID&>(other).index_;
        return index_ < theirs ? -1 : index_ > theirs ? 1 : 0;
    }

private:
    std::int32_t index_;
};

// Kit numbers start at 0, so -1 cannot be mistaken for a listed set.
const ControlSetNodeID kRootNode{-1};

// Finds the states list from any part of the tree. The adapter and the widget manager share a boss
// with it and get it from themselves; a row's observer sits further down and reaches it through
// its parents.
InterfacePtr<IControlSetStatesData> StatesOf(const IZqUnknown* treePart)
{
    InterfacePtr<IControlSetStatesData> own(treePart);
    if (own)
        return own;
    const InterfacePtr<IWidgetParent> parent(treePart);
    return parent ? parent->QueryParent<IControlSetStatesData>() : InterfacePtr<IControlSetStatesData>{};
}

// Goes by list position, not by kit number. An empty list counts as none checked, so a kit without
// enabled sets leaves OK disabled.
bool AnyChecked(const IControlSetStatesData& states)
{
    for (std::int32_t i = 0; i < states.GetControlSetCount(); ++i) {
        if (states.GetNthIsVisible(i))
            return true;
    }
    return false;
}

ZqString NameOf(IControlView* controlSet)
{
    const InterfacePtr<ITextControlData> text(controlSet);
    return text ? text->GetString() : ZqString{};
}

/// A flat list: the root's children are the listed control sets.
class ControlSetTreeViewAdapter final : public CZqUnknown<ITreeViewHierarchyAdapter> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] NodeID GetRootNode() const override { return kRootNode; }
    [[nodiscard]] NodeID GetParentNode(const NodeID& node) const override
    {
        return node == NodeID(kRootNode) ? kInvalidNodeID : NodeID(kRootNode);
    }
    [[nodiscard]] int32_t GetChildCount(const NodeID& node) const override
    {
        const auto states = StatesOf(this);
        return states && node == NodeID(kRootNode) ? states->GetControlSetCount() : 0;
    }
    // Turns a list position into a node that carries the kit number. With sets 0, 2 and 3 listed,
    // position 1 gives the node of set 2, and position 3 is past the end and gives the invalid
    // node.
    [[nodiscard]] NodeID GetNthChild(const NodeID& node, int32_t nth) const override
    {
        if (!(node == NodeID(kRootNode)))
            ASSERT_FAIL("ControlSetTreeViewAdapter::GetNthChild - This should only be called for root node");
        const auto states = StatesOf(this);
        if (!states || nth < 0 || nth >= states->GetControlSetCount())
            return kInvalidNodeID;
        return ControlSetNodeID(states->GetNthControlSetID(nth));
    }
    // The reverse of GetNthChild: searches the list for the node's kit number. With sets 0, 2 and
    // 3 listed, the node of set 3 is at index 2. The root and a set that is not listed give -1.
    [[nodiscard]] int32_t GetChildIndex(const NodeID&, const NodeID& child) const override
    {
        const auto states = StatesOf(this);
        const auto* node = child.As<ControlSetNodeID>();
        for (std::int32_t i = 0; states && node && i < states->GetControlSetCount(); ++i) {
            if (states->GetNthControlSetID(i) == node->GetIndex())
                return i;
        }
        return -1;
    }
};

// Looks among the parents alone, since the holder is on the dialog's boss and not on the tree's.
InterfacePtr<IControlSet> KitOf(const IZqUnknown* dialogPart)
{
    const InterfacePtr<IWidgetParent> parent(dialogPart);
    const auto holder = parent ? parent->QueryParent<IControlSetDialogKit>() : InterfacePtr<IControlSetDialogKit>{};
    return holder ? holder->GetKit() : InterfacePtr<IControlSet>{};
}

/// Each row is a check box named after its control set.
class ControlSetTreeViewWidgetMgr final : public CTreeViewWidgetMgr {
public:
    using CTreeViewWidgetMgr::CTreeViewWidgetMgr;

    // The row is made blank and the same for any node; ApplyNodeIDToWidget gives it its name and
    // state later. The box takes its widget ID as node id, here "344", which is how the manager
    // and the row's observer find it again.
    [[nodiscard]] InterfacePtr<IControlView> CreateWidgetForNode(const NodeID&) override
    {
        auto row = MakeRef<Row>();
        row->SetStretch(true, false);
        auto box = MakeRef<CheckBox>(u"");
        box->SetNodeId(std::to_string(ToNumber(kCheckBoxWidget)));
        row->AddChild(box);
        // The top node alone gets the row boss, because that boss brings the observer; the box
        // inside gets no class of its own from here.
        return WidgetFactory::MakeWidgetTree(
            row, [top = row.get()](const ui::UI_Node& node) { return &node == top ? kRowBoss : kInvalidClass; });
    }

    [[nodiscard]] WidgetID GetWidgetTypeForNode(const NodeID&) const override { return kTreeWidget; }

    // Fills a row from the states list and the kit. Both are asked by kit number, which is what
    // the node carries, so the row's position in the list plays no part. Returns false, with
    // nothing written, when the list, the kit or the box is missing.
    bool ApplyNodeIDToWidget(const NodeID& node, IControlView& widget) override
    {
        const auto* controlSet = node.As<ControlSetNodeID>();
        if (!controlSet) {
            ASSERT_FAIL("About to use nil TreeNodePtr!");
            return false;
        }
        const InterfacePtr<IPanelControlData> row(&widget);
        const auto states = StatesOf(this);
        const auto kit = KitOf(this);
        const auto box = row ? row->FindWidget(kCheckBoxWidget, kSearchAllLevels) : InterfacePtr<IControlView>{};
        if (!states || !kit || !box)
            return false;
        if (const InterfacePtr<ITriStateControlData> state{box.get()})
            state->SetState(states->GetIsVisible(controlSet->GetIndex()) ? ITriStateControlData::kSelected
                                                                         : ITriStateControlData::kUnselected,
                            true, false);
        const ZqString name = NameOf(kit->GetNthControlSet(controlSet->GetIndex()));
        if (const InterfacePtr<ITextControlData> text{box.get()})
            text->SetString(name, true, false, true);
        // A name too long for the list shows whole in the row's tip.
        const InterfacePtr<IHostedWidgetNode> hosted(box.get());
        // The tip belongs to the toolkit's control and not to the widget interfaces, hence the way
        // through the hosted node. Without such a control the row just has no tip and still counts
        // as filled.
        if (auto* control = hosted ? dynamic_cast<Control*>(hosted->GetNode()) : nullptr)
            control->SetToolTip(name.Translated().GetWideString());
        return true;
    }
};

// Climbs from the given part to the dialog and searches down from its panel for the OK button, so
// it can be called from a row as well as from the tree. Does nothing when a step on the way is
// missing.
void EnableOK(const IZqUnknown* dialogPart, bool enable)
{
    const InterfacePtr<IWidgetParent> parent(dialogPart);
    const auto dialog = parent ? parent->QueryParent<IDialog>() : InterfacePtr<IDialog>{};
    const auto panel = dialog ? dialog->GetDialogPanel() : InterfacePtr<IPanelControlData>{};
    if (const auto ok = panel ? panel->FindWidget(kOKButtonWidgetID, kSearchAllLevels) : InterfacePtr<IControlView>{})
        ok->Enable(enable, true);
}

/// Puts a row's check box into the dialog's copy, and keeps OK enabled only while some set is checked.
class ControlSetCheckboxObserver final : public CObserver {
public:
    using CObserver::CObserver;

    void AutoAttach() override
    {
        if (const auto box = CheckBox())
            AttachTo(box.get(), ITriStateControlData::kIID);
    }
    void AutoDetach() override
    {
        if (const auto box = CheckBox())
            DetachFrom(box.get(), ITriStateControlData::kIID);
    }

    // Takes the box's checked and unchecked messages and drops the rest, so a change to some third
    // state leaves the list alone. The row's node supplies the kit number under which the new
    // state is stored.
    void Update(ClassID change, ISubject*, ZqIID protocol, void*) override
    {
        if (protocol != ITriStateControlData::kIID || (change != kTrueStateMessage && change != kFalseStateMessage))
            return;
        const InterfacePtr<IWidgetParent> parent(this);
        const auto rowNode = parent ? parent->QueryParent<ITreeRowNode>() : InterfacePtr<ITreeRowNode>{};
        const auto states = StatesOf(this);
        const auto* node = rowNode ? rowNode->GetNodeID().As<ControlSetNodeID>() : nullptr;
        if (!node || !states) {
            ASSERT_FAIL("About to use nil TreeNodePtr!");
            return;
        }
        // Stored before the list is examined, because AnyChecked must see the new state. When the
        // last checked box is cleared, the list then holds no checked set and OK is disabled;
        // checking one again enables it.
        states->SetIsVisible(node->GetIndex(), change == kTrueStateMessage);
        EnableOK(this, AnyChecked(*states));
    }

private:
    // The observer is on the row's boss, so the row's panel data is found on the object itself.
    // Within this class the name means this method and not the toolkit's check box.
    [[nodiscard]] InterfacePtr<IControlView> CheckBox() const
    {
        const InterfacePtr<IPanelControlData> row(this);
        return row ? row->FindWidget(kCheckBoxWidget, kSearchAllLevels) : InterfacePtr<IControlView>{};
    }
};

class ControlSetDlgController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    // Rebuilds the states list from the kit, then the rows, then the state of OK. For a kit of
    // four sets with set 1 disabled and sets 0 and 3 chosen, the list becomes 0 checked, 2
    // unchecked, 3 checked. Without a kit or a list nothing is touched.
    void InitializeDialogFields() override
    {
        const auto kit = Kit();
        const auto states = States();
        if (!kit || !states)
            return;
        // A set that the palette has no room for is still chosen, and checked.
        std::vector<std::int32_t> visible;
        // Other kinds of kit can only be asked for what is visible.
        if (const auto* base = dynamic_cast<const CControlSet*>(kit.get()))
            visible = base->GetChosenControlSets();
        else
            kit->GetVisibleControlSets(visible);
        // Emptied first, so that filling the fields a second time does not list the sets twice.
        states->ClearControlSets();
        // Disabled sets are counted but not listed: the user cannot choose them.
        for (std::int32_t i = 0; i < kit->GetNumControlSets(); ++i) {
            IControlView* controlSet = kit->GetNthControlSet(i);
            if (controlSet && controlSet->IsEnabled())
                states->AddControlSet(i, std::find(visible.begin(), visible.end(), i) != visible.end());
        }
        if (const InterfacePtr<IDialog> dialog{this}) {
            const InterfacePtr<ITextControlData> kitName(kit.get());
            const ZqString name = kitName ? kitName->GetString().Translated() : ZqString{};
            dialog->SetTitle(StringUtils::WithParameters(ZqString::Key("CSDIALOGNAME").Translated(), {name}));
        }
        // Comes after the list is filled, since the adapter counts and numbers its children from
        // that list.
        if (const InterfacePtr<ITreeViewWidgetMgr> rows{FindField(kTreeWidget, nullptr).get()})
            rows->ChangeRoot(false);
        EnableOK(FindField(kTreeWidget, nullptr).get(), AnyChecked(*states));
    }

    /// A kit shows at least one set: OK with none checked is refused.
    [[nodiscard]] WidgetID ValidateDialogFields() override
    {
        const auto states = States();
        // The returned widget is the field at fault, here the list; the invalid ID means that all
        // is well. A missing states list is refused as well.
        return states && AnyChecked(*states) ? kInvalidWidgetID : kTreeWidget;
    }

    // Collects the kit numbers of the checked entries. They come out in rising order, because
    // InitializeDialogFields listed them so. In the example there, checking set 2 as well gives 0,
    // 2, 3. A disabled set has no entry and so is not among them.
    void ApplyDialogFields(WidgetID) override
    {
        const auto kit = Kit();
        const auto states = States();
        if (!kit || !states)
            return;
        std::vector<std::int32_t> chosen;
        for (std::int32_t i = 0; i < states->GetControlSetCount(); ++i) {
            if (states->GetNthIsVisible(i))
                chosen.push_back(states->GetNthControlSetID(i));
        }
        // The kit takes the new choice before it updates its sets. The resize to the size it
        // already has then makes the view lay itself out with them.
        kit->SetVisibleControlSets(chosen);
        kit->UpdateControlSets();
        if (const InterfacePtr<IControlView> view{kit.get()})
            view->Resize(view->GetFrame().Dimensions(), true);
    }

private:
    [[nodiscard]] InterfacePtr<IControlSet> Kit() const
    {
        const InterfacePtr<IControlSetDialogKit> holder(this);
        return holder ? holder->GetKit() : InterfacePtr<IControlSet>{};
    }
    // The list is on the tree's boss, while the controller is on the dialog's, so it is fetched
    // through the tree widget.
    [[nodiscard]] InterfacePtr<IControlSetStatesData> States() const
    {
        return InterfacePtr<IControlSetStatesData>(FindField(kTreeWidget, nullptr).get());
    }
};

constexpr ImplementationOf<IDialogController> kControlSetDlgControllerImpl{67338};
constexpr ImplementationOf<ITreeViewHierarchyAdapter> kControlSetTreeViewAdapterImpl{91184};
constexpr ImplementationOf<ITreeViewWidgetMgr> kControlSetTreeViewWidgetMgrImpl{91185};
constexpr ImplementationOf<IObserver> kControlSetCheckboxObserverImpl{91187};
constexpr ImplementationOf<IControlSetDialogKit> kControlSetDialogKitImpl{"ControlSetDialogKit"};
constexpr auto kDialogBossClass = IdFromName<ClassID>("ControlSetDialogBoss");
constexpr auto kTreeBossClass = IdFromName<ClassID>("ControlSetTreeBoss");

} // namespace

REGISTER_IMPLEMENTATION(ControlSetDlgController, kControlSetDlgControllerImpl);
REGISTER_IMPLEMENTATION(ControlSetTreeViewAdapter, kControlSetTreeViewAdapterImpl);
REGISTER_IMPLEMENTATION(ControlSetTreeViewWidgetMgr, kControlSetTreeViewWidgetMgrImpl);
REGISTER_IMPLEMENTATION(ControlSetCheckboxObserver, kControlSetCheckboxObserverImpl);
REGISTER_IMPLEMENTATION(ControlSetDialogKit, kControlSetDialogKitImpl);
// The kit holder shares the dialog's boss with the controller, which lets Kit() find it on itself
// and the rows find it among their parents.
const BossClass kControlSetDialog{
    kDialogBossClass, kDialogBoss, {kControlSetDlgControllerImpl, kControlSetDialogKitImpl}};
// The states list has to be on the same boss as the adapter and the manager: StatesOf looks there
// first, and the controller asks the tree widget for it.
const BossClass kControlSetTree{
    kTreeBossClass,
    kTreeWidgetBoss,
    {kControlSetStatesDataImpl, kControlSetTreeViewAdapterImpl, kControlSetTreeViewWidgetMgrImpl}};
// The class that CreateWidgetForNode names for a row's top node; it adds the observer to an
// ordinary panel.
const BossClass kControlSetTreeRow{kRowBoss, kPanelWidgetBoss, {kControlSetCheckboxObserverImpl}};

namespace CustomizeKitDialog {

// Does nothing when the dialog or its kit holder cannot be had.
void Open(IControlSet& kit)
{
    const auto manager = FromApplication<IDialogManager>();
    const auto dialog =
        manager ? manager->CreateNewDialog(kFrontisPluginID, kCustomizeKitView) : InterfacePtr<IDialog>{};
    const InterfacePtr<IControlSetDialogKit> holder(dialog.get());
    if (!holder)
        return;
    // Must come before the dialog opens: the controller leaves the fields unfilled when there is
    // no kit.
    holder->SetKit(InterfacePtr<IControlSet>(&kit));
    dialog->Open();
    // Lets go of the kit, so that the dialog object does not hold on to it after this call.
    holder->SetKit({});
}

} // namespace CustomizeKitDialog
