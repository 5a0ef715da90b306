/*
 * Sets up a document, its layout selection and the context menu in a palette, so that tests can
 * work the menu as a user would. Small classes stand in for the active selection, the view and the
 * context, and they answer from one shared Front record, which the constructor fills before it
 * loads the panel. Select changes the layout selection and then broadcasts on the front selection,
 * where the panel's observers listen while the palette shows. The destructor hides the palette
 * first and closes the document only after the selection has shut down.
 */
#include "tests/plugin/touch/menus/TouchMenuFixture.h"

#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/selection/ILayoutSelection.h"
#include "host/selection/ItemActions.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/ICSBProvider.h"
#include "hostlib/selection/IClipboardController.h"
#include "hostlib/selection/IDefaultCSB.h"
#include "hostlib/selection/IScrapSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/IToolChangeHooks.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/selection/SelectionMessage.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/UI_SubView.h"
#include "plugin/touch/TouchContainerUtils.h"
#include "plugin/touch/TouchPanelWindow.h"
#include "plugin/touch/TyTouchPanelView.h"
#include "tests/plugin/touch/TouchPanelFixture.h"

namespace {

constexpr auto kFrontSelectionBoss = IdFromName<ClassID>("TestFrontSelectionBoss");
constexpr auto kFrontViewBoss = IdFromName<ClassID>("TestFrontViewBoss");

/// What the seams of the test hand out: the view's selection and the spread it shows.
struct Front {
    InterfacePtr<ISelectionManager> selection;
    InterfacePtr<ICSBSelection> csb;
    UIDRef spread;
    InterfacePtr<IZqUnknown> view;
};

// The object model creates the classes below by their ids, with no way to hand them the fixture's
// state, so they read it here. The record outlives a test, which is why the fixture's destructor
// empties it.
Front& TheFront()
{
    static Front front;
    return front;
}

/// The abstract selection of the view in front, which holds the one layout selection; it is what the selection's
/// observers attach to.
class FrontSelection final : public CZqUnknown<ISelectionManager> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsSuiteEnabled(ZqIID) const override { return true; }
    IZqUnknown* QuerySuite(ZqIID suite, bool) const override
    {
        // Asks the layout selection for the suite. Detach gives the reference to the caller, who
        // has to adopt or release it; without a layout selection the answer is null.
        return TheFront().csb ? InterfacePtr<IZqUnknown>(TheFront().csb.get(), suite).Detach() : nullptr;
    }
    void Initialize(IDataBase*, const UIDRef&) override { }
    void Shutdown() override { }
    IDataBase* GetPersistentStore() const override { return nullptr; }
    UIDRef GetSelectionBossRef() const override { return {}; }
    // Both arguments are ignored: a selection exists when the layout selection is there and
    // enabled.
    bool SelectionExists(ClassID, ExistsKind) const override { return TheFront().csb && TheFront().csb->IsEnabled(); }
    void BroadcastSelectionMessage(const SuiteBroadcastDataList*) override { }
    void SelectAll(const IZqUnknown*, const std::vector<ClassID>*) override { }
    void DeselectAll(const std::vector<ClassID>*) override { }
    void DeselectAllExcept(const std::vector<ClassID>*) override { }
    bool NotifyPendingCSBs(const IdleInterruption*) override { return true; }
    void SelectionChanged(const SelectionMessage*, const SuiteBroadcastDataList*) override { }
    void AddCSBNeedingToNotify(ClassID) override { }
    InterfacePtr<ICSBSelection> QueryCSB(ClassID csb) const override
    {
        // Only the layout selection is known; any other class gets an empty pointer.
        return csb == kLayoutCSBBoss ? TheFront().csb : InterfacePtr<ICSBSelection>{};
    }
    InterfacePtr<IDefaultCSB> QueryDefaultCSB() const override { return {}; }
    SuiteImplementationList GetSuiteImplementations(SuiteMode, ZqIID) const override { return {}; }
};

// Added to the utilities boss, this is how code that asks the utilities for the active selection
// or one of its suites reaches Front.
class FrontAccess final : public CZqUnknown<ISelectionAccessUtils> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<IZqUnknown> QueryViewObject(const IZqUnknown*) override { return {}; }
    InterfacePtr<IZqUnknown> QueryTargetInterface(const IZqUnknown* target, ZqIID iid) override
    {
        // The target is queried directly, with no step through a view or selection.
        return InterfacePtr<IZqUnknown>(target, iid);
    }
    InterfacePtr<ISelectionManager> QueryActiveSelection() override { return TheFront().selection; }
    InterfacePtr<IZqUnknown> QuerySelectionSuite(const ISelectionManager* selection, ZqIID iid) override
    {
        // Adopt takes over the reference that QuerySuite detached. Wrapping the raw pointer in the
        // ordinary way would add a second one that nobody releases.
        return selection ? InterfacePtr<IZqUnknown>::Adopt(selection->QuerySuite(iid, false))
                         : InterfacePtr<IZqUnknown>{};
    }
    InterfacePtr<IZqUnknown> QuerySelectionTarget(const ISelectionManager* selection) override
    {
        // The target of the selection is the layout selection itself, passed on as a plain
        // IZqUnknown.
        return selection ? InterfacePtr<IZqUnknown>(selection->QueryCSB(kLayoutCSBBoss).get())
                         : InterfacePtr<IZqUnknown>{};
    }
};

class FrontViewData final : public CZqUnknown<ILayoutViewData> {
public:
    using CZqUnknown::CZqUnknown;

    UID GetCurrentObject() const override { return TheFront().spread.GetUID(); }
    IDataBase* GetDataBase() const override { return TheFront().spread.GetDataBase(); }
    UIDRef GetSpreadRef() const override { return TheFront().spread; }
};

// The session's active context. View and selection come from Front at each call, so a later change
// to Front is seen at once.
class FrontContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;

    IZqUnknown* GetContextView() const override { return TheFront().view.get(); }
    InterfacePtr<ISelectionManager> GetContextSelection() const override { return TheFront().selection; }
    ZqRect GetContextViewBounds() const override { return {}; }
    // Pasteboard and window coordinates are the same here.
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }
};

// The subject implementation beside FrontSelection is what lets Select broadcast on this object
// and observers attach to it.
const BossClass kFrontSelection{kFrontSelectionBoss, {Implementation<FrontSelection>(), kSubjectImpl}};
const BossClass kFrontView{kFrontViewBoss, {Implementation<FrontViewData>()}};
const AddIn kFrontAccess{kUtilsBoss, {Implementation<FrontAccess>()}};
// With both on the session boss, FromSession finds the context and the usage log that the tests
// read.
const AddIn kFrontOnSession{kSessionBoss, {Implementation<FrontContext>(), Implementation<NotedUsage>()}};

// Empty when no layout selection is set, so both handlers below test it before use.
InterfacePtr<IScrapSuite> Scrap()
{
    return InterfacePtr<IScrapSuite>(TheFront().csb.get());
}

/// Cut, copy and paste as the plug-in's clipboard actions do them, through the selection's suite.
void AddClipboardActions(ActionManager& actions)
{
    // Paste takes one more argument than Cut and Copy, so the acts are wrapped in lambdas of one
    // signature. The three checks already share a signature and stay member pointers.
    struct Clip {
        ActionID id;
        bool (IScrapSuite::*can)(IClipboardController*);
        ErrorCode (*act)(IScrapSuite&, IClipboardController*);
    };
    const Clip clips[] = {
        {ActionID{269}, &IScrapSuite::CanCut, [](IScrapSuite& s, IClipboardController* c) { return s.Cut(c); }},
        {ActionID{270}, &IScrapSuite::CanCopy, [](IScrapSuite& s, IClipboardController* c) { return s.Copy(c); }},
        {ActionID{271}, &IScrapSuite::CanPaste,
         [](IScrapSuite& s, IClipboardController* c) { return s.Paste(c, nullptr); }},
    };
    for (const Clip& clip : clips) {
        // The handlers capture the function pointers by value, because clips is gone by the time
        // an action runs.
        actions.AddAction({
            .id = clip.id,
            .name = u"Clip",
            .perform =
                [act = clip.act] {
                    if (const auto suite = Scrap())
                        (void)act(*suite, FromSession<IClipboardController>().get());
                },
            .update =
                [can = clip.can](ActionState& state) {
                    const auto suite = Scrap();
                    // Without a suite the action is disabled; otherwise the suite decides from the
                    // current clipboard.
                    state.enabled = suite && ((*suite).*can)(FromSession<IClipboardController>().get());
                },
        });
    }
}

} // namespace

// initialized_ is declared between app_ and context_, so the application is initialised before the
// context, the menus and the document list come into being. Moving these members would change that
// order.
TouchMenuTest::TouchMenuTest()
    : initialized_([this] {
        nalu::app::AppInitArgs args;
        app_.Initialize(args, u"", true);
        return true;
    }())
{
    // The usage log is static and would otherwise still hold the events of the test before.
    touch_test::ResetNotedUsage();
    document_ = list_->New();
    dataBase_ = DocumentList::DataBaseOf(*document_);
    // Each provider may make a different kind of selection for this database; only the one of
    // class kLayoutCSBBoss is kept.
    for (const auto& provider : QueryServices<ICSBProvider>(kCSBProviderService)) {
        if (auto csb = provider->CreateCSB(dataBase_, UIDRef::gNull, kLayoutSelectionBoss);
            GetClass(csb) == kLayoutCSBBoss)
            csb_ = std::move(csb);
    }
    // The record has to be complete before the actions and the panel are made, since the classes
    // above answer from it.
    Front& front = TheFront();
    front.csb = csb_;
    front.selection = CreateObject<ISelectionManager>(kFrontSelectionBoss);
    front.spread = DocumentModel::FirstSpread(*dataBase_);
    front.view = CreateObject<IZqUnknown>(kFrontViewBoss);

    // The actions reach the fixture through these callbacks, which look up selection and spread
    // anew at each call.
    const ItemActions::Context items{
        .selected = [this] { return Selected(); },
        .spreadItems =
            [this] {
                UIDList all(dataBase_);
                DocumentModel::ForEachPageItem(TheFront().spread,
                                               [&all](const UIDRef& item) { all.Append(item.GetUID()); });
                return all;
            },
        .select = [this](const UIDList& chosen) { Select(chosen); },
    };
    for (ActionDefinition& action : ItemActions::Definitions(items))
        menus_.actions.AddAction(std::move(action));
    AddClipboardActions(menus_.actions);

    // The menu as the panel manager makes it from its view resource, in its wrapper and palette.
    menu_ = touch_test::LoadPanel("/9200.view");
    // If the panel does not load, palette_ stays null. The destructor and IsMenuOpen test for
    // that; OpenMenu needs a loaded panel.
    if (!menu_)
        return;

    // The wrapper needs a node of its own before the menu is added to it, and that same node is
    // later put under the palette's content view.
    wrapper_ = CreateObject<IControlView>(TyTouchPanelView::kTouchPanelWrapperBoss);
    InterfacePtr<IHostedWidgetNode>(wrapper_.get())->SetNode(lumocore::MakeRef<lumoui::ui::UI_SubView>());
    InterfacePtr<IPanelControlData>(wrapper_.get())->AddWidget(menu_);
    TY_UI_TouchPalette::TouchPaletteCreationParam params;
    params.name = u"Context Menu";
    params.title = u"Context Menu";
    params.placement = 3;
    container_ = CreateTouchPalette(params);
    // A plain pointer to the object that container_ owns, valid only as long as container_ holds
    // it.
    palette_ = dynamic_cast<TY_UI_TouchPalette*>(container_.get());
    auto* content = container_->GetContentView();
    content->AddChild(
        lumocore::IntrusivePtr<lumoui::ui::UI_Node>(InterfacePtr<IHostedWidgetNode>(wrapper_.get())->GetNode()));
    // As the panel's view does: its observers follow the selection while it shows.
    container_->SetVisibilityCallback([this](bool visible) { AttachPanelObservers(wrapper_.get(), visible); });
    // The palette starts hidden, so the panel's observers are not attached until OpenMenu shows
    // it.
    container_->ShowContainer(false);
}

TouchMenuTest::~TouchMenuTest()
{
    // Hiding runs the visibility callback, which detaches the observers while the wrapper and the
    // selection are still there.
    if (palette_ && palette_->IsVisible())
        palette_->ShowAnchored(nullptr, false);
    RemoveTouchContainer(container_);
    wrapper_ = {};
    menu_ = {};
    // Drops the static record's references before the selection shuts down. The selection was
    // created on the document's database, so its shutdown comes before CloseAll.
    TheFront() = {};
    if (csb_)
        csb_->Shutdown();
    csb_ = {};
    list_->CloseAll();
    app_.Terminate();
}

// A square of 50 by 50: left = 60 gives the bounds {60, 100, 110, 150}.
UIDRef TouchMenuTest::Frame(float left)
{
    return FrameCommands::CreateFrame(DocumentModel::TargetLayer(*dataBase_), {left, 100, left + 50, 150});
}

// FrontSelection::SelectionChanged does nothing, so the message that observers wait for is sent
// here by hand, after the selection has its new items.
void TouchMenuTest::Select(const UIDList& items)
{
    InterfacePtr<ILayoutSelection>(csb_.get())->Select(items, ILayoutSelection::Mode::kReplace);
    SelectionMessage message(SelectionMessage::Type::kSelectionChanged);
    BroadcastChange(TheFront().selection.get(), kLayoutSelectionBoss, kSelectionMessageProtocol, &message);
}

UIDList TouchMenuTest::Selected() const
{
    return InterfacePtr<ILayoutSelection>(csb_.get())->GetItems();
}

// Lists the direct children only, so a group counts as one item, and an item's index is its place
// in the stack, with 0 at the back.
UIDList TouchMenuTest::LayerItems() const
{
    const UIDRef layer = DocumentModel::TargetLayer(*dataBase_);
    const InterfacePtr<IPageItemHierarchy> hierarchy(layer);
    UIDList items(dataBase_);
    for (int32_t i = 0; i < hierarchy->GetChildCount(); ++i)
        items.Append(hierarchy->GetChildUID(i));
    return items;
}

// The document's root object, which the tests pass to the undo history to name the document whose
// steps they count.
UIDRef TouchMenuTest::Target() const
{
    return {dataBase_, dataBase_->GetRootUID()};
}

// Showing the palette runs the visibility callback, which attaches the observers to the selection.
void TouchMenuTest::OpenMenu()
{
    palette_->SetPosition({900, 300}, true);
    palette_->ShowAnchored(nullptr, true);
}

// Searches at all depths of the menu, as the buttons lie inside folded panels.
InterfacePtr<IControlView> TouchMenuTest::Widget(WidgetID widget) const
{
    const InterfacePtr<IPanelControlData> panel(menu_.get());
    return panel ? panel->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{};
}

lumoui::ui::UI_Node* TouchMenuTest::Node(WidgetID widget) const
{
    return touch_test::NodeOf(menu_.get(), widget);
}

// A hidden widget fails the test instead of being tapped, so a test cannot press what a user could
// not reach. The assertions leave only this method; the calling test goes on.
void TouchMenuTest::Click(WidgetID widget)
{
    lumoui::ui::UI_Node* node = Node(widget);
    ASSERT_NE(node, nullptr) << ToNumber(widget);
    ASSERT_TRUE(node->IsVisibleInTree()) << ToNumber(widget) << " is hidden";
    touch_test::Tap(*node);
}

// The point is in the node's own coordinates, here as in Move and Release.
void TouchMenuTest::Press(lumoui::ui::UI_Node& node, lumoui::PointF local)
{
    touch_test::Press(node, local);
}

void TouchMenuTest::Move(lumoui::ui::UI_Node& node, lumoui::PointF local)
{
    touch_test::Move(node, local);
}

void TouchMenuTest::Release(lumoui::ui::UI_Node& node, lumoui::PointF local)
{
    touch_test::Release(node, local);
}

// A widget that is not found answers false, just like a hidden one; Enabled does the same.
bool TouchMenuTest::Shown(WidgetID widget) const
{
    const auto view = Widget(widget);
    return view && view->IsVisible();
}

bool TouchMenuTest::Enabled(WidgetID widget) const
{
    const auto view = Widget(widget);
    return view && view->IsEnabled();
}
