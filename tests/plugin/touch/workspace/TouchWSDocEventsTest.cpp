/*
 * Sends document signals and an open-document change through the host's object model and checks
 * what the touch workspace logs and marks in response. Test bosses stand in for a document that
 * can carry origin marks and for signals that carry a document. The signals reach the responders
 * as the host's own would, and the outcome is read from NotedUsage::events, a list shared by the
 * tests and therefore cleared before each measurement.
 */
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocumentOriginMarks.h"
#include "hostlib/document/IDocumentSignalInfo.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/services/ISignalSender.h"
#include "tests/plugin/touch/workspace/TouchWorkspaceFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One template serves both signal data interfaces, since IDocumentSignalInfo and IExportSignalInfo
// ask for the same pair of document accessors.
template <class Info>
class SignalInfo final : public CZqUnknown<Info> {
public:
    using CZqUnknown<Info>::CZqUnknown;

    UIDRef GetDocument() const override { return document_; }
    void SetDocument(const UIDRef& document) override { document_ = document; }

private:
    UIDRef document_;
};

// Keeps the marks as a set, so setting a mark twice is the same as setting it once, and a new
// document has none.
class TestOriginMarks final : public CZqUnknown<IDocumentOriginMarks> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool HasMark(std::int32_t mark) const override { return marks_.contains(mark); }
    void SetMark(std::int32_t mark) override { marks_.insert(mark); }

private:
    std::set<std::int32_t> marks_;
};

constexpr auto kTestDocumentBoss = IdFromName<ClassID>("TouchTestMarkedDocumentBoss");
constexpr auto kTestDocumentSignalBoss = IdFromName<ClassID>("TouchTestDocumentSignalBoss");
constexpr auto kTestExportSignalBoss = IdFromName<ClassID>("TouchTestExportSignalBoss");
const BossClass kTestDocument{kTestDocumentBoss, {Implementation<TestOriginMarks>()}};
// Based on kSignalBoss, so it sends like the plain signal and only adds the data. A signal made
// from kSignalBoss itself lacks that data, which the last test relies on.
const BossClass kTestDocumentSignal{
    kTestDocumentSignalBoss, kSignalBoss, {Implementation<SignalInfo<IDocumentSignalInfo>>()}};
const BossClass kTestExportSignal{
    kTestExportSignalBoss, kSignalBoss, {Implementation<SignalInfo<IExportSignalInfo>>()}};

/// Sends the signal about the document, with its data as the host gives it.
template <class Info>
void SignalAbout(ClassID boss, const UIDRef& document, ServiceID service)
{
    // The data interface is taken from the same object that sends, and the document has to be set
    // before Signal, because the responders read it while the signal is being sent.
    const auto signal = CreateObject<ISignalSender>(boss);
    InterfacePtr<Info>(signal.get())->SetDocument(document);
    signal->Signal(service);
}

class TouchWSDocEventsTest : public TouchWorkspaceTest {
protected:
    /// What the touch workspace logs of each signal and announcement, in the current mode.
    static std::vector<std::string> Heard()
    {
        // Starts from an empty list, so a call returns only what its own three signals and one
        // broadcast caused, in the order they were sent.
        NotedUsage::events.clear();
        for (const ServiceID signal : {kAfterSaveDocSignal, kAfterSaveAsDocSignal, kAfterCloseDocSignal})
            CreateObject<ISignalSender>(kSignalBoss)->Signal(signal);
        // Opening is heard through a change broadcast on the application, not through a signal. If
        // there is no application object the broadcast is skipped.
        if (const auto application = FromApplication<IZqUnknown>(IZqUnknown::kIID))
            BroadcastChange(application.get(), IOpenDocumentList::kOpenDocumentMessage, IOpenDocumentList::kIID);
        return NotedUsage::events;
    }
};

TEST_F(TouchWSDocEventsTest, DocumentsThatAreSavedClosedAndOpenedAreLoggedOnlyInTouchMode)
{
    EXPECT_THAT(Heard(), IsEmpty()) << "the touch workspace was never built";
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    // Four sends give four entries: save and save-as both log DocSave, then come the close and the
    // open.
    EXPECT_THAT(Heard(), ElementsAre("TWS/TWSCommand/DocSave", "TWS/TWSCommand/DocSave", "TWS/TWSCommand/DocClose",
                                     "TWS/TWSOpenDoc/TWSOpenDoc"));
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeClassic));
    EXPECT_THAT(Heard(), IsEmpty()) << "built, but not shown";
}

TEST_F(TouchWSDocEventsTest, ADocumentMadeInTouchIsMarkedAndItsExportsAreLoggedInEitherMode)
{
    const auto dataBase = DBUtils::CreateDataBase({"TOUCHDOC"});
    const UIDRef madeInClassic{dataBase.get(), dataBase->NewUID(kTestDocumentBoss)};
    const UIDRef madeInTouch{dataBase.get(), dataBase->NewUID(kTestDocumentBoss)};
    const UIDRef handedOver{dataBase.get(), dataBase->NewUID(kTestDocumentBoss)};
    // Marked by hand, because no new-document signal is sent for this one.
    InterfacePtr<IDocumentOriginMarks>(handedOver)->SetMark(IDocumentOriginMarks::kMadeElsewhere);
    // Sends one successful and one failed export of the document and returns just those events, in
    // that order.
    const auto exported = [](const UIDRef& document) {
        NotedUsage::events.clear();
        SignalAbout<IExportSignalInfo>(kTestExportSignalBoss, document, kAfterExportSignal);
        SignalAbout<IExportSignalInfo>(kTestExportSignalBoss, document, kExportFailedSignal);
        return NotedUsage::events;
    };

    // Sent while the classic workspace is current, so this document must stay without the touch
    // mark, even though touch mode is entered right after it.
    SignalAbout<IDocumentSignalInfo>(kTestDocumentSignalBoss, madeInClassic, kAfterNewDocSignal);
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    SignalAbout<IDocumentSignalInfo>(kTestDocumentSignalBoss, madeInTouch, kAfterNewDocSignal);
    EXPECT_FALSE(
        InterfacePtr<IDocumentOriginMarks>(madeInClassic)->HasMark(IDocumentOriginMarks::kMadeInTouchWorkspace));
    EXPECT_TRUE(InterfacePtr<IDocumentOriginMarks>(madeInTouch)->HasMark(IDocumentOriginMarks::kMadeInTouchWorkspace));

    // The exports run in classic mode to show that the mark on the document decides what is
    // logged, not the mode at the time of the export.
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeClassic));
    EXPECT_THAT(exported(madeInTouch), ElementsAre("Export/TWSCreatedDocumentExported/TWSCreatedDocumentExported",
                                                   "Export/TWSCreatedDocumentExported/TWSCreatedDocumentExportFailed"));
    EXPECT_THAT(exported(handedOver),
                ElementsAre("Export/ExternalCreatedDocumentExported/ExternalCreatedDocumentExported",
                            "Export/ExternalCreatedDocumentExported/ExternalCreatedDocumentExportFailed"));
    EXPECT_THAT(exported(madeInClassic), IsEmpty());
}

TEST_F(TouchWSDocEventsTest, SignalsWithoutTheirDataAreReportedAndChangeNothing)
{
    ASSERT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch));
    NotedUsage::events.clear();
    // One assertion is expected for each signal below, in the same order: the new-document signal
    // misses docSignalData, and the two export signals each miss exportProviderSignalData.
    const ExpectedAssertions expected{"docSignalData", "exportProviderSignalData", "exportProviderSignalData"};
    for (const ServiceID signal : {kAfterNewDocSignal, kAfterExportSignal, kExportFailedSignal})
        CreateObject<ISignalSender>(kSignalBoss)->Signal(signal);
    EXPECT_THAT(NotedUsage::events, IsEmpty());
}

} // namespace
