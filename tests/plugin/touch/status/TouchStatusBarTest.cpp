// The touch status bar as the panel manager makes it from its view resource, served by its observers, over a document
// of the host's in a layout view in front: its page list, the moves between pages, new and deleted pages, the view's
// fit, size and preview, and the navigation buttons' tips.
#include "host/app/session/UsageLog.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutView.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IPageList.h"
#include "hostlib/document/IPreviewMode.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/document/LayoutActionIds.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "hostlib/widgets/control_data/IDropDownStrings.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "hostlib/widgets/tips/ITip.h"
#include "hostlib/window/IKeyFocusArbiter.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "plugin/touch/TouchPanelWindow.h"
#include "plugin/touch/TouchStatusBarObserver.h"
#include "tests/plugin/touch/TouchFixture.h"
#include "tests/plugin/touch/TouchPanelFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Bar = TouchStatusBarObserver;

/// The host's library is registered after this program, whose registrations take the host's plug-in id.
constexpr PluginID kHostLibraryModule{2};

/// The usage events that the host has logged, as "CATEGORY/NAME/VALUE".
std::vector<std::string> Logged()
{
    std::vector<std::string> events;
    for (const UsageLog::Event& event : UsageLog::Events())
        events.push_back(event.category + "/" + event.name + "/" + event.value);
    return events;
}

class TouchStatusBarTest : public testing::Test {
protected:
    TouchStatusBarTest()
        : initialized_([this] {
            nalu::app::AppInitArgs args;
            app_.Initialize(args, u"", true);
            return true;
        }())
    {
        UsageLog::Clear();
        for (const ActionID action : {kFitWindowAction, kActualSizeAction, kPageChosenAction})
            menus_.actions.AddAction({.id = action, .name = u"Noted", .perform = [this, action] {
                                          performed_.push_back(ToNumber(action));
                                      }});
        document_ = list_->New();
        dataBase_ = DocumentList::DataBaseOf(*document_);
        view_ = lumoui::MakeRef<LayoutView>();
        view_->SetBounds({0, 0, 800, 600});
        view_->ShowDocument(document_);
        view_->BringToFront();
        panel_ = touch_test::LoadPanel("/950.view");
    }
    ~TouchStatusBarTest() override
    {
        if (panel_)
            AttachPanelObservers(panel_.get(), false);
        CAlert::SetDialogPresenter({});
        WLocaleSetting::SetLocale(locale_);
        panel_ = {};
        view_ = nullptr;
        list_->CloseAll();
        app_.Terminate();
    }

    void ShowBar() const { AttachPanelObservers(panel_.get(), true); }
    void Tap(WidgetID widget) const
    {
        lumoui::ui::UI_Node* node = touch_test::NodeOf(panel_.get(), widget);
        ASSERT_NE(node, nullptr) << ToNumber(widget);
        touch_test::Tap(*node);
    }
    [[nodiscard]] InterfacePtr<IControlView> Widget(WidgetID widget) const
    {
        return InterfacePtr<IPanelControlData>(panel_.get())->FindWidget(widget, kSearchAllLevels);
    }
    [[nodiscard]] bool Enabled(WidgetID widget) const { return Widget(widget)->IsEnabled(); }
    [[nodiscard]] std::vector<std::string> Entries() const
    {
        const InterfacePtr<IDropDownStrings> strings(Widget(Bar::kPageList).get());
        std::vector<std::string> entries;
        for (int32_t i = 0; i < strings->Length(); ++i)
            entries.push_back(strings->GetString(i).GetUTF8String() + (strings->IsStringEnabled(i) ? "" : " (off)"));
        return entries;
    }
    [[nodiscard]] int32_t Selected() const
    {
        return InterfacePtr<IDropDownSelection>(Widget(Bar::kPageList).get())->GetSelected();
    }
    /// A choice in the drop-down, told to its observers as the user's is.
    void Choose(int32_t entry) const
    {
        InterfacePtr<IDropDownSelection>(Widget(Bar::kPageList).get())->Select(entry, true, true);
    }
    [[nodiscard]] InterfacePtr<IPageList> Pages() const
    {
        return InterfacePtr<IPageList>(UIDRef(dataBase_, dataBase_->GetRootUID()));
    }
    [[nodiscard]] int32_t ShownPage() const { return Pages()->GetPageIndex(view_->CurrentVisiblePage().GetUID()); }
    [[nodiscard]] std::string Tip(WidgetID widget) const
    {
        return InterfacePtr<ITip>(Widget(widget).get())->GetTipText({}).GetUTF8String();
    }

    TouchTestApp app_;
    bool initialized_;
    ExecutionContext context_;
    bool registered_ = (context_.Model().RegisterModule(kHostLibraryModule, HostModuleRecords()), true);
    ApplicationMenus menus_;
    DocumentList* list_ = DocumentList::Get();
    IDocument* document_ = nullptr;
    IDataBase* dataBase_ = nullptr;
    lumoui::IntrusivePtr<LayoutView> view_;
    ZqLocaleId locale_ = WLocaleSetting::GetLocale();
    InterfacePtr<IControlView> panel_;
    std::vector<std::uint32_t> performed_;
};

TEST_F(TouchStatusBarTest, TheListHoldsThePagesASeparatorAndDeleteWhichOnePageLeavesDisabled)
{
    ASSERT_TRUE(panel_);
    ShowBar();
    EXPECT_THAT(Entries(), ElementsAre("Page 1", "-", "Delete Current Page (off)"));
    EXPECT_EQ(Selected(), 0);
    EXPECT_FALSE(Enabled(Bar::kPreviousButton));
    EXPECT_FALSE(Enabled(Bar::kNextButton));
    EXPECT_TRUE(Enabled(Bar::kNewPageButton));

    // Choosing the separator says so and changes nothing.
    Choose(1);
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_THAT(Logged(), ElementsAre("TWS/Button/SelectPage"));
    EXPECT_EQ(Pages()->GetPageCount(), 1);
}

TEST_F(TouchStatusBarTest, TapsAddPagesMoveBetweenThemAndTheListFollows)
{
    ASSERT_TRUE(panel_);
    ShowBar();
    Tap(Bar::kNewPageButton);
    Tap(Bar::kNewPageButton);
    ASSERT_EQ(Pages()->GetPageCount(), 3);
    EXPECT_THAT(Entries(), ElementsAre("Page 1", "Page 2", "Page 3", "-", "Delete Current Page"));
    // The new page is shown, after the one that was.
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(Selected(), 2);
    EXPECT_TRUE(Enabled(Bar::kPreviousButton));
    EXPECT_FALSE(Enabled(Bar::kNextButton));

    Tap(Bar::kPreviousButton);
    EXPECT_EQ(ShownPage(), 1);
    EXPECT_EQ(Selected(), 1);
    EXPECT_TRUE(Enabled(Bar::kNextButton));
    Tap(Bar::kPreviousButton);
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_FALSE(Enabled(Bar::kPreviousButton));
    // On the first page, moving back does nothing and says nothing.
    Tap(Bar::kPreviousButton);
    Tap(Bar::kNextButton);
    EXPECT_EQ(ShownPage(), 1);

    Choose(2);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_THAT(performed_, ElementsAre(118788u));
    EXPECT_THAT(Logged(), ElementsAre("TWS/Button/NewPage", "TWS/Button/NewPage", "TWS/Button/PreviousPage",
                                      "TWS/Button/PreviousPage", "TWS/Button/NextPage", "TWS/Button/SelectPage"));

    // A spread of two pages, zoomed in so that it is wider than the window: back from its second page the button
    // moves by page, to its first, not to the spread before.
    (void)FrameCommands::AddPage(view_->GetSpread());
    ASSERT_EQ(Pages()->GetPageCount(), 4);
    Choose(3);
    ASSERT_EQ(ShownPage(), 3);
    view_->SetZoom(4);
    Tap(Bar::kPreviousButton);
    EXPECT_EQ(ShownPage(), 2);
}

TEST_F(TouchStatusBarTest, DeleteCurrentPageDeletesTheShownPageAsOneStepUnlessThePlaceGunHoldsItsSpread)
{
    ASSERT_TRUE(panel_);
    ShowBar();
    Tap(Bar::kNewPageButton);
    ASSERT_EQ(Pages()->GetPageCount(), 2);
    const UID second = Pages()->GetNthPageUID(1);

    // The place gun holds items of the shown page's spread: an alert, and nothing deleted.
    std::vector<std::string> alerts;
    CAlert::SetDialogPresenter([&alerts](const CAlert::Request& request) {
        alerts.push_back(request.message.Translated().GetUTF8String());
        return CAlert::Answer{};
    });
    const InterfacePtr<IPlaceGunState> gun(UIDRef(dataBase_, dataBase_->GetRootUID()));
    gun->LoadFrom(Utils<IDocumentPageUtils>()->GetSpreadOfPage(UIDRef(dataBase_, second)));
    Choose(3);
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(Pages()->GetPageCount(), 2);
    // The list shows the page shown again, not the command.
    EXPECT_EQ(Selected(), 1);
    EXPECT_TRUE(Enabled(Bar::kPreviousButton));
    gun->Unload();

    Choose(3);
    EXPECT_EQ(Pages()->GetPageCount(), 1);
    EXPECT_FALSE(dataBase_->IsValidUID(second));
    // The list follows when the host tells its lazy observers, at idle time.
    DeliverLazyNotifications();
    EXPECT_THAT(Entries(), ElementsAre("Page 1", "-", "Delete Current Page (off)"));
    EXPECT_EQ(Selected(), 0);
    EXPECT_THAT(Logged(),
                ElementsAre("TWS/Button/NewPage", "TWS/Button/DeleteCurrentPage", "TWS/Button/DeleteCurrentPage"));

    const UIDRef document(dataBase_, dataBase_->GetRootUID());
    EXPECT_EQ(FromSession<IUndoHistory>()->GetUndoStepName(0, document).GetUTF8String(), "Delete Page");
    FromSession<IUndoHistory>()->Undo(1, document);
    EXPECT_EQ(Pages()->GetNthPageUID(1), second);
    DeliverLazyNotifications();
    EXPECT_THAT(Entries(), ElementsAre("Page 1", "Page 2", "-", "Delete Current Page"));
}

TEST_F(TouchStatusBarTest, OnAMasterSpreadNeitherANewPageNorADeleteNorAMoveIsOffered)
{
    ASSERT_TRUE(panel_);
    ASSERT_TRUE(FrameCommands::InsertPageAfter(UIDRef(dataBase_, Pages()->GetNthPageUID(0))).GetDataBase());
    // A master spread of one page, named as the list shows it.
    const UIDRef root(dataBase_, dataBase_->GetRootUID());
    const UID master = dataBase_->NewUID(kMasterSpreadBoss);
    InterfacePtr<ISpreadContents>(UIDRef(dataBase_, master))
        ->SetPages({{0, 0, 612, 792}}, {DocumentModel::NewPage(*dataBase_, master)});
    InterfacePtr<IStringValue>(UIDRef(dataBase_, master))->Set(ZqString::Literal("A-Master"));
    InterfacePtr<IMasterSpreadList>(root)->AppendMasterSpread(master);
    view_->ShowSpread(UIDRef(dataBase_, master), true);

    ShowBar();
    EXPECT_THAT(Entries(), ElementsAre("Page 1", "Page 2", "Page A-Master", "-", "Delete Current Page (off)"));
    EXPECT_EQ(Selected(), -1);
    EXPECT_FALSE(Enabled(Bar::kNewPageButton));
    EXPECT_FALSE(Enabled(Bar::kPreviousButton));
    EXPECT_FALSE(Enabled(Bar::kNextButton));
    EXPECT_EQ(Tip(Bar::kNextButton), "Next Master Spread");

    // Choosing a page shows it, and offers a new page and deleting again.
    Choose(0);
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_TRUE(Enabled(Bar::kNewPageButton));
    EXPECT_THAT(Entries(), ElementsAre("Page 1", "Page 2", "Page A-Master", "-", "Delete Current Page"));
}

TEST_F(TouchStatusBarTest, ThePreviewToggleSetsTheViewsModeAndFollowsIt)
{
    ASSERT_TRUE(panel_);
    ShowBar();
    const InterfacePtr<ITriStateControlData> toggle(Widget(Bar::kPreviewButton).get());
    EXPECT_FALSE(toggle->IsSelected());
    Tap(Bar::kPreviewButton);
    EXPECT_TRUE(view_->IsPreview());
    Tap(Bar::kPreviewButton);
    EXPECT_FALSE(view_->IsPreview());
    EXPECT_THAT(Logged(), ElementsAre("TWS/Button/PreviewOn", "TWS/Button/PreviewOff"));

    // A view in front in preview shows the toggle on, without a press of it.
    auto other = lumoui::MakeRef<LayoutView>();
    other->ShowDocument(list_->New());
    other->BringToFront();
    other->SetPreview(true);
    DeliverLazyNotifications();
    EXPECT_TRUE(toggle->IsSelected());
    EXPECT_EQ(Logged().size(), 2u);
}

TEST_F(TouchStatusBarTest, ThePreviewToggleGivesUpTheFocusThatATapGaveItWhenTheApplicationTakesTheKeys)
{
    ASSERT_TRUE(panel_);
    ShowBar();
    // The bar in a window, where a press of the mouse focuses the toggle.
    const auto root = lumoui::MakeRef<lumoui::ui::UI_RootNode>();
    root->SetBounds({0, 0, 1200, 200});
    auto* bar = InterfacePtr<IHostedWidgetNode>(panel_.get())->GetNode();
    root->AddChild(lumoui::IntrusivePtr<lumoui::ui::UI_Node>(bar));
    // As wide as the window makes it, so that the controls at its right end take the mouse.
    bar->SetBounds({0, 0, 1200, 40});
    lumoui::ui::UI_Node* toggle = touch_test::NodeOf(panel_.get(), Bar::kPreviewButton);
    ASSERT_NE(toggle, nullptr);
    const lumoui::RectF at = toggle->GetBoundsInRoot();
    lumoui::ui::MouseEvent press;
    press.type = lumoui::ui::MouseEvent::Type::kPress;
    press.button = lumoui::ui::MouseButton::kLeft;
    press.buttons = 1;
    press.position = {at.x + at.width / 2, at.y + at.height / 2};
    root->DispatchMouseEvent(press);
    lumoui::ui::MouseEvent release = press;
    release.type = lumoui::ui::MouseEvent::Type::kRelease;
    release.buttons = 0;
    root->DispatchMouseEvent(release);
    ASSERT_TRUE(view_->IsPreview()) << "the tap reached the toggle";
    ASSERT_TRUE(toggle->HasKeyboardFocus());

    const auto keys = FromApplication<IKeyFocusArbiter>();
    ASSERT_TRUE(keys);
    keys->SuspendKeyFocus(true);
    EXPECT_FALSE(toggle->HasKeyboardFocus());
    EXPECT_EQ(root->GetFocusedNode(), nullptr);
    keys->SuspendKeyFocus(false);
    EXPECT_TRUE(view_->IsPreview()) << "the toggle's state stays";
    bar->RemoveFromParent();
}

TEST_F(TouchStatusBarTest, FitWindowAndActualSizePerformTheirActions)
{
    ASSERT_TRUE(panel_);
    ShowBar();
    // Shown again, the bar's observer hears each press once.
    ShowBar();
    Tap(Bar::kFitWindowButton);
    Tap(Bar::kActualSizeButton);
    EXPECT_THAT(performed_, ElementsAre(118787u, 118791u));
    EXPECT_THAT(Logged(), ElementsAre("TWS/Button/FitWindow", "TWS/Button/ActualSize"));

    // Hidden, it hears nothing.
    AttachPanelObservers(panel_.get(), false);
    Tap(Bar::kActualSizeButton);
    EXPECT_EQ(performed_.size(), 2u);
}

// Any direction other than 0 runs the pages right to left: the buttons swap their moves and their tips alike, while
// the events keep the buttons' names.
TEST_F(TouchStatusBarTest, TheNavigationTipsSwapWithTheButtonsForAnyReversedDirection)
{
    ASSERT_TRUE(panel_);
    ShowBar();
    struct Case {
        int32_t direction;
        const char* previousTip;
        const char* nextTip;
    };
    for (const Case& c : {Case{0, "Previous Page", "Next Page"}, Case{1, "Next Page", "Previous Page"},
                          Case{2, "Next Page", "Previous Page"}, Case{-1, "Next Page", "Previous Page"}}) {
        SCOPED_TRACE(c.direction);
        Pages()->SetPageDirection(c.direction);
        EXPECT_EQ(Tip(Bar::kPreviousButton), c.previousTip);
        EXPECT_EQ(Tip(Bar::kNextButton), c.nextTip);
    }

    Pages()->SetPageDirection(2);
    Tap(Bar::kNewPageButton);
    ASSERT_EQ(ShownPage(), 1);
    // Right to left, the "previous" button moves on to the next page; here, the last, so only "next" is enabled.
    EXPECT_FALSE(Enabled(Bar::kPreviousButton));
    EXPECT_TRUE(Enabled(Bar::kNextButton));
    Tap(Bar::kNextButton);
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_EQ(Logged().back(), "TWS/Button/NextPage");
}

TEST_F(TouchStatusBarTest, TheServerAndTheAllProductsFeatureSetsLeaveTheBarUnserved)
{
    ASSERT_TRUE(panel_);
    for (const ProductFeatureSet product : {ProductFeatureSet::kTessaryServer, ProductFeatureSet::kAllProducts}) {
        SCOPED_TRACE(static_cast<int>(product));
        WLocaleSetting::SetLocale(ZqLocaleId::Of(product, UILanguage::kEnglishUS));
        ShowBar();
        Tap(Bar::kFitWindowButton);
        Tap(Bar::kNewPageButton);
        AttachPanelObservers(panel_.get(), false);
    }
    EXPECT_THAT(performed_, IsEmpty());
    EXPECT_EQ(Pages()->GetPageCount(), 1);
    EXPECT_THAT(Logged(), IsEmpty());

    // The product itself is served.
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
    ShowBar();
    Tap(Bar::kFitWindowButton);
    EXPECT_THAT(performed_, ElementsAre(118787u));
}

} // namespace
