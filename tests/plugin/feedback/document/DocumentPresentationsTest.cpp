/*
 * Drives the presentation list, the close and bring-forward commands and the window searches of
 * IDocumentUIUtils against fake windows and documents, then checks what the fakes counted or
 * heard. The fakes are registered as boss classes and as an add-in on the application, so the code
 * under test reaches them through its ordinary object model queries. Two of them keep their state
 * in static members, which tests fill and must reset because it outlives a single test. The first
 * fixture has one document with two windows and no tabs. The second adds a second document, real
 * tabs and the application's window list, which the searches and the cycling depend on.
 */
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/document/IPresentationCmdData.h"
#include "hostlib/document/IPresentationList.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/session/services/CResponder.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/window/CWindowList.h"
#include "hostlib/window/IWindow.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "plugin/feedback/document/api/DocumentCommandIds.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"
#include "tests/platform/tarn/api/TarnFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include "tests/support/PosterDocument.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

/// A window that counts how often it is asked to show its title, and leaves its document's list when it closes.
class TestPresentation final : public CZqUnknown<IDocumentPresentation> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] IDocument* GetDocument() const override { return document; }
    [[nodiscard]] void* GetPaletteDocument() const override { return tab; }
    [[nodiscard]] ZqString GetTitle() const override { return ZqString::Literal("Poster"); }
    void RefreshTitle() override { ++refreshes; }
    // Counts the request and then activates the real tab, so a later query for the active window
    // sees the result. In the first fixture tab stays null and the count is the only effect.
    void Activate() override
    {
        ++activations;
        if (tab)
            TarnDocumentActivate(tab);
    }
    // Only notes the request: the window stays open and listed, and the return value says that
    // closing goes on later. It shares its counter with Close, so closeRequests alone doesn't tell
    // which of the two was called.
    std::int32_t RequestClose() override
    {
        ++closeRequests;
        return kCloseGoesOnLater;
    }
    void Close() override
    {
        ++closeRequests;
        // A refusal is counted but leaves closed false and the window in its document's list,
        // because the list learns of a closing only through the call below.
        if (staysOpen)
            return;
        closed = true;
        // The list is another interface of the document object, so it is queried from the document
        // pointer. The window takes itself out here, which means a list that is closing its
        // windows shrinks while it works.
        if (const InterfacePtr<IPresentationList> list{document})
            list->PresentationHasClosed(this);
    }
    [[nodiscard]] bool IsMarkedModified() const override { return marked; }
    void SetModifiedMarker(bool modified) override { marked = modified; }

    IDocument* document = nullptr;
    /// The palette library's tab that shows the window, when the test gives it one.
    TarnControlRef tab = nullptr;
    int refreshes = 0;
    int activations = 0;
    bool marked = false;
    bool closed = false;
    /// As the last window of a document does when closing the document is refused.
    bool staysOpen = false;
    int closeRequests = 0;
};

/// The application's open documents: those the test puts in.
class TestDocumentList final : public CZqUnknown<IOpenDocumentList> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] int32_t GetDocCount() const override { return static_cast<int32_t>(documents.size()); }
    [[nodiscard]] IDocument* GetNthDoc(int32_t index) const override
    {
        // An index outside the list gives null: with two documents, both -1 and 2 do. A null entry
        // stored in the list also comes back as null, which one test uses on purpose.
        return index >= 0 && index < GetDocCount() ? documents[static_cast<std::size_t>(index)] : nullptr;
    }
    // Static, so that tests can fill the list without reaching for the instance that sits on the
    // application. The pointers own nothing, so each fixture clears them in TearDown before its
    // documents go.
    static inline std::vector<IDocument*> documents;
};

/// Notes each change that a subject announces.
class ChangeObserver final : public CObserver {
public:
    using CObserver::CObserver;
    // Keeps just the class of the change. The subject, protocol and data are dropped, so a test
    // narrows what is heard by the protocol it attaches with.
    void Update(ClassID change, ISubject*, ZqIID, void*) override { heard.push_back(change); }
    std::vector<ClassID> heard;
};

/// Hears the signals of a window that closes, and cancels the one before it closes while `cancel` is set.
class CloseResponder final : public CResponder {
public:
    using CResponder::CResponder;
    void Respond(ISignalSender& signal) override
    {
        // The window is read through the signal's pointer interface. A signal without that
        // interface is recorded with null rather than skipped, so the order of signals stays
        // complete.
        const InterfacePtr<IPointerValue> presentation{&signal};
        heard.emplace_back(signal.GetServiceID(), presentation ? presentation->Get() : nullptr);
        // Only the first of the three signals is failed. It has already been recorded by then, so
        // a cancelled close still shows up in heard.
        if (cancel && signal.GetServiceID() == kPresentationWillCloseSignal)
            signal.Fail(kCancel);
    }
    // Static because the responder is created from its registration and the tests hold no pointer
    // to it. Both values last beyond a test: heard is cleared before use, and cancel must go back
    // to false or later closings would be refused too.
    static inline std::vector<std::pair<ServiceID, IZqUnknown*>> heard;
    static inline bool cancel = false;
};
// Registered for the whole test program, so this responder is present in every test that closes a
// window through the command, not just in the one that reads it.
const BossClass kCloseResponder{
    IdFromName<ClassID>("CloseResponderBoss"),
    {Implementation<CloseResponder>(),
     Provides<kPresentationWillCloseSignal, kPresentationClosingSignal, kPresentationClosedSignal>()}};

constexpr auto kTestPresentationBoss = IdFromName<ClassID>("TestPresentationBoss");
const BossClass kDocument{kDocumentBoss, {Implementation<PosterDocument>(), kSubjectImpl}};
const BossClass kPresentation{kTestPresentationBoss, {Implementation<TestPresentation>(), kSubjectImpl}};
// The same fake class under a second boss. Windows made from it differ from the test presentations
// only in their class, and that is what makes them layout windows to the searches.
const BossClass kLayoutPresentation{kDocumentPresentationBoss, {Implementation<TestPresentation>(), kSubjectImpl}};
constexpr auto kChangeObserverBoss = IdFromName<ClassID>("ChangeObserverBoss");
const BossClass kChangeObserver{kChangeObserverBoss, {Implementation<ChangeObserver>()}};
/// The application's windows, as the panels keep them, without the system windows that the tests have none of.
class TestWindowList final : public CWindowList {
public:
    using CWindowList::CWindowList;
    [[nodiscard]] IDocumentPresentation* GetWindowFromSysWindow(HWND) const override { return nullptr; }
    [[nodiscard]] IDocumentPresentation* GetFirstWindow() const override
    {
        // Guards the empty list, so that index 0 is asked for only when there is a window at it.
        return WindowCount() ? GetNthWindow(0) : nullptr;
    }
};

// Puts both lists on the application boss, which is where FromApplication finds them.
const AddIn kDocumentsOnApplication{kApplicationBoss,
                                    {Implementation<TestDocumentList>(), Implementation<TestWindowList>()}};

/// A document with two windows, open in the application.
class DocumentPresentationsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(document && list && utils);
        for (auto& window : windows) {
            window = CreateObject<IDocumentPresentation>(kTestPresentationBoss);
            ASSERT_TRUE(window);
            // The document must be set before a window can close, since Close finds the list to
            // leave through it.
            Test(*window).document = document.get();
            list->PresentationHasOpened(window.get());
        }
        TestDocumentList::documents = {document.get()};
        // Opening a window refreshes titles, so the counts are put back to zero here and each test
        // sees only the refreshes it causes itself.
        Refreshes(0);
    }
    void TearDown() override { TestDocumentList::documents.clear(); }

    // The downcast holds because both window bosses implement IDocumentPresentation with
    // TestPresentation. A boss with another implementation must not be passed through here.
    static TestPresentation& Test(IDocumentPresentation& window) { return static_cast<TestPresentation&>(window); }
    PosterDocument& Document() { return static_cast<PosterDocument&>(*document); }
    void Refreshes(int count)
    {
        for (auto& window : windows)
            Test(*window).refreshes = count;
    }

    ExecutionContext context;
    // Members are built in the order they are declared: the execution context comes before any
    // object is created, and list is queried from document, so document has to stay above it.
    InterfacePtr<IDocument> document = CreateObject<IDocument>(kDocumentBoss);
    InterfacePtr<IPresentationList> list{document.get()};
    Utils<IDocumentUIUtils> utils;
    std::array<InterfacePtr<IDocumentPresentation>, 2> windows;
};

TEST_F(DocumentPresentationsTest, AWindowThatOpensOrClosesHasEveryWindowOfTheDocumentShowItsTitleAnew)
{
    const auto observer = CreateObject<IObserver>(kChangeObserverBoss);
    const InterfacePtr<ISubject> application{FromApplication<IOpenDocumentList>().get()};
    ASSERT_TRUE(observer && application);
    // Attached after SetUp has opened both windows, so those two openings are not among the
    // changes heard.
    application->AttachObserver(observer.get(), kWindowListProtocol);

    EXPECT_EQ(list->Length(), 2);
    EXPECT_EQ(list->Find(windows[1].get()), 1);
    // Window 0 leaves and window 1 moves from index 1 to index 0. The refresh expected below is on
    // the window that remains.
    list->PresentationHasClosed(windows[0].get());
    EXPECT_EQ(list->Length(), 1);
    EXPECT_EQ(list->At(0), windows[1].get());
    EXPECT_EQ(list->Find(windows[0].get()), std::nullopt);
    EXPECT_EQ(Test(*windows[1]).refreshes, 1);
    // Six calls in all, counting the close above: close, open, open again, close, close again,
    // open. The two repeats change nothing and announce nothing, which leaves the four changes
    // expected below.
    list->PresentationHasOpened(windows[0].get());
    list->PresentationHasOpened(windows[0].get());
    list->PresentationHasClosed(windows[0].get());
    list->PresentationHasClosed(windows[0].get());
    list->PresentationHasOpened(windows[0].get());
    EXPECT_EQ(list->Length(), 2) << "a window is listed once";
    // The application hears of each window that comes or goes, once.
    EXPECT_EQ(static_cast<ChangeObserver&>(*observer).heard,
              (std::vector<ClassID>{kPresentationClosedChange, kPresentationOpenedChange, kPresentationClosedChange,
                                    kPresentationOpenedChange}));
    application->DetachObserver(observer.get(), kWindowListProtocol);
}

TEST_F(DocumentPresentationsTest, TheDocumentsObserverHasAWindowThatClosedLeaveItsListAndARenameShowInEveryTitle)
{
    // The observer under test is the document's own. It is attached by hand to two subjects, the
    // window under the window protocol and the document under the document protocol.
    const InterfacePtr<IObserver> observer{document.get()};
    const InterfacePtr<ISubject> closing{windows[0].get()};
    const InterfacePtr<ISubject> renamed{document.get()};
    ASSERT_TRUE(observer && closing && renamed);
    closing->AttachObserver(observer.get(), IWindow::kIID);
    renamed->AttachObserver(observer.get(), IDocument::kIID);

    closing->Change(IWindow::kClosingChange, IWindow::kIID);
    EXPECT_EQ(list->Length(), 2) << "only a window that has closed leaves";
    closing->Change(IWindow::kClosedChange, IWindow::kIID);
    EXPECT_EQ(list->Length(), 1);
    EXPECT_EQ(list->At(0), windows[1].get());

    // Window 0 leaving has already refreshed the remaining title, so the count restarts to show
    // the effect of the rename alone.
    Refreshes(0);
    renamed->Change(kSetDocumentNameCmdBoss, IDocument::kIID);
    EXPECT_EQ(Test(*windows[1]).refreshes, 1);
    // The same change class that removed window 0, but now announced by the document under its own
    // protocol. Neither the list nor the refresh count may react, so the class of a change isn't
    // enough to act on.
    renamed->Change(IWindow::kClosedChange, IDocument::kIID);
    EXPECT_EQ(list->Length(), 1) << "the document itself is no window";
    EXPECT_EQ(Test(*windows[1]).refreshes, 1);
    closing->DetachObserver(observer.get(), IWindow::kIID);
    renamed->DetachObserver(observer.get(), IDocument::kIID);
}

TEST_F(DocumentPresentationsTest, SyncingMarksEveryWindowOfAModifiedDocumentAndRefreshesOnlyOnAChange)
{
    Document().modified = true;
    // A null document stands for every open document, here the single one in the test's list. The
    // later calls name the document instead.
    utils->SyncModifiedState(nullptr);
    for (auto& window : windows) {
        EXPECT_TRUE(window->IsMarkedModified());
        EXPECT_EQ(Test(*window).refreshes, 1);
    }
    // In step already: nothing to refresh.
    utils->SyncModifiedState(document.get());
    EXPECT_EQ(Test(*windows[0]).refreshes, 1);

    // A save clears the markers again, also of a window that was marked apart from the others.
    Document().modified = false;
    // Window 1 is already clear and window 0 is still marked, so the two disagree before the call.
    // Window 0 does change, which takes its refresh count from 1 to 2.
    Test(*windows[1]).marked = false;
    utils->SyncModifiedState(document.get());
    EXPECT_FALSE(windows[0]->IsMarkedModified());
    EXPECT_FALSE(windows[1]->IsMarkedModified());
    EXPECT_EQ(Test(*windows[0]).refreshes, 2);
}

TEST_F(DocumentPresentationsTest, AnEmptyDocumentListChangesNothing)
{
    // The document still exists and is modified, but the null argument reaches documents only
    // through the application's list, so its windows stay unmarked.
    TestDocumentList::documents.clear();
    Document().modified = true;
    utils->SyncModifiedState(nullptr);
    EXPECT_FALSE(windows[0]->IsMarkedModified());
}

TEST_F(DocumentPresentationsTest, AMissingDocumentInTheListIsReportedAndTheOthersStillSync)
{
    // The null entry comes first, so a walk that gave up there would leave the real document's
    // windows unmarked.
    TestDocumentList::documents = {nullptr, document.get()};
    Document().modified = true;
    {
        const ExpectedAssertions expected{"couldn't get nth document!"};
        utils->SyncModifiedState(nullptr);
    }
    EXPECT_TRUE(windows[0]->IsMarkedModified());
    EXPECT_TRUE(windows[1]->IsMarkedModified());
}

TEST_F(DocumentPresentationsTest, ClosingAPresentationClosesThatWindowOnlyAndLetsGoOfIt)
{
    const auto command = CmdUtils::CreateCommand(kClosePresentationCmdBoss);
    const InterfacePtr<IPresentationCmdData> data{command.get()};
    ASSERT_TRUE(data);
    // A fresh command already carries the option that lets a responder keep the window open. No
    // responder cancels here, so the window closes all the same.
    EXPECT_EQ(data->GetOption(), IPresentationCmdData::kStayWhenAsked);
    data->SetPresentation(windows[1].get());
    EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    EXPECT_TRUE(Test(*windows[1]).closed);
    EXPECT_FALSE(Test(*windows[0]).closed);
    // The command data lets go of the window once it has been processed, so the window must be set
    // again before the data is used for another close.
    EXPECT_EQ(data->GetPresentation(), nullptr);
    EXPECT_EQ(list->Length(), 1);
    EXPECT_EQ(list->At(0), windows[0].get());
}

TEST_F(DocumentPresentationsTest, AWindowsRespondersHearItCloseAndOneThatCancelsKeepsItOpenWhenTheOptionSaysSo)
{
    // Each call makes a new command, because a processed one no longer holds its window. The
    // command reports success in both cases below, so whether the window closed has to be read
    // from the window itself.
    const auto close = [this](std::uint16_t option) {
        const auto command = CmdUtils::CreateCommand(kClosePresentationCmdBoss);
        const InterfacePtr<IPresentationCmdData> data{command.get()};
        ASSERT_TRUE(data);
        data->SetPresentation(windows[1].get());
        data->SetOption(option);
        EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    };
    // Held as the base interface because that is the type the responder records. The fixture's own
    // reference keeps the window alive, so the pointer can still be compared after the close.
    IZqUnknown* const closing = windows[1].get();
    using Heard = std::vector<std::pair<ServiceID, IZqUnknown*>>;

    CloseResponder::heard.clear();
    CloseResponder::cancel = true;
    close(IPresentationCmdData::kStayWhenAsked);
    EXPECT_FALSE(Test(*windows[1]).closed);
    EXPECT_EQ(list->Length(), 2);
    EXPECT_EQ(CloseResponder::heard, (Heard{{kPresentationWillCloseSignal, closing}}));

    // With another option the cancel is forgotten and the window goes.
    CloseResponder::heard.clear();
    // The responder still cancels during this call, yet the window closes and no error is left in
    // the global error code. The final signal carries null in place of the window.
    close(0);
    CloseResponder::cancel = false;
    EXPECT_TRUE(Test(*windows[1]).closed);
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);
    EXPECT_EQ(CloseResponder::heard, (Heard{{kPresentationWillCloseSignal, closing},
                                            {kPresentationClosingSignal, closing},
                                            {kPresentationClosedSignal, nullptr}}));
}

TEST_F(DocumentPresentationsTest, ClosingWithoutAPresentationOnlyAsserts)
{
    const ExpectedAssertions expected{"cmdData has no presentation to close!"};
    const auto command = CmdUtils::CreateCommand(kClosePresentationCmdBoss);
    // The result is deliberately not compared with anything: the test asks only for the assertion
    // and for both windows to stay listed.
    CmdUtils::ProcessCommand(command.get());
    EXPECT_EQ(list->Length(), 2);
}

TEST_F(DocumentPresentationsTest, ClosingAllClosesEachWindowNewestFirst)
{
    // Each window removes itself from the list while the list is closing them, so the walk has to
    // cope with the length dropping from 2 to 0 under it.
    list->CloseAllPresentations();
    EXPECT_EQ(list->Length(), 0);
    EXPECT_TRUE(Test(*windows[0]).closed && Test(*windows[1]).closed);
    // With the list empty, index 0 is out of range and the call answers false instead of
    // asserting.
    EXPECT_FALSE(list->CloseNthPresentation(0));
}

TEST_F(DocumentPresentationsTest, AWindowThatStaysOpenWhenAskedToCloseStaysListed)
{
    Test(*windows[0]).staysOpen = true;
    // True means that a window was there to be asked, not that it closed: the length is still 2
    // afterwards.
    EXPECT_TRUE(list->CloseNthPresentation(0));
    EXPECT_EQ(list->Length(), 2);
    // Window 1 goes and window 0 refuses once more. Closing all must therefore visit each window
    // once; repeating until the list is empty would not end here. Window 0 ends with two requests,
    // one from each call, and window 1 with one.
    list->CloseAllPresentations();
    EXPECT_EQ(list->Length(), 1);
    EXPECT_EQ(list->At(0), windows[0].get());
    EXPECT_EQ(Test(*windows[0]).closeRequests, 2) << "asked once each time";
    EXPECT_EQ(Test(*windows[1]).closeRequests, 1);
}

// A document stored in a database, as the front-document command finds it by its item list.
TEST_F(DocumentPresentationsTest, BringingADocumentForwardActivatesItsFirstWindowUnlessTheFrontIsKept)
{
    const auto dataBase = DBUtils::CreateDataBase({"TEST"});
    const UIDRef stored{dataBase.get(), dataBase->NewUID(kDocumentBoss)};
    const InterfacePtr<IPresentationList> storedWindows{dataBase->Instantiate(stored.GetUID()).get()};
    ASSERT_TRUE(storedWindows);
    // Opened in reverse, so that the first window of the stored document is window 1. A command
    // that went by the order of the fixture's array would activate the wrong one.
    storedWindows->PresentationHasOpened(windows[1].get());
    storedWindows->PresentationHasOpened(windows[0].get());

    const auto documents = FromApplication<IOpenDocumentList>();
    const auto observer = CreateObject<IObserver>(kChangeObserverBoss);
    const InterfacePtr<ISubject> subject{documents.get()};
    ASSERT_TRUE(subject && observer);
    subject->AttachObserver(observer.get(), IOpenDocumentList::kIID);
    // The document is handed over as the command's item list, and an empty list asks for no front
    // document.
    const auto bringForward = [](const UIDList& items) {
        const auto command = CmdUtils::CreateCommand(kSetFrontDocCmdBoss);
        ASSERT_TRUE(command);
        command->SetItemList(items);
        EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    };
    // Reads the observer afresh and returns a copy, so each check sees everything announced up to
    // that point.
    const auto heard = [&observer] { return static_cast<ChangeObserver&>(*observer).heard; };

    // While the front document is to stay as it is, neither a document nor none does anything.
    constexpr TessarySessionDataStoreKeyType kKeepFrontDocument{36};
    TessarySessionDataManager::GetInstance().Insert(kKeepFrontDocument, true);
    bringForward(UIDList(stored));
    bringForward(UIDList{});
    // Removed before the second half, where the same two calls are repeated and must now take
    // effect.
    TessarySessionDataManager::GetInstance().Remove(kKeepFrontDocument);
    EXPECT_EQ(Test(*windows[0]).activations + Test(*windows[1]).activations, 0);
    EXPECT_TRUE(heard().empty());

    bringForward(UIDList(stored));
    EXPECT_EQ(Test(*windows[1]).activations, 1) << "the document's first window";
    EXPECT_EQ(Test(*windows[0]).activations, 0);
    EXPECT_TRUE(heard().empty()) << "a document brought forward is announced by its window";
    // With no document there is no window to activate, so the command itself announces the change
    // on the document list.
    bringForward(UIDList{});
    EXPECT_EQ(heard(), std::vector<ClassID>{kFrontDocumentChange});
    subject->DetachObserver(observer.get(), IOpenDocumentList::kIID);
}

/// Two open documents: the first with windows 0 and 1, the second with window 2, each a tab of one tab group. Window
/// 0 is of another kind than the layout windows 1 and 2.
class DocumentWindowSearchTest : public TarnFixture {
protected:
    void SetUp() override
    {
        // The base fixture starts first here and is torn down last below, so the tabs are created
        // and unlinked while it is in place.
        TarnFixture::SetUp();
        ASSERT_TRUE(utils);
        for (auto& document : documents) {
            document = CreateObject<IDocument>(kDocumentBoss);
            TestDocumentList::documents.push_back(document.get());
        }
        // The two arrays run in step with windows: entry i gives the boss and the document of
        // window i. Several tests rely on window 0 alone being no layout window and on window 2
        // alone showing the second document.
        const std::array<ClassID, 3> kinds{kTestPresentationBoss, kDocumentPresentationBoss, kDocumentPresentationBoss};
        const std::array<IDocument*, 3> shows{documents[0].get(), documents[0].get(), documents[1].get()};
        for (std::size_t i = 0; i < windows.size(); ++i) {
            windows[i] = CreateObject<IDocumentPresentation>(kinds[i]);
            ASSERT_TRUE(windows[i]);
            TestPresentation& window = Test(i);
            window.document = shows[i];
            TarnLeafControlRef tab = nullptr;
            ASSERT_EQ(TarnDocumentCreateTabbed(u"Tab", &tab), kTarnNoError);
            // The link is needed in both directions. This one lets a window activate its tab, and
            // the one on the next line lets the active tab be mapped back to its window.
            window.tab = tab;
            PaletteRefUtils::SetDocumentPresentation(tab, windows[i].get());
            // Registered twice: with the document's own list, and with the application's window
            // list, whose order the cycling follows. Tests that change only the latter leave the
            // document's list as it was.
            InterfacePtr<IPresentationList>(shows[i])->PresentationHasOpened(windows[i].get());
            windowList->WindowOpened(windows[i].get());
        }
    }
    void TearDown() override
    {
        // Some tests have already closed windows in this list, so closing one that is no longer
        // listed has to be harmless. The tabs are unlinked afterwards, while the windows still
        // exist.
        for (const auto& window : windows)
            windowList->WindowClosed(window.get());
        for (const auto& window : windows)
            PaletteRefUtils::SetDocumentPresentation(Test(*window).tab, nullptr);
        TestDocumentList::documents.clear();
        TarnFixture::TearDown();
    }

    TestPresentation& Test(std::size_t window) { return static_cast<TestPresentation&>(*windows[window]); }
    static TestPresentation& Test(IDocumentPresentation& window) { return static_cast<TestPresentation&>(window); }
    IDocumentPresentation* Window(std::size_t window) { return windows[window].get(); }
    // Goes straight to the tab and bypasses TestPresentation::Activate, so activations counts only
    // what the code under test asks for.
    void Activate(std::size_t window) { ASSERT_EQ(TarnDocumentActivate(Test(window).tab), kTarnNoError); }

    std::vector<IDocumentPresentation*> Found(IDocument* document, PresCriterion filter, const PresCriteria& criteria)
    {
        std::vector<IDocumentPresentation*> found;
        // The length returned is that of the whole list after the call, not of the windows added.
        // The two agree here in any case because the list starts empty.
        const int32_t length = utils->FindPresentationsForDocument(document, found, filter, criteria);
        EXPECT_EQ(length, static_cast<int32_t>(found.size()));
        return found;
    }

    ExecutionContext context;
    Utils<IDocumentUIUtils> utils;
    InterfacePtr<IWindowList> windowList = FromApplication<IWindowList>();
    std::array<InterfacePtr<IDocument>, 2> documents;
    std::array<InterfacePtr<IDocumentPresentation>, 3> windows;
};

/// Preferences that the tests set window by window.
std::vector<IDocumentPresentation*> gFirst, gSecond, gThird;
// The preferences are passed as plain function pointers and can't capture anything, so they read
// these global lists. The lists keep their contents from one test to the next, so a test sets each
// one before using it.
bool InFirst(IDocumentPresentation* window)
{
    return std::ranges::count(gFirst, window) > 0;
}
bool InSecond(IDocumentPresentation* window)
{
    return std::ranges::count(gSecond, window) > 0;
}
bool InThird(IDocumentPresentation* window)
{
    return std::ranges::count(gThird, window) > 0;
}

TEST_F(DocumentWindowSearchTest, PreferencesOrderTheWindowsByTheFirstThenTheSecondKeepingTheirOrderOtherwise)
{
    using Windows = std::vector<IDocumentPresentation*>;
    EXPECT_EQ(Found(nullptr, nullptr, {}), (Windows{Window(0), Window(1), Window(2)})) << "in the order they opened";
    EXPECT_EQ(Found(documents[0].get(), nullptr, {}), (Windows{Window(0), Window(1)}));

    // Window 2 meets both, window 1 only the second, window 0 neither.
    gFirst = {Window(2)};
    gSecond = {Window(1), Window(2)};
    // Window 2 leads by the first preference. Windows 0 and 1 both fail that one, so the second
    // decides between them and puts 1 ahead of 0. The filter in the next check then drops window 0
    // altogether.
    EXPECT_EQ(Found(nullptr, nullptr, {InFirst, InSecond}), (Windows{Window(2), Window(1), Window(0)}));
    EXPECT_EQ(Found(nullptr, &FindPresCriteria::is_layout, {InFirst, InSecond}), (Windows{Window(2), Window(1)}));

    // The third breaks ties within the second's groups only.
    gFirst = {};
    gSecond = {Window(0), Window(1)};
    gThird = {Window(1), Window(2)};
    // The second preference groups windows 0 and 1 ahead of 2. The third moves 1 before 0 inside
    // that group, but can't lift window 2 out of last place although it meets it.
    EXPECT_EQ(Found(nullptr, nullptr, {InFirst, InSecond, InThird}), (Windows{Window(1), Window(0), Window(2)}));

    // What the list held before takes part in the ordering.
    std::vector<IDocumentPresentation*> found{Window(2)};
    gFirst = {Window(2)};
    // Window 2 is in the list beforehand and windows 0 and 1 are appended, which makes three.
    // InSecond holds for 0 and 1, so they move ahead of it. InFirst isn't passed, so naming window
    // 2 in gFirst has no influence.
    EXPECT_EQ(utils->FindPresentationsForDocument(documents[0].get(), found, nullptr, {InSecond}), 3);
    EXPECT_EQ(found, (Windows{Window(0), Window(1), Window(2)}));
}

TEST_F(DocumentWindowSearchTest, AFourthPreferenceIsTooPickyAndNotWeighed)
{
    using Windows = std::vector<IDocumentPresentation*>;
    gFirst = {};
    gSecond = {};
    gThird = {Window(1)};
    {
        // An empty set of expected assertions: three preferences must pass without a complaint,
        // which fixes the limit at exactly three.
        const ExpectedAssertions none{};
        EXPECT_EQ(Found(nullptr, nullptr, {InFirst, InSecond, InThird}), (Windows{Window(1), Window(0), Window(2)}));
    }
    // Weighed, the fourth would bring window 2 forward.
    const auto prefersLast = +[](IDocumentPresentation* window) { return FindPresCriteria::is_layout(window); };
    gThird = {};
    const ExpectedAssertions expected{"FindPresentationsForDocument: You are too picky!",
                                      "FindRelatedPresentations: You are too picky!"};
    EXPECT_EQ(Found(nullptr, nullptr, {InFirst, InSecond, InThird, prefersLast}),
              (Windows{Window(0), Window(1), Window(2)}));
    Windows related;
    const auto prefersLayout =
        +[](IDocumentPresentation*, IDocumentPresentation* window) { return FindPresCriteria::is_layout(window); };
    const auto none = +[](IDocumentPresentation*, IDocumentPresentation*) { return false; };
    // The first three criteria reject every pair, so only the fourth could reorder anything. The
    // unchanged order shows that it was left out.
    utils->FindRelatedPresentations(nullptr, Window(0), related, nullptr, {none, none, none, prefersLayout}, true);
    EXPECT_EQ(related, (Windows{Window(0), Window(1), Window(2)}));
}

TEST_F(DocumentWindowSearchTest, TheActiveWindowIsTheActiveTabsAndIsPreferredForItsDocument)
{
    Activate(1);
    EXPECT_EQ(utils->GetActiveDocumentPresentation(), Window(1));
    EXPECT_EQ(utils->GetOSActivatedDocumentPresentation(), Window(1));
    EXPECT_TRUE(FindPresCriteria::is_active(Window(1)));
    EXPECT_TRUE(FindPresCriteria::is_frontmost_in_tabgroup(Window(1)));
    EXPECT_FALSE(FindPresCriteria::is_frontmost_in_tabgroup(Window(0)));
    // Window 0 opened first, so without the preference the walk would give that one. Being active
    // is what brings window 1 forward.
    EXPECT_EQ(utils->FindPresentationForDocument(documents[0].get(), nullptr, {&FindPresCriteria::is_active}),
              Window(1));
    EXPECT_EQ(utils->GetFrontPresentationOfDocument(documents[0].get()), Window(1));
    // Another document's front window is its own, not the active one.
    EXPECT_EQ(utils->GetFrontPresentationOfDocument(documents[1].get()), Window(2));
    // A filter that the active window fails leaves the walk to choose.
    EXPECT_EQ(utils->FindPresentationForDocument(
                  documents[0].get(),
                  +[](IDocumentPresentation* window) { return !FindPresCriteria::is_layout(window); },
                  {&FindPresCriteria::is_active}),
              Window(0));

    const ExpectedAssertions expected{"FindPresentationForDocument: db parameter is nil"};
    // A null document is refused here with an assertion, whereas FindPresentationsForDocument
    // takes null to mean the windows of every document.
    EXPECT_EQ(utils->FindPresentationForDocument(nullptr, nullptr, {}), nullptr);
}

TEST_F(DocumentWindowSearchTest, AnActiveTabWithoutAWindowAssertsAndIsNone)
{
    TarnLeafControlRef stray = nullptr;
    // This tab is never linked to a window through SetDocumentPresentation, so the lookup from the
    // active tab comes back empty.
    ASSERT_EQ(TarnDocumentCreateTabbed(u"Stray", &stray), kTarnNoError);
    ASSERT_EQ(TarnDocumentActivate(stray), kTarnNoError);
    const ExpectedAssertions expected{"Active TARNDocument couldn't be mapped to an IDocumentPresentation"};
    EXPECT_EQ(utils->GetActiveDocumentPresentation(), nullptr);
}

TEST_F(DocumentWindowSearchTest, NextAndPreviousCycleThroughEveryWindowAndWrap)
{
    Activate(2);
    // The steps run 2 to 0, 0 to 2, 2 to 1 and 1 to 2, crossing between the two documents. Each
    // one starts from the tab that the step before made active.
    utils->ActivateNextDocumentPresentation();
    EXPECT_EQ(utils->GetActiveDocumentPresentation(), Window(0)) << "after the last, the first";
    utils->ActivatePreviousDocumentPresentation();
    EXPECT_EQ(utils->GetActiveDocumentPresentation(), Window(2)) << "before the first, the last";
    utils->ActivatePreviousDocumentPresentation();
    EXPECT_EQ(utils->GetActiveDocumentPresentation(), Window(1));
    utils->ActivateNextDocumentPresentation();
    EXPECT_EQ(utils->GetActiveDocumentPresentation(), Window(2));
    // One activation for each of the four steps. The direct call at the start goes to the tab and
    // isn't counted.
    EXPECT_EQ(Test(0).activations + Test(1).activations + Test(2).activations, 4);
}

TEST_F(DocumentWindowSearchTest, WindowsTakeTheirTurnsInTheOrderTheyOpenedWhicheverDocumentEachShows)
{
    // The first document's second window opens after the second document's window.
    windowList->WindowClosed(Window(1));
    windowList->WindowOpened(Window(1));
    Activate(0);
    utils->ActivateNextDocumentPresentation();
    EXPECT_EQ(utils->GetActiveDocumentPresentation(), Window(2));
    utils->ActivateNextDocumentPresentation();
    EXPECT_EQ(utils->GetActiveDocumentPresentation(), Window(1));
    utils->ActivatePreviousDocumentPresentation();
    EXPECT_EQ(utils->GetActiveDocumentPresentation(), Window(2));
}

TEST_F(DocumentWindowSearchTest, ASingleWindowHasNoNeighbourToCycleTo)
{
    windowList->WindowClosed(Window(0));
    windowList->WindowClosed(Window(1));
    Activate(2);
    utils->ActivateNextDocumentPresentation();
    utils->ActivatePreviousDocumentPresentation();
    // The only window left isn't activated again as its own neighbour.
    EXPECT_EQ(Test(2).activations, 0);
    // Window 1 is a layout window and still in its document's list, but it is gone from the
    // application's window list, and that is the one that counts here.
    EXPECT_EQ(utils->GetNextLayoutPresentation(), nullptr);
}

TEST_F(DocumentWindowSearchTest, LayoutWindowsAreFoundAfterTheActiveOneAndForAWindowOfAnotherKind)
{
    Activate(1);
    EXPECT_EQ(utils->GetNextLayoutPresentation(), Window(2));
    Activate(2);
    // From window 2 the search wraps to window 0, passes over it because of its kind, and ends at
    // window 1.
    EXPECT_EQ(utils->GetNextLayoutPresentation(), Window(1)) << "past window 0, which is no layout";
    // Window 0 is answered with the layout window of the document it shows, even though window 2
    // is the active one. A layout window is its own answer.
    EXPECT_EQ(utils->GetLayoutPresentationOf(Window(0)), Window(1));
    EXPECT_EQ(utils->GetLayoutPresentationOf(Window(2)), Window(2));

    using Windows = std::vector<IDocumentPresentation*>;
    Windows related;
    // The last argument says whether the given window may be in the result. It is false here, so
    // window 0 is missing although it shows the same document as itself; in the next search it is
    // true and window 1 is included.
    EXPECT_EQ(utils->FindRelatedPresentations(nullptr, Window(0), related, &FindRelatedPresCriteria::is_samedocument,
                                              FindRelatedPresCriteria::empty, false),
              1);
    EXPECT_EQ(related, Windows{Window(1)});
    related.clear();
    utils->FindRelatedPresentations(nullptr, Window(1), related, nullptr, {&FindRelatedPresCriteria::is_samekind},
                                    true);
    // Windows 1 and 2 are of the same kind as the given window and lead in the order they opened.
    // Window 0 isn't filtered out, only placed last.
    EXPECT_EQ(related, (Windows{Window(1), Window(2), Window(0)}));
}

TEST_F(DocumentWindowSearchTest, ClosingTheActiveWindowAsksItAsItsCloseBoxDoes)
{
    Activate(0);
    EXPECT_TRUE(utils->CloseActiveDocumentPresentation());
    // The counter rises for a request as well as for a close, so this proves that window 0 was
    // asked exactly once, not that it closed.
    EXPECT_EQ(Test(0).closeRequests, 1);
    EXPECT_EQ(Test(1).closeRequests + Test(2).closeRequests, 0);
    const ExpectedAssertions expected{"CloseDocumentPresentation: nil presentation"};
    EXPECT_FALSE(utils->CloseDocumentPresentation(nullptr));
}

TEST_F(DocumentWindowSearchTest, OnlyTheChangesThatMoveWindowsAreAcceptedForTheirBounds)
{
    {
        const ExpectedAssertions none{};
        // These values must pass without an assertion. The test doesn't look at the window's
        // bounds, only at which changes are accepted.
        for (const std::uint32_t change : {0u, 257u, 91179u, 91256u, 91257u, 91258u, 91262u, 91267u})
            utils->AdjustDocumentWindowBounds(Window(0), ClassID{change});
    }
    const ExpectedAssertions expected{"AdjustDocumentWindowBounds passed an unrecognized ChangeID"};
    // This value lies between the accepted 91258 and 91262, so the accepted changes are separate
    // values and can't be checked as one range.
    utils->AdjustDocumentWindowBounds(Window(0), ClassID{91259});
}

} // namespace
