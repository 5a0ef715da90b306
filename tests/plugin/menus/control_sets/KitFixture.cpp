/*
 * Builds a live kit widget of a chosen form in a small node tree and reads back where its control
 * sets and separators lie. Both public constructors end in the private one, which starts an object
 * model if none runs, switches the locale, makes the holder and the kit, fills the kit and puts it
 * into the holder. The locale is shared state that the destructor puts back, so fixtures whose
 * lifetimes overlap have to end in the reverse order of their making.
 */
#include "tests/plugin/menus/control_sets/KitFixture.h"

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/panels/IPanelMenuData.h"

namespace control_set_tests {

namespace {

using namespace lumoui;

constexpr auto kRowKit = IdFromName<ClassID>("ControlSetTestRowKit");
constexpr auto kColumnKit = IdFromName<ClassID>("ControlSetTestColumnKit");
constexpr auto kTabPanelKit = IdFromName<ClassID>("ControlSetTestTabPanelKit");
constexpr auto kMenuPanel = IdFromName<ClassID>("ControlSetTestMenuPanel");

// The three kit classes differ in the IControlSet implementation they add. They build on the panel
// widget class, so a kit can also be queried for IPanelControlData, which the fixture uses to fill
// it.
const BossClass kRowKitClass{kRowKit, kPanelWidgetBoss, {ImplementationOf<IControlSet>{67342}, kKitMarginFlagImpl}};
const BossClass kColumnKitClass{
    kColumnKit, kPanelWidgetBoss, {ImplementationOf<IControlSet>{67343}, kKitMarginFlagImpl}};
const BossClass kTabPanelKitClass{
    kTabPanelKit, kPanelWidgetBoss, {ImplementationOf<IControlSet>{91183}, kKitMarginFlagImpl}};
const BossClass kMenuPanelClass{kMenuPanel, kPanelWidgetBoss, {kPanelMenuDataImpl}};

ClassID KitClass(Form form)
{
    switch (form) {
    case Form::kRow:
        return kRowKit;
    case Form::kColumn:
        return kColumnKit;
    case Form::kTabPanel:
        return kTabPanelKit;
    }
    // Reached only by a value outside the enumerators, for which the function must still return a
    // class.
    return kRowKit;
}

} // namespace

KitFixture::KitFixture(Form form, std::vector<Child> children, ClassID holder)
    : KitFixture(form, std::move(children), {}, false, holder)
{
}

KitFixture::KitFixture(Form form, std::vector<Child> children, std::string panelMenu, bool customizable)
    : KitFixture(form, std::move(children), std::move(panelMenu), customizable, kInvalidClass)
{
}

KitFixture::KitFixture(Form form, std::vector<Child> children, std::string panelMenu, bool customizable,
                       ClassID holderClass)
    : locale_(WLocaleSetting::GetLocale())
    , form_(form)
{
    // A fixture made while another's model runs borrows that model, and so must not outlive it.
    if (!GetObjectModelInstance())
        context.emplace();
    // The initialiser list has already saved the running locale. The new one is set before any
    // widget is made, so the whole tree is built under the product asked for.
    WLocaleSetting::SetLocale(ZqLocaleId::Of(
        customizable ? ProductFeatureSet::kAllProducts : ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
    root->SetBounds({0, 0, 600, 200});
    auto holder = MakeRef<ui::UI_Node>();
    holder->SetBounds({0, 0, 600, 200});
    root->AddChild(holder);
    auto kitNode = MakeRef<ui::UI_Node>();
    kitNode->SetBounds({0, 0, 400, 30});
    holder->AddChild(kitNode);
    // A class given by the caller wins. Otherwise a menu name selects the class with panel menu
    // data, since the plain panel has nowhere to keep the name.
    if (holderClass == kInvalidClass)
        holderClass = panelMenu.empty() ? kPanelWidgetBoss : kMenuPanel;
    holder_ = WidgetFactory::MakeWidget(holder, kInvalidWidgetID, holderClass);
    // The query gives null for a holder without panel menu data, and the name is then skipped.
    if (const InterfacePtr<IPanelMenuData> menu{holder_.get()})
        menu->SetMenuName(ZqString::Literal(panelMenu));
    const auto kitView = WidgetFactory::MakeWidget(kitNode, WidgetID{4242}, KitClass(form));
    const InterfacePtr<IPanelControlData> kitChildren(kitView.get());
    for (const Child& child : children) {
        auto node = MakeRef<ui::UI_Node>();
        node->SetBounds({0, 0, float(child.width), float(child.height)});
        const auto widget =
            WidgetFactory::MakeWidget(node, kInvalidWidgetID, child.controlSet ? kControlSetWidgetBoss : kWidgetBoss);
        if (const InterfacePtr<ITextControlData> name{widget.get()})
            name->SetString(ZqString::Literal(child.name), true, false, false);
        kitChildren->AddWidget(widget);
    }
    InterfacePtr<IPanelControlData>(holder_.get())->AddWidget(kitView);
    kit_ = InterfacePtr<IControlSet>(kitView.get());
    // Made before its children, the kit's list starts empty; it records them as a kit that was saved with them would.
    kit_->RecordVisibleControlSets();
}

KitFixture::~KitFixture()
{
    WLocaleSetting::SetLocale(locale_);
}

InterfacePtr<IControlView> KitFixture::ChildAt(int n) const
{
    return InterfacePtr<IPanelControlData>(kit_.get())->GetWidget(n);
}

std::vector<double> KitFixture::Places() const
{
    std::vector<double> places;
    // This counts control sets, unlike ChildAt, which counts child widgets of whatever kind.
    for (int i = 0; i < kit_->GetNumControlSets(); ++i) {
        IControlView* set = kit_->GetNthControlSet(i);
        // A hidden set keeps its slot as -1, so entry i of the result stays the i-th control set.
        places.push_back(!set->IsVisible() ? -1 : form_ == Form::kRow ? set->GetFrame().left : set->GetFrame().top);
    }
    return places;
}

std::vector<ZqRect> KitFixture::Separators() const
{
    std::vector<ZqRect> frames;
    const InterfacePtr<IPanelControlData> children(kit_.get());
    for (int i = 0; i < children->Length(); ++i) {
        const auto child = children->GetWidget(i);
        // Separators are children of the kit like the sets and are told apart by class; hidden
        // ones stay in the child list and are left out here.
        if (GetClass(child.get()) == kControlSetSeparatorWidgetBoss && child->IsVisible())
            frames.push_back(child->GetFrame());
    }
    return frames;
}

} // namespace control_set_tests
