#include "host/layout/DocumentWindows.h"
#include "host/documents/DocumentList.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutView.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentSignalInfo.h"
#include "hostlib/document/IPresentationList.h"
#include "hostlib/document/ITouchModePresentation.h"
#include "hostlib/document/PresentationList.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/CResponder.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/ISignalSender.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/api/TarnDocks.h"
#include "platform/windows/window/Windows.h"
#include "tests/host/layout/DocumentWindowsFixture.h"
#include "tests/support/PumpMessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// Notes the documents of the windows that came to the front.
class FrontResponder final : public CResponder {
public:
    using CResponder::CResponder;
    void Respond(ISignalSender& signal) override
    {
        if (const InterfacePtr<IDocumentSignalInfo> info(&signal); info)
            told.push_back(InterfacePtr<IDocument>(info->GetDocument()).get());
    }
    static inline std::vector<IDocument*> told;
};
const BossClass kFrontResponderBoss{IdFromName<ClassID>("DocumentWindowsTestFrontResponder"),
                                    {Provides<kFrontPresentationSignal>(), Implementation<FrontResponder>()}};

/// The plug-in gives a document its list of windows; the plain one stands in for it here.
const AddIn kPresentationsOnDocument{kDocumentBoss, {Implementation<PresentationList>()}};

/// A frame with the palette library in it, the host's documents, and their windows.
class DocumentWindowsTest : public DocumentWindowsFixture {
protected:
    DocumentWindowsTest()
        : DocumentWindowsFixture([this](IDocument& document) { closeAsked_.push_back(&document); })
    {
    }

    IDocument* New()
    {
        IDocument* document = list_->New();
        windows_->Sync();
        return document;
    }
    /// The window's own system window is where the library shows its document, and shown only while that is seen.
    void ExpectOverItsDocument(const DocumentWindow& window, bool shown)
    {
        const HWND sysWindow = window.GetSysWindow();
        ASSERT_TRUE(IsWindow(sysWindow));
        EXPECT_EQ(IsWindowVisible(sysWindow) != 0, shown);
        if (!shown)
            return;
        TarnIntRect bounds{};
        TarnWidgetGetGlobalBounds(window.TarnDocument(), &bounds);
        RECT placed{};
        GetWindowRect(sysWindow, &placed);
        EXPECT_EQ(placed.left, bounds.x);
        EXPECT_EQ(placed.top, bounds.y);
        EXPECT_EQ(placed.right - placed.left, bounds.width);
        EXPECT_EQ(placed.bottom - placed.top, bounds.height);
    }

    std::vector<IDocument*> closeAsked_;
};

TEST_F(DocumentWindowsTest, EachDocumentHasAWindowWithItsOwnViewAndTheNewestIsInFront)
{
    IDocument* first = New();
    IDocument* second = New();
    ASSERT_EQ(windows_->Windows().size(), 2u);
    DocumentWindow* firstWindow = windows_->WindowOf(*first);
    DocumentWindow* secondWindow = windows_->WindowOf(*second);
    ASSERT_TRUE(firstWindow && secondWindow);
    EXPECT_EQ(firstWindow->View().GetDocument(), first);
    EXPECT_EQ(secondWindow->View().GetDocument(), second);
    EXPECT_EQ(firstWindow->GetTitle().GetUTF8String(), first->GetName().GetUTF8String()) << "the tab's title";
    EXPECT_EQ(windows_->Front(), secondWindow);
    EXPECT_EQ(LayoutView::Front(), &secondWindow->View());
    ExpectOverItsDocument(*secondWindow, true);
    ExpectOverItsDocument(*firstWindow, false);

    firstWindow->Activate();
    EXPECT_EQ(windows_->Front(), firstWindow);
    EXPECT_EQ(LayoutView::Front(), &firstWindow->View());
    ExpectOverItsDocument(*firstWindow, true);
    ExpectOverItsDocument(*secondWindow, false);

    list_->Close(*first);
    windows_->Sync();
    ASSERT_EQ(windows_->Windows().size(), 1u);
    EXPECT_EQ(windows_->Front(), secondWindow) << "the window left comes to the front";
    ExpectOverItsDocument(*secondWindow, true);
}

// What describes the front document (the panels) hears of each change of front window, by a tab or otherwise, and
// while the front document closes it is told the window that the user worked in before.
TEST_F(DocumentWindowsTest, WhoFollowsTheFrontWindowIsToldWhenAnotherComesForward)
{
    IDocument* first = New();
    IDocument* second = New();
    std::vector<IDocument*> told;
    LayoutView::AddFrontListener(this, [&told] { told.push_back(LayoutView::Front()->GetDocument()); });
    DocumentWindow* firstWindow = windows_->WindowOf(*first);
    TarnControlRef group = nullptr;
    TarnWidgetGetParent(firstWindow->TarnDocument(), &group);
    TarnIntRect tab{};
    ASSERT_EQ(TarnTabGroupGetGlobalPartBounds(group, firstWindow->TarnDocument(), 1, &tab), kTarnNoError);
    ASSERT_TRUE(TarnWorkspaceClickDocks(tab.x + 20.f, tab.y + tab.height / 2.f));
    PumpMessages(display_);
    FrontResponder::told.clear();
    firstWindow->Activate(); // already in front: nobody is told again
    PumpMessages(display_);
    windows_->WindowOf(*second)->Activate();
    PumpMessages(display_);
    LayoutView::RemoveFrontListener(this);
    firstWindow->Activate();
    // A window that was in front only for a moment is not told of.
    windows_->WindowOf(*second)->Activate();
    firstWindow->Activate();
    PumpMessages(display_);
    EXPECT_EQ(told, (std::vector<IDocument*>{first, second}));
    // The signal of a document window come to the front tells its responders once the activation is over.
    EXPECT_EQ(FrontResponder::told, (std::vector<IDocument*>{first, second, first}));

    EXPECT_EQ(LayoutView::FrontShowingOther(nullptr)->GetDocument(), first);
    EXPECT_EQ(LayoutView::FrontShowingOther(first)->GetDocument(), second);
    EXPECT_EQ(LayoutView::FrontShowingOther(second)->GetDocument(), first);
}

TEST_F(DocumentWindowsTest, AWindowAskedToCloseAsksOnceTheLibrarysEventIsOver)
{
    New();
    IDocument* second = New();
    const DocumentWindow* window = windows_->WindowOf(*second);
    // The library's close request reaches the window through its presentation, as the plug-in's handler passes it.
    EXPECT_EQ(window->Presentation()->RequestClose(), IDocumentPresentation::kCloseGoesOnLater);
    EXPECT_TRUE(closeAsked_.empty());
    PumpMessages(display_);
    EXPECT_EQ(closeAsked_, std::vector<IDocument*>{second});
    EXPECT_EQ(list_->GetDocCount(), 2) << "whoever is asked closes the document, or does not";
}

// Clicks on a close box that come before the first is answered ask once; once the answer keeps the window open, the
// close box asks again.
TEST_F(DocumentWindowsTest, CloseBoxClickedTwiceAsksOnce)
{
    IDocument* document = New();
    IDocumentPresentation* presentation = windows_->WindowOf(*document)->Presentation();
    presentation->RequestClose();
    presentation->RequestClose();
    PumpMessages(display_);
    EXPECT_EQ(closeAsked_, std::vector<IDocument*>{document});
    presentation->RequestClose();
    PumpMessages(display_);
    EXPECT_EQ(closeAsked_, (std::vector<IDocument*>{document, document}));
}

// A document's other windows are numbered after a colon; a close box closes its own window while the document has
// another, and asks to close the document only for the last.
TEST_F(DocumentWindowsTest, ADocumentsSecondWindowClosesAloneAndItsLastAsks)
{
    IDocument* document = New();
    DocumentWindow& second = windows_->NewWindow(*document);
    EXPECT_EQ(windows_->CountOf(*document), 2);
    EXPECT_EQ(second.GetTitle().GetUTF8String(), document->GetName().GetUTF8String() + ":2");
    EXPECT_EQ(windows_->Front(), &second);
    EXPECT_EQ(second.View().GetDocument(), document);
    EXPECT_NE(&second.View(), &windows_->WindowOf(*document)->View()) << "each window has a view of its own";
    windows_->Sync();
    EXPECT_EQ(windows_->CountOf(*document), 2) << "following the list adds no window to a document that has one";

    const auto clickCloseBox = [this](const DocumentWindow& window) {
        window.Presentation()->RequestClose();
        PumpMessages(display_);
    };
    clickCloseBox(*windows_->WindowOf(*document));
    EXPECT_TRUE(closeAsked_.empty());
    ASSERT_EQ(windows_->CountOf(*document), 1);
    EXPECT_EQ(windows_->Front(), &second) << "the window left is in front";
    // A third takes the number after the highest, not the one set free.
    EXPECT_EQ(windows_->NewWindow(*document).GetTitle().GetUTF8String(), document->GetName().GetUTF8String() + ":3");
    windows_->CloseWindow(*windows_->Front());
    clickCloseBox(second);
    EXPECT_EQ(closeAsked_, std::vector<IDocument*>{document});
    EXPECT_EQ(windows_->CountOf(*document), 1) << "whoever is asked closes the document, or does not";

    list_->Close(*document);
    windows_->Sync();
    EXPECT_TRUE(windows_->Windows().empty());
}

// A presentation asked to close, as the close-presentation command asks it, closes its own window while the document
// has another; the last one asks to close the document instead of leaving it open with no window.
TEST_F(DocumentWindowsTest, APresentationClosedByCommandNeverLeavesItsDocumentWithoutAWindow)
{
    IDocument* document = New();
    DocumentWindow& second = windows_->NewWindow(*document);
    ASSERT_TRUE(second.Presentation());
    second.Presentation()->Close();
    PumpMessages(display_);
    ASSERT_EQ(windows_->CountOf(*document), 1);
    EXPECT_TRUE(closeAsked_.empty());

    DocumentWindow* last = windows_->WindowOf(*document);
    ASSERT_TRUE(last && last->Presentation());
    last->Presentation()->Close();
    PumpMessages(display_);
    EXPECT_EQ(closeAsked_, std::vector<IDocument*>{document});
    EXPECT_EQ(windows_->CountOf(*document), 1) << "whoever is asked closes the document, or does not";
    const InterfacePtr<IPresentationList> presentations{document};
    ASSERT_TRUE(presentations);
    EXPECT_EQ(presentations->Length(), 1) << "the window that stays is still listed";
}

TEST_F(DocumentWindowsTest, AModifiedMarkerIsTheTabsOwn)
{
    IDocument* document = New();
    DocumentWindow& second = windows_->NewWindow(*document);
    second.SetModifiedMarker(true);
    EXPECT_TRUE(second.IsMarkedModified());
    EXPECT_FALSE(windows_->WindowOf(*document)->IsMarkedModified());
    EXPECT_EQ(second.GetTitle().GetUTF8String(), document->GetName().GetUTF8String() + ":2") << "the title is apart";
    ASSERT_TRUE(second.Presentation());
    EXPECT_TRUE(second.Presentation()->IsMarkedModified());
    EXPECT_EQ(second.Presentation()->GetDocument(), document);
}

TEST_F(DocumentWindowsTest, AWindowFollowsItsDocumentIntoAFloatingWindowAndBack)
{
    New();
    IDocument* second = New();
    const DocumentWindow* window = windows_->WindowOf(*second);
    ASSERT_EQ(TarnDocumentWindowArrange(TarnDocumentWindowArrangement_FloatAll), kTarnNoError);
    HWND floating = nullptr;
    TarnWidgetGetOSWindowContainer(window->TarnDocument(), &floating);
    ASSERT_NE(floating, frame_);
    EXPECT_EQ(GetAncestor(window->GetSysWindow(), GA_PARENT), floating);
    ExpectOverItsDocument(*window, true);

    ASSERT_EQ(TarnDocumentWindowArrange(TarnDocumentWindowArrangement_ConsolidateAll), kTarnNoError);
    EXPECT_EQ(GetAncestor(window->GetSysWindow(), GA_PARENT), frame_);
    ExpectOverItsDocument(*window, true);
    EXPECT_EQ(window->View().GetDocument(), second);
}

} // namespace

namespace {

// Edit > Select All belonged to the first view made; closing that document's window took it from every other view.
TEST(LayoutViewEditActions, StayWhileAnyViewLivesWhicheverGoesFirst)
{
    ApplicationMenus menus;
    ExecutionContext context;
    auto first = lumoui::MakeRef<LayoutView>();
    auto second = lumoui::MakeRef<LayoutView>();
    first = nullptr;
    EXPECT_TRUE(menus.actions.IsRegistered(LayoutView::kSelectAllAction));
    EXPECT_TRUE(menus.actions.IsRegistered(LayoutView::kDeselectAllAction));
    second = nullptr;
    EXPECT_FALSE(menus.actions.IsRegistered(LayoutView::kSelectAllAction));

    // Whoever makes views may keep them with no view at all, as the frame does with no document open.
    LayoutView::AddSelectionActions();
    EXPECT_TRUE(menus.actions.IsRegistered(LayoutView::kSelectAllAction));
    LayoutView::RemoveSelectionActions();
    EXPECT_FALSE(menus.actions.IsRegistered(LayoutView::kSelectAllAction));
}

} // namespace

namespace {

TEST_F(DocumentWindowsTest, AWindowLendsItsViewToTheTouchWorkspaceAndTakesItBack)
{
    IDocument* document = New();
    DocumentWindow* window = windows_->WindowOf(*document);
    ASSERT_TRUE(window);
    const InterfacePtr<ITouchModePresentation> touch(window->Presentation());
    ASSERT_TRUE(touch);
    EXPECT_FALSE(touch->IsUsedInTouchMode());
    EXPECT_EQ(touch->GetDocumentView(), &window->View());

    const auto elsewhere = lumoui::MakeRef<lumoui::ui::UI_Node>();
    touch->RemoveFromPaletteContainer();
    EXPECT_TRUE(touch->IsUsedInTouchMode());
    EXPECT_EQ(window->View().GetParent(), nullptr);
    elsewhere->AddChild(&window->View());
    window->View().SetBounds({0, 0, 300, 200});
    windows_->Sync();
    EXPECT_FALSE(IsWindowVisible(window->GetSysWindow())) << "the tab's window stays hidden while its view is lent";
    EXPECT_EQ(window->View().GetBounds(), (lumoui::RectF{0, 0, 300, 200}));

    touch->AddToPaletteContainer();
    EXPECT_FALSE(touch->IsUsedInTouchMode());
    EXPECT_TRUE(elsewhere->GetChildren().empty());
    ExpectOverItsDocument(*window, true);

    // A window that closes while its view is lent takes the view with it.
    touch->RemoveFromPaletteContainer();
    elsewhere->AddChild(&window->View());
    list_->Close(*document);
    windows_->Sync();
    EXPECT_TRUE(elsewhere->GetChildren().empty());
}

} // namespace
