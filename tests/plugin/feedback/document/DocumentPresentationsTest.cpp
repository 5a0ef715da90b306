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
#include "hostlib/session/CResponder.h"
#include "hostlib/session/CServiceProvider.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IHostApplication.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/window/IWindow.h"
#include "plugin/feedback/document/api/DocumentCommandIds.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

/// A document whose modified state the test sets.
class TestDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] ZqString GetName() const override { return ZqString::Literal("Poster"); }
    void SetName(const ZqString&) override { }
    [[nodiscard]] bool IsModified() const override { return modified; }
    bool modified = false;
};

/// A window that counts how often it is asked to show its title, and leaves its document's list when it closes.
class TestPresentation final : public CZqUnknown<IDocumentPresentation> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] IDocument* GetDocument() const override { return document; }
    [[nodiscard]] void* GetPaletteDocument() const override { return nullptr; }
    [[nodiscard]] ZqString GetTitle() const override { return ZqString::Literal("Poster"); }
    void RefreshTitle() override { ++refreshes; }
    void Activate() override { ++activations; }
    void Close() override
    {
        ++closeRequests;
        if (staysOpen)
            return;
        closed = true;
        if (const InterfacePtr<IPresentationList> list{document})
            list->PresentationHasClosed(this);
    }
    [[nodiscard]] bool IsMarkedModified() const override { return marked; }
    void SetModifiedMarker(bool modified) override { marked = modified; }

    IDocument* document = nullptr;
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
        return index >= 0 && index < GetDocCount() ? documents[static_cast<std::size_t>(index)] : nullptr;
    }
    static inline std::vector<IDocument*> documents;
};

/// Notes each change that a subject announces.
class ChangeObserver final : public CObserver {
public:
    using CObserver::CObserver;
    void Update(ClassID change, ISubject*, ZqIID, void*) override { heard.push_back(change); }
    std::vector<ClassID> heard;
};

/// Hears the signals of a window that closes, and cancels the one before it closes while `cancel` is set.
class CloseResponder final : public CResponder {
public:
    using CResponder::CResponder;
    void Respond(ISignalSender& signal) override
    {
        const InterfacePtr<IPointerValue> presentation{&signal};
        heard.emplace_back(signal.GetServiceID(), presentation ? presentation->Get() : nullptr);
        if (cancel && signal.GetServiceID() == kPresentationWillCloseSignal)
            signal.Fail(kCancel);
    }
    static inline std::vector<std::pair<ServiceID, IZqUnknown*>> heard;
    static inline bool cancel = false;
};
const BossClass kCloseResponder{
    IdFromName<ClassID>("CloseResponderBoss"),
    {Implementation<CloseResponder>(),
     Provides<kPresentationWillCloseSignal, kPresentationClosingSignal, kPresentationClosedSignal>()}};

constexpr auto kTestPresentationBoss = IdFromName<ClassID>("TestPresentationBoss");
const BossClass kDocument{kDocumentBoss, {Implementation<TestDocument>(), kSubjectImpl}};
const BossClass kPresentation{kTestPresentationBoss, {Implementation<TestPresentation>(), kSubjectImpl}};
constexpr auto kChangeObserverBoss = IdFromName<ClassID>("ChangeObserverBoss");
const BossClass kChangeObserver{kChangeObserverBoss, {Implementation<ChangeObserver>()}};
const AddIn kDocumentsOnApplication{kApplicationBoss, {Implementation<TestDocumentList>()}};

/// A document with two windows, open in the application.
class DocumentPresentationsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(document && list && utils);
        for (auto& window : windows) {
            window = CreateObject<IDocumentPresentation>(kTestPresentationBoss);
            ASSERT_TRUE(window);
            Test(*window).document = document.get();
            list->PresentationHasOpened(window.get());
        }
        TestDocumentList::documents = {document.get()};
        Refreshes(0);
    }
    void TearDown() override { TestDocumentList::documents.clear(); }

    static TestPresentation& Test(IDocumentPresentation& window) { return static_cast<TestPresentation&>(window); }
    TestDocument& Document() { return static_cast<TestDocument&>(*document); }
    void Refreshes(int count)
    {
        for (auto& window : windows)
            Test(*window).refreshes = count;
    }

    ExecutionContext context;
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
    application->AttachObserver(observer.get(), kWindowListProtocol);

    EXPECT_EQ(list->Length(), 2);
    EXPECT_EQ(list->Find(windows[1].get()), 1);
    list->PresentationHasClosed(windows[0].get());
    EXPECT_EQ(list->Length(), 1);
    EXPECT_EQ(list->At(0), windows[1].get());
    EXPECT_EQ(list->Find(windows[0].get()), std::nullopt);
    EXPECT_EQ(Test(*windows[1]).refreshes, 1);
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

    Refreshes(0);
    renamed->Change(kSetDocumentNameCmdBoss, IDocument::kIID);
    EXPECT_EQ(Test(*windows[1]).refreshes, 1);
    renamed->Change(IWindow::kClosedChange, IDocument::kIID);
    EXPECT_EQ(list->Length(), 1) << "the document itself is no window";
    EXPECT_EQ(Test(*windows[1]).refreshes, 1);
    closing->DetachObserver(observer.get(), IWindow::kIID);
    renamed->DetachObserver(observer.get(), IDocument::kIID);
}

TEST_F(DocumentPresentationsTest, SyncingMarksEveryWindowOfAModifiedDocumentAndRefreshesOnlyOnAChange)
{
    Document().modified = true;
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
    Test(*windows[1]).marked = false;
    utils->SyncModifiedState(document.get());
    EXPECT_FALSE(windows[0]->IsMarkedModified());
    EXPECT_FALSE(windows[1]->IsMarkedModified());
    EXPECT_EQ(Test(*windows[0]).refreshes, 2);
}

TEST_F(DocumentPresentationsTest, AnEmptyDocumentListChangesNothing)
{
    TestDocumentList::documents.clear();
    Document().modified = true;
    utils->SyncModifiedState(nullptr);
    EXPECT_FALSE(windows[0]->IsMarkedModified());
}

TEST_F(DocumentPresentationsTest, ClosingAPresentationClosesThatWindowOnlyAndLetsGoOfIt)
{
    const auto command = CmdUtils::CreateCommand(kClosePresentationCmdBoss);
    const InterfacePtr<IPresentationCmdData> data{command.get()};
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetOption(), IPresentationCmdData::kStayWhenAsked);
    data->SetPresentation(windows[1].get());
    EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    EXPECT_TRUE(Test(*windows[1]).closed);
    EXPECT_FALSE(Test(*windows[0]).closed);
    EXPECT_EQ(data->GetPresentation(), nullptr);
    EXPECT_EQ(list->Length(), 1);
    EXPECT_EQ(list->At(0), windows[0].get());
}

TEST_F(DocumentPresentationsTest, AWindowsRespondersHearItCloseAndOneThatCancelsKeepsItOpenWhenTheOptionSaysSo)
{
    const auto close = [this](std::uint16_t option) {
        const auto command = CmdUtils::CreateCommand(kClosePresentationCmdBoss);
        const InterfacePtr<IPresentationCmdData> data{command.get()};
        ASSERT_TRUE(data);
        data->SetPresentation(windows[1].get());
        data->SetOption(option);
        EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    };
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
    CmdUtils::ProcessCommand(command.get());
    EXPECT_EQ(list->Length(), 2);
}

TEST_F(DocumentPresentationsTest, ClosingAllClosesEachWindowNewestFirst)
{
    list->CloseAllPresentations();
    EXPECT_EQ(list->Length(), 0);
    EXPECT_TRUE(Test(*windows[0]).closed && Test(*windows[1]).closed);
    EXPECT_FALSE(list->CloseNthPresentation(0));
}

TEST_F(DocumentPresentationsTest, AWindowThatStaysOpenWhenAskedToCloseStaysListed)
{
    Test(*windows[0]).staysOpen = true;
    EXPECT_TRUE(list->CloseNthPresentation(0));
    EXPECT_EQ(list->Length(), 2);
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
    storedWindows->PresentationHasOpened(windows[1].get());
    storedWindows->PresentationHasOpened(windows[0].get());

    const auto documents = FromApplication<IOpenDocumentList>();
    const auto observer = CreateObject<IObserver>(kChangeObserverBoss);
    const InterfacePtr<ISubject> subject{documents.get()};
    ASSERT_TRUE(subject && observer);
    subject->AttachObserver(observer.get(), IOpenDocumentList::kIID);
    const auto bringForward = [](const UIDList& items) {
        const auto command = CmdUtils::CreateCommand(kSetFrontDocCmdBoss);
        ASSERT_TRUE(command);
        command->SetItemList(items);
        EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    };
    const auto heard = [&observer] { return static_cast<ChangeObserver&>(*observer).heard; };

    // While the front document is to stay as it is, neither a document nor none does anything.
    constexpr TessarySessionDataStoreKeyType kKeepFrontDocument{36};
    TessarySessionDataManager::GetInstance().Insert(kKeepFrontDocument, true);
    bringForward(UIDList(stored));
    bringForward(UIDList{});
    TessarySessionDataManager::GetInstance().Remove(kKeepFrontDocument);
    EXPECT_EQ(Test(*windows[0]).activations + Test(*windows[1]).activations, 0);
    EXPECT_TRUE(heard().empty());

    bringForward(UIDList(stored));
    EXPECT_EQ(Test(*windows[1]).activations, 1) << "the document's first window";
    EXPECT_EQ(Test(*windows[0]).activations, 0);
    EXPECT_TRUE(heard().empty()) << "a document brought forward is announced by its window";
    bringForward(UIDList{});
    EXPECT_EQ(heard(), std::vector<ClassID>{kFrontDocumentChange});
    subject->DetachObserver(observer.get(), IOpenDocumentList::kIID);
}

} // namespace
